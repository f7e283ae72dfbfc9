#include "mail/message.h"

namespace mail {

bool IsOrdinaryClass(const std::optional<std::string>& messageClass) {
    if (!messageClass || messageClass->empty()) return true;
    return *messageClass == "IPM" || messageClass->starts_with("IPM.");
}

}  // namespace mail
