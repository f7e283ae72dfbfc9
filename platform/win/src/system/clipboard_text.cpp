#include "system/clipboard_text.h"

#include <utility>

#include "win/layer.h"

namespace layer::clipboard {
namespace {

std::string& Held() {
    static std::string text;
    return text;
}

const ResetPart reset{[] { Held().clear(); }};

}  // namespace

const std::string& Text() { return Held(); }

void SetText(std::string text) { Held() = std::move(text); }

}  // namespace layer::clipboard
