// Window creation, destruction and the parent/child/owner tree.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "win/handle_table.h"
#include "win/layer.h"
#include "win/layer_checks.h"
#include "win/menus.h"
#include "win/message_queue.h"
#include "windows/window_manager.h"
#include "windows/window_tree_check.h"

namespace layer::wm {
namespace {

// Keeps windows in one handle table and links them by handle: a window with a parent is on that
// parent's children list, any other but the desktop on the top-level list, and the front of a list
// is the top of the z-order. Creation adds the window to the table, links it and only then sends
// messages; destruction sends its messages first, then unlinks and removes. Message handlers can
// change the tree, so code here looks a handle up again after a send before using its pointer.
// SiblingList picks the list from the current parent, so a window must be detached before its
// parent field changes.
struct WindowTable {
    HandleTable<HWND, Window> windows;
    std::vector<HWND> topLevel;
    HWND desktop;
};

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
WindowTable& Table() {
    static auto* table = new WindowTable;
    return *table;
}

// The desktop is a real window of the table (the parent of nothing, the screen's rectangle) so
// that GetDesktopWindow and GetDC of it work like any other window.
HWND Desktop() {
    WindowTable& t = Table();
    // Made on first use, and made again after a reset has emptied the table.
    if (!t.desktop || Find(t.desktop) == nullptr) {
        auto w = std::make_unique<Window>();
        w->rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        w->style = WS_VISIBLE;
        w->proc = DefWindowProc;
        auto c = std::make_shared<WindowClass>();
        c->name = "#32769";
        c->proc = DefWindowProc;
        w->windowClass = c;
        t.desktop = t.windows.Add(std::move(w));
        Find(t.desktop)->self = t.desktop;
    }
    return t.desktop;
}

// Windows being torn down by a reset get no messages: their owners (objects of tests that
// already ended) may be gone.
const ResetPart reset{[] { Table() = WindowTable{}; }};

void DestroyTree(HWND hwnd);

// Must run while w.parent still names the old parent and that parent is in the table; otherwise
// the handle would be sought on the wrong list.
void DetachFromSiblings(const Window& w) {
    std::vector<HWND>& list = SiblingList(w);
    list.erase(std::remove(list.begin(), list.end(), w.self), list.end());
}

void DestroyTree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (w == nullptr || w->destroying) return;
    // Set before the first message, so a handler that destroys the same window again returns at
    // once instead of starting a second teardown.
    w->destroying = true;

    if (w->style & WS_VISIBLE) {
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if ((w = Find(hwnd)) == nullptr) return;
        w->style &= ~WS_VISIBLE;
    }
    // Windows owned by this one go first, as the system does.
    std::vector<HWND> owned;
    // The handles are gathered first because destroying a window erases it from the list this loop
    // walks.
    for (HWND top : TopLevelWindows())
        if (Window* o = Find(top); o != nullptr && o->owner == hwnd) owned.push_back(top);
    for (HWND o : owned) DestroyTree(o);

    SendMessage(hwnd, WM_DESTROY, 0, 0);
    if ((w = Find(hwnd)) == nullptr) return;
    // A copy, since each child takes itself off w->children as it goes. Children go before this
    // window leaves the table, so they can still find its list.
    std::vector<HWND> children = w->children;
    for (HWND child : children) DestroyTree(child);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    if ((w = Find(hwnd)) == nullptr) return;
    ForgetWindowState(hwnd);
    // A top-level window takes its menu bar with it, as the system does.
    if (!w->parent && w->menu) DestroyMenu(w->menu);
    DetachFromSiblings(*w);
    // Read before Remove, after which w must not be used.
    const HWND parent = w->parent;
    Table().windows.Remove(hwnd);
    LAYER_CHECK(Find(hwnd) == nullptr && LeftFormerParent(hwnd, parent));
}

// A default x also replaces y, and a default width also replaces height. On an 800 by 600 screen,
// defaults for both give 600 by 450 at 22,22, so the rectangle is 22, 22, 622, 472.
RECT DefaultTopLevelRect(int x, int y, int width, int height) {
    // CW_USEDEFAULT places a window as a cascade would, at a fixed spot so pictures repeat.
    if (x == CW_USEDEFAULT) {
        x = 22;
        y = 22;
    }
    if (width == CW_USEDEFAULT) {
        width = GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
        height = GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
    }
    return RECT{x, y, x + width, y + height};
}

}  // namespace

