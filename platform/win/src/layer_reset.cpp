// The reset registry: each part of the layer registers how its state goes back to new.
#include <vector>

#include "win/layer.h"

namespace layer {
namespace {
std::vector<std::function<void()>>& ResetParts() {
    static std::vector<std::function<void()>> parts;
    return parts;
}
}  // namespace

void OnReset(std::function<void()> resetPart) { ResetParts().push_back(std::move(resetPart)); }

void Reset() {
    // Later parts build on earlier ones (windows use timers, dialogs use windows): undo in reverse.
    auto& parts = ResetParts();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) (*it)();
}

}  // namespace layer
