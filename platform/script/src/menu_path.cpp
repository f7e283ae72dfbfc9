// Menu paths and the plain texts of menu items.
#include "script/menu_path.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace uiscript {
namespace {

std::string Plain(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
        out += text[i];
    }
    return out;
}

bool SameText(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

std::string ItemText(HMENU menu, UINT item, UINT flags) {
    char text[256] = "";
    GetMenuString(menu, item, text, sizeof text, flags);
    return text;
}

std::vector<std::string> PathParts(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        parts.push_back(Plain(path.substr(start, slash - start)));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

}  // namespace

UINT FindMenuCommand(HMENU bar, const std::string& path) {
    std::vector<std::string> parts = PathParts(path);
    HMENU menu = bar;
    for (std::size_t depth = 0; depth < parts.size(); ++depth) {
        int count = GetMenuItemCount(menu);
        HMENU next;
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
            if (SameText(Plain(ItemText(menu, static_cast<UINT>(i), MF_BYPOSITION)), parts[depth])) found = i;
        if (found < 0) return 0;
        next = GetSubMenu(menu, found);
        bool last = depth + 1 == parts.size();
        if (last) return next ? 0 : GetMenuItemID(menu, found);
        if (!next) return 0;
        menu = next;
    }
    return 0;
}

std::string PlainMenuText(HMENU bar, UINT id) { return Plain(ItemText(bar, id, MF_BYCOMMAND)); }

MenuCommandName MenuCommandName::Read(ScriptLine& line) {
    MenuCommandName name;
    if (line.NextIsQuoted())
        name.path = line.Text("the menu path");
    else
        name.id = static_cast<UINT>(line.Number("the menu command id", 1, 65535));
    return name;
}

std::string MenuCommandName::Missing() const {
    return "the menu bar has no command " + (path.empty() ? std::to_string(id) : "\"" + path + "\"");
}

}  // namespace uiscript
