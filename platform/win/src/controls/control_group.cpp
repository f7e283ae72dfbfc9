#include "controls/control_group.h"

#include "win/window.h"

namespace layer::controls {
namespace {
bool StartsGroup(HWND hwnd) { return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & WS_GROUP) != 0; }
}  // namespace

std::vector<HWND> GroupOf(HWND control) {
    if (!IsWindow(control)) return {};
    HWND first = control;
    while (!StartsGroup(first)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) break;
        first = previous;
    }
    std::vector<HWND> group{first};
    for (HWND next = GetWindow(first, GW_HWNDNEXT); next && !StartsGroup(next); next = GetWindow(next, GW_HWNDNEXT))
        group.push_back(next);
    return group;
}

}  // namespace layer::controls
