// Shared by the menu, menu loop and accelerator tests: an administration program's menu and
// accelerator tables, and a frame window with that menu which logs the menu messages it gets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "win/accelerators.h"
#include "win/input.h"
#include "win/menus.h"
#include "win/resources.h"
#include "win/windows.h"

namespace menu_test {

enum Command : UINT {
    kNew = 57600,
    kOpen = 57601,
    kChangePassword = 40029,
    kRebuild = 40030,
    kPurge = 40026,
    kExit = 40007,
    kAddWorkgroup = 40031,
    kEditWorkgroup = 40032,
    kDeleteWorkgroup = 40033,
    kAssign = 40027,
    kUnassign = 40028,
    kAddUser = 40018,
    kAddResource = 40019,
    kEditMember = 40020,
    kDeleteMember = 40034,
    kHelpContents = 40022,
    kAbout = 40024,
    kNotOnTheMenu = 40099,
};

constexpr WORD kMenuId = 1;
constexpr WORD kAcceleratorsId = 1;

inline const layer::MenuItemTemplate kSeparator{"", 0, MF_SEPARATOR, {}};

inline const std::vector<layer::MenuTemplate> kMenus = {
    {kMenuId,
     {
         {"&File", 0, 0,
          {{"&New...", kNew},
           {"&Open...", kOpen},
           kSeparator,
           {"&Change Password...", kChangePassword},
           {"&Rebuild Files", kRebuild},
           {"&Purge Appointments...", kPurge},
           kSeparator,
           {"E&xit\tAlt+F4", kExit}}},
         {"&Workgroup", 0, 0,
          {{"&Add...\tCtrl+W", kAddWorkgroup},
           {"&Edit...", kEditWorkgroup},
           {"&Delete", kDeleteWorkgroup},
           kSeparator,
           {"A&ssign\tShift+<", kAssign},
           {"&Unassign\tShift+>", kUnassign}}},
         {"&Member", 0, 0,
          {{"&Add", 0, 0, {{"&User...\tCtrl+U", kAddUser}, {"&Resource...\tCtrl+R", kAddResource}}},
           {"&Edit...\tEnter", kEditMember},
           {"&Delete\tDel", kDeleteMember}}},
         {"&Help", 0, 0,
          {{"&Contents...\tF1", kHelpContents},
           kSeparator,
           {"&About Workgroup Administration...", kAbout, MF_GRAYED}}},
     }},
};

inline const std::vector<layer::AcceleratorTemplate> kAccelerators = {
    {kAcceleratorsId,
     {
         {FVIRTKEY | FCONTROL, 'W', kAddWorkgroup},
         {0, '<', kAssign},
         {0, '>', kUnassign},
         {FVIRTKEY | FCONTROL, 'U', kAddUser},
         {FVIRTKEY | FCONTROL, 'R', kAddResource},
         {FVIRTKEY, VK_RETURN, kEditMember},
         {FVIRTKEY, VK_DELETE, kDeleteMember},
         {FVIRTKEY | FALT, VK_BACK, kNotOnTheMenu},
     }},
};

inline const layer::ResourceTable kResources{.menus = kMenus, .accelerators = kAccelerators};
inline const layer::ModuleResources kRegistration{kResources};

inline HINSTANCE Instance() { return kRegistration.instance(); }

// What the frame got, one line a message: "initmenu bar", "initmenupopup &Member 2",
// "select &Member in bar", "select 40018 in &Add", "menu closed", "enteridle 2 frame",
// "command 40018 menu" (or "accelerator"), "char <", "user 7".
inline std::vector<std::string> g_log;
// Runs first for every message the frame gets: what the program under test does with it.
inline std::function<void(HWND, UINT, WPARAM, LPARAM)> g_program;
inline HWND g_frame;
// A pop-up of the test's own, named "context" in the log.
inline HMENU g_contextMenu;

// A pop-up by the text of the item that holds it ("bar" for the frame's menu bar).
inline std::string FindPopupName(HMENU within, HMENU wanted) {
    for (int i = 0; i < GetMenuItemCount(within); ++i) {
        HMENU sub = GetSubMenu(within, i);
        if (!sub) continue;
        if (sub == wanted) {
            char text[64] = {};
            GetMenuString(within, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            return text;
        }
        if (std::string inner = FindPopupName(sub, wanted); !inner.empty()) return inner;
    }
    return "";
}

inline std::string MenuName(WORD value) {
    HMENU menu = HandleFromWord<HMENU>(value);
    if (menu == GetMenu(g_frame)) return "bar";
    if (menu == g_contextMenu) return "context";
    std::string name = FindPopupName(GetMenu(g_frame), menu);
    if (name.empty()) name = FindPopupName(g_contextMenu, menu);
    return name.empty() ? "menu " + std::to_string(value) : name;
}

inline std::string SelectLine(WPARAM wp, LPARAM lp) {
    if (LOWORD(lp) == 0xFFFF && HIWORD(lp) == 0) return "menu closed";
    std::string item = (LOWORD(lp) & MF_POPUP) ? MenuName(static_cast<WORD>(wp)) : std::to_string(wp);
    return "select " + item + " in " + MenuName(HIWORD(lp));
}

inline LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (g_program) g_program(hwnd, msg, wp, lp);
    switch (msg) {
        case WM_INITMENU: g_log.push_back("initmenu " + MenuName(static_cast<WORD>(wp))); break;
        case WM_INITMENUPOPUP:
            g_log.push_back("initmenupopup " + MenuName(static_cast<WORD>(wp)) + " " + std::to_string(LOWORD(lp)));
            break;
        case WM_MENUSELECT: g_log.push_back(SelectLine(wp, lp)); break;
        case WM_ENTERIDLE:
            g_log.push_back("enteridle " + std::to_string(wp) + (lp == g_frame.value() ? " frame" : " other"));
            break;
        case WM_COMMAND:
            g_log.push_back("command " + std::to_string(wp) + (lp == MAKELPARAM(0, 1) ? " accelerator" : lp == 0 ? " menu" : " other"));
            return 0;
        case WM_CHAR: g_log.push_back(std::string("char ") + static_cast<char>(wp)); return 0;
        case WM_USER: g_log.push_back("user " + std::to_string(wp)); return 0;
        default: break;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

// Holds the modifiers down, presses the key, lets the modifiers go.
inline void Chord(std::initializer_list<UINT> modifiers, UINT key) {
    for (UINT m : modifiers) layer::input::KeyDown(m);
    layer::input::PressKey(key);
    for (UINT m : modifiers) layer::input::KeyUp(m);
}

// A test with the frame up, active and holding the focus, its menu loaded from the tables.
class MenuFrameTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_program = nullptr;
        g_contextMenu = NULL;
        WNDCLASS wc;
        wc.lpszClassName = "MenuTestFrame";
        wc.lpfnWndProc = FrameProc;
        wc.hInstance = Instance();
        ASSERT_NE(RegisterClass(&wc), 0);
        bar = LoadMenu(Instance(), MAKEINTRESOURCE(kMenuId));
        ASSERT_TRUE(bar);
        g_frame = CreateWindow("MenuTestFrame", "Workgroup Administration", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                               400, 300, NULL, bar, Instance(), nullptr);
        ASSERT_TRUE(g_frame);
        ASSERT_EQ(GetActiveWindow(), g_frame);
        Pump();
        g_log.clear();
    }
    void TearDown() override { g_program = nullptr; }

    // Runs the program's message loop until nothing is queued, accelerators first when given.
    static void Pump(HACCEL accelerators = NULL) {
        MSG msg;
        while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (accelerators && TranslateAccelerator(g_frame, accelerators, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    HMENU Popup(int position) const { return GetSubMenu(bar, position); }

    HMENU bar;
};

}  // namespace menu_test
