// The host's menu bar and menu texts.
#include "host_menus.h"

#include <algorithm>
#include <cctype>

#include "win/windows.h"

namespace corvan {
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

bool IsHostCommand(UINT id) {
    static constexpr UINT kHostCommands[] = {112, 113, 124, 125, 143, 187, 500, 502, 510, 520, 522, 523, 524, 525, 602};
    return std::find(std::begin(kHostCommands), std::end(kHostCommands), id) != std::end(kHostCommands) ||
           (id >= 603 && id <= 612);
}

HMENU BuildHostMenu(const std::vector<HostModule>& modules) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kHostExitCommand, "E&xit");
    AppendMenu(bar, MF_POPUP, file, "&File");
    HMENU list = CreatePopupMenu();
    for (const HostModule& m : modules)
        AppendMenu(list, MF_STRING, static_cast<UINT>(613 + m.number), m.title.c_str());
    if (modules.empty()) AppendMenu(list, MF_STRING | MF_GRAYED, 613, "(no modules)");
    AppendMenu(bar, MF_POPUP, list, "&Modules");
    HMENU window = CreatePopupMenu();
    AppendMenu(window, MF_STRING, kHostColoursCommand, "&Window Color...");
    AppendMenu(window, MF_STRING, 602, "Arrange &Icons");
    AppendMenu(bar, MF_POPUP, window, "&Window");
    HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, kHostAboutCommand, "&About...");
    AppendMenu(bar, MF_POPUP, help, "&Help");
    return bar;
}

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

}  // namespace corvan