Window* Find(HWND hwnd) { return hwnd ? Table().windows.Find(hwnd) : nullptr; }

std::vector<HWND>& TopLevelWindows() { return Table().topLevel; }

// A null parent, or one not in the table, gives the top-level list. The reference points into the
// parent's window or the table, so don't keep it across a change that may remove them.
std::vector<HWND>& SiblingList(const Window& w) {
    if (Window* p = Find(w.parent)) return p->children;
    return Table().topLevel;
}

void ForEachWindow(const std::function<void(HWND, const Window&)>& visit) { Table().windows.ForEach(visit); }

// Only compares with the stored handle and never creates the desktop, so it is false for every
// handle until Desktop has run.
bool IsDesktop(HWND hwnd) { return hwnd && hwnd == Table().desktop; }

// One hidden ancestor is enough to hide the window, even if its own WS_VISIBLE is set. Owners are
// not looked at.
bool IsShownOnScreen(const Window& w) {
    for (const Window* p = &w; p != nullptr; p = Find(p->parent))
        if (!(p->style & WS_VISIBLE)) return false;
    return true;
}

bool IsEnabledWithAncestors(const Window& w) {
    for (const Window* p = &w; p != nullptr; p = Find(p->parent))
        if (p->style & WS_DISABLED) return false;
    return true;
}

}  // namespace layer::wm

using namespace layer::wm;

// Returns NULL with nothing added when the class is unknown or a child has no live parent. After
// that, NULL means that WM_CREATE returned -1 or the window was gone after one of the messages.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param) {
    std::shared_ptr<WindowClass> windowClass = FindClass(className, instance);
    if (!windowClass) return NULL;
    bool child = (style & WS_CHILD) != 0;
    if (child && Find(parent) == nullptr) return NULL;
    if (parent == GetDesktopWindow()) parent = NULL;

    auto w = std::make_unique<Window>();
    w->windowClass = windowClass;
    w->proc = windowClass->proc;
    // The window stays hidden through its creation messages; the style argument keeps WS_VISIBLE
    // for the CREATESTRUCT and the final ShowWindow.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->instance = instance;
    w->text = windowName ? windowName : "";
    w->extra.assign(static_cast<std::size_t>(windowClass->windowExtra), 0);
    if (child) {
        w->parent = parent;
        // For a child the menu argument carries its control id, which GetDlgItem searches for.
        w->id = menuOrId.value();
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
        w->rect = RECT{x, y, x + width, y + height};
    } else {
        // A top-level window's "parent" argument is its owner (its top-level ancestor).
        HWND owner = parent;
        // Climbs to the window without a parent: given a button in a panel in a frame, the owner
        // becomes the frame.
        while (Window* o = Find(owner)) {
            if (!o->parent) break;
            owner = o->parent;
        }
        w->owner = owner;
        // Without a menu of its own a window gets its class's menu.
        if (!menuOrId && windowClass->menuName) menuOrId = LoadMenu(windowClass->instance, windowClass->menuName);
        w->menu = menuOrId;
        w->rect = DefaultTopLevelRect(x, y, width, height);
    }
    HWND hwnd = Table().windows.Add(std::move(w));
    Window* created = Find(hwnd);
    // The handle exists only once the table has taken the window, and detaching and the link check
    // both rely on self.
    created->self = hwnd;
    // A new child goes below its siblings, so that z-order is creation order (the dialog
    // manager's tab order); a new top-level window goes on top.
    std::vector<HWND>& siblings = SiblingList(*created);
    if (child) siblings.push_back(hwnd);
    else siblings.insert(siblings.begin(), hwnd);
    LAYER_CHECK(WindowLinksAreSound(hwnd));

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    // Position and size come from the stored rectangle, so the handler sees real numbers where the
    // caller passed CW_USEDEFAULT.
    cs.x = created->rect.left;
    cs.y = created->rect.top;
    cs.cx = created->rect.right - created->rect.left;
    cs.cy = created->rect.bottom - created->rect.top;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return NULL;
    }
    if ((created = Find(hwnd)) == nullptr) return NULL;
    RECT client;
    GetClientRect(hwnd, &client);
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    if ((created = Find(hwnd)) == nullptr) return NULL;
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(created->rect.left), static_cast<WORD>(created->rect.top)));
    if ((created = Find(hwnd)) == nullptr) return NULL;
    // Set only once WM_CREATE, WM_SIZE and WM_MOVE have all been handled and the window still
    // exists.
    created->createdFully = true;
    if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : NULL;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                          instance, param);
}

