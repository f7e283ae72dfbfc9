// The window tree's invariants, for one window after a change and for the whole table in tests.
#include "windows/window_tree_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "win/layer_checks.h"
#include "windows/window_manager.h"

namespace layer::wm {
namespace {

// Handles are 16-bit: a longer chain of parents goes round in a loop.
constexpr std::size_t kLongestChain = 0xFFFF;

std::string Named(HWND hwnd) { return "window " + std::to_string(hwnd.value()); }

std::ptrdiff_t Occurrences(const std::vector<HWND>& list, HWND hwnd) { return std::count(list.begin(), list.end(), hwnd); }

// Returns the first broken link as text, or an empty string when all hold, which is what
// WindowLinksAreSound tests. The desktop leaves early because it must have no parent and be on no
// list.
std::string LinksFault(HWND hwnd) {
    const Window* w = Find(hwnd);
    if (w == nullptr) return Named(hwnd) + " is not in the table";
    if (w->self != hwnd) return Named(hwnd) + " is in the table under another handle";
    const std::ptrdiff_t onTopList = Occurrences(TopLevelWindows(), hwnd);
    if (IsDesktop(hwnd)) {
        if (w->parent || onTopList != 0) return "the desktop is in the tree";
        return {};
    }
    if (w->parent) {
        const Window* parent = Find(w->parent);
        if (parent == nullptr) return Named(hwnd) + " has a parent that is not in the table";
        if (IsDesktop(w->parent)) return Named(hwnd) + " has the desktop as its parent";
        // Comparing the count with 1 catches a handle listed twice as well as one that is missing.
        if (Occurrences(parent->children, hwnd) != 1) return Named(hwnd) + " is not on its parent's list once";
        if (onTopList != 0) return Named(hwnd) + " is a child on the top-level list";
    } else if (onTopList != 1) {
        return Named(hwnd) + " is not on the top-level list once";
    }
    for (HWND child : w->children) {
        const Window* c = Find(child);
        if (c == nullptr || c->parent != hwnd) return Named(hwnd) + " lists a child that is not its own";
    }
    if (w->owner == hwnd) return Named(hwnd) + " is its own owner";
    std::size_t steps = 0;
    for (const Window* a = Find(w->parent); a != nullptr; a = Find(a->parent)) {
        // The handle test finds a loop through this window. A loop further up that misses it would
        // never match, so the step count ends the walk.
        if (a->self == hwnd || ++steps > kLongestChain) return Named(hwnd) + " is its own ancestor";
    }
    return {};
}

}  // namespace

bool WindowLinksAreSound(HWND hwnd) { return LinksFault(hwnd).empty(); }

bool LeftFormerParent(HWND hwnd, HWND formerParent) {
    // Moving a window to the parent it already has leaves it on that list rightly, so this counts
    // as success.
    if (const Window* w = Find(hwnd); w != nullptr && w->parent == formerParent) return true;
    if (!formerParent) return Occurrences(TopLevelWindows(), hwnd) == 0;
    const Window* parent = Find(formerParent);
    // A former parent that is gone took its list with it, so nothing can be left behind.
    return parent == nullptr || Occurrences(parent->children, hwnd) == 0;
}

}  // namespace layer::wm

std::string layer::WindowTreeFault() {
    std::string fault;
    wm::ForEachWindow([&](HWND hwnd, const wm::Window& w) {
        // The visit has no early stop, so later windows are passed over to keep the first fault.
        if (!fault.empty()) return;
        fault = w.self == hwnd ? wm::LinksFault(hwnd) : wm::Named(hwnd) + " is in the table under another handle";
    });
    if (!fault.empty()) return fault;
    // The walk over the table can't notice a list entry whose window is gone, so the top-level
    // list is also checked from its own side.
    for (HWND top : wm::TopLevelWindows()) {
        const wm::Window* w = wm::Find(top);
        if (w == nullptr || w->parent || wm::IsDesktop(top)) return "the top-level list holds " + wm::Named(top);
    }
    return {};
}
