#include "admin/frame/box_texts.h"

#include <cstdio>
#include <cstring>

#include "admin/dialogs/owner_warning.h"
#include "admin/frame/admin_win_texts.h"

std::string WithName(const char* pattern, const std::string& name) {
    const int length = std::snprintf(nullptr, 0, pattern, name.c_str());
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, name.c_str());
    return text;
}

std::string OwnerCannotGoText(const std::string& user, const std::vector<std::string>& resources) {
    std::string text = WithName(kOwnerOfResourcesText, user);
    AppendResourceLines(text, resources, kOwnerBoxTextLimit - std::strlen(kCannotDeleteOwnerClosing));
    return text + kCannotDeleteOwnerClosing;
}