BOOL DestroyWindow(HWND hwnd) {
    if (Find(hwnd) == nullptr || hwnd == GetDesktopWindow()) return FALSE;
    DestroyTree(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

// Looks at parents only, so a window is not its own child, and an owned window is not a child of
// its owner.
BOOL IsChild(HWND parent, HWND hwnd) {
    for (Window* w = Find(hwnd); w != nullptr && w->parent; w = Find(w->parent))
        if (w->parent == parent) return TRUE;
    return FALSE;
}

HWND GetParent(HWND hwnd) {
    Window* w = Find(hwnd);
    if (w == nullptr) return NULL;
    return w->parent ? w->parent : w->owner;
}

// Puts the window on top of its new siblings, even when the parent stays the same. NULL and the
// desktop both mean top level. NULL is returned only on refusal, as a former top-level window
// reports the desktop.
HWND SetParent(HWND child, HWND newParent) {
    Window* w = Find(child);
    if (w == nullptr || (newParent && Find(newParent) == nullptr)) return NULL;
    if (newParent == GetDesktopWindow()) newParent = NULL;
    // A window under itself or one of its own children would make the tree a loop.
    if (newParent && (newParent == child || IsChild(child, newParent))) return NULL;
    HWND old = w->parent;
    DetachFromSiblings(*w);
    w->parent = newParent;
    SiblingList(*w).insert(SiblingList(*w).begin(), child);
    LAYER_CHECK(WindowLinksAreSound(child) && LeftFormerParent(child, old));
    return old ? old : GetDesktopWindow();
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = Find(hwnd);
    if (w == nullptr) return NULL;
    if (relation == GW_CHILD) return w->children.empty() ? NULL : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    // The front is topmost, so in a list A, B, C the next after B is C and the previous is A; past
    // either end the answer is NULL.
    const std::vector<HWND>& list = SiblingList(*w);
    auto it = std::find(list.begin(), list.end(), hwnd);
    switch (relation) {
        case GW_HWNDFIRST: return list.empty() ? NULL : list.front();
        case GW_HWNDLAST: return list.empty() ? NULL : list.back();
        case GW_HWNDNEXT: return (it == list.end() || it + 1 == list.end()) ? NULL : *(it + 1);
        case GW_HWNDPREV: return (it == list.begin() || it == list.end()) ? NULL : *(it - 1);
        default: return NULL;
    }
}

HWND GetDesktopWindow() { return Desktop(); }

HWND GetTopWindow(HWND hwnd) {
    if (!hwnd || hwnd == GetDesktopWindow())
        return TopLevelWindows().empty() ? NULL : TopLevelWindows().front();
    return GetWindow(hwnd, GW_CHILD);
}

HWND GetDlgItem(HWND dialog, int id) {
    Window* w = Find(dialog);
    if (w == nullptr) return NULL;
    // Searches direct children only, topmost first, so the first of several equal ids wins. The id
    // is cut to 16 bits: 65537 finds id 1.
    for (HWND child : w->children)
        if (Window* c = Find(child); c != nullptr && c->id == static_cast<WORD>(id)) return child;
    return NULL;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = Find(hwnd);
    return (w != nullptr && w->parent) ? w->id : 0;
}

// A NULL argument matches anything. Class names ignore case, while the title must match exactly;
// the topmost match wins.
HWND FindWindow(LPCSTR className, LPCSTR windowName) {
    for (HWND top : TopLevelWindows()) {
        Window* w = Find(top);
        if (w == nullptr) continue;
        if (className && strcasecmp(w->windowClass->name.c_str(), className) != 0) continue;
        if (windowName && w->text != windowName) continue;
        return top;
    }
    return NULL;
}

namespace {
// Lists each child directly before its own descendants, so a panel's controls come ahead of the
// panel's next sibling.
void CollectDescendants(const Window& w, std::vector<HWND>& out) {
    for (HWND child : w.children) {
        out.push_back(child);
        if (Window* c = Find(child)) CollectDescendants(*c, out);
    }
}
}  // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    Window* w = Find(parent);
    if (w == nullptr || proc == nullptr) return FALSE;
    std::vector<HWND> descendants;
    // The list is complete before the first call, so proc may create or destroy windows: destroyed
    // ones are skipped, and new ones are not visited.
    CollectDescendants(*w, descendants);
    for (HWND child : descendants)
        if (IsWindow(child) && !proc(child, lParam)) return FALSE;
    return TRUE;
}
