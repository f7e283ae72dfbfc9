// The reset registry: each part of the layer registers how its state goes back to new.
#include <algorithm>
#include <vector>

#include "win/layer.h"

namespace layer {
namespace {
// Never destroyed: libraries unloaded at exit still take their parts out.
std::vector<const ResetPart*>& ResetParts() {
    static auto* parts = new std::vector<const ResetPart*>;
    return *parts;
}
std::vector<const RestorePart*>& RestoreParts() {
    static auto* parts = new std::vector<const RestorePart*>;
    return *parts;
}
}  // namespace

ResetPart::ResetPart(std::function<void()> reset) : reset_(std::move(reset)) { ResetParts().push_back(this); }
ResetPart::~ResetPart() { std::erase(ResetParts(), this); }

RestorePart::RestorePart(std::function<void()> restore) : restore_(std::move(restore)) {
    RestoreParts().push_back(this);
}
RestorePart::~RestorePart() { std::erase(RestoreParts(), this); }

void Reset() {
    // Later parts build on earlier ones (windows use timers, dialogs use windows): undo in reverse,
    // by index, so that a part may go (or a library come) while the others run.
    auto& parts = ResetParts();
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (i < parts.size()) parts[i]->Run();
    }
    // By index: a restore part may load a library that adds parts of its own.
    auto& restores = RestoreParts();
    for (std::size_t i = 0; i < restores.size(); ++i) restores[i]->Run();
}

}  // namespace layer
