// The test module's window: an MDI child that runs the module's commands and logs the host's
// window messages.
#include <cstring>
#include <string>

#include "test_module.h"

namespace testmod {
namespace {

constexpr char kWindowClass[] = "TestModuleWindow";

void Status(const std::string& text) { SendMessage(State().frame, HM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); }

std::string NameField(HWND dialog) {
    char text[64] = "";
    GetDlgItemText(dialog, kNameField, text, sizeof text);
    return text;
}

BOOL CALLBACK SettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        if (LOWORD(wParam) == IDOK) Status("Name: " + NameField(dialog));
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

LRESULT RunCommand(HWND window, UINT id) {
    switch (id) {
        case kSayHello: Status("Hello from the test module"); return 1;
        case kAskQuestion:
            Status(MessageBox(window, "Shall the test module go on?", "Test Module", MB_YESNO) == IDYES ? "Answer: yes"
                                                                                                     : "Answer: no");
            return 1;
        case kOpenSettings: DialogBox(State().instance, MAKEINTRESOURCE(kSettingsDialog), State().frame, SettingsProc); return 1;
        case kChangeIcon: SendMessage(State().frame, HM_MODULEICONCHANGED, 0, 0); return 1;
        default: return 0;
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case MM_MENUCOMMAND: Log("MM_MENUCOMMAND %u", static_cast<unsigned>(LOWORD(wParam))); return RunCommand(window, LOWORD(wParam));
        case MM_UPDATEMENUSTATE:
            Log("MM_UPDATEMENUSTATE");
            EnableMenuItem(GetMenu(State().frame), kGreyedCommand, MF_BYCOMMAND | MF_GRAYED);
            return 0;
        case MM_DATECHANGED: Log("MM_DATECHANGED %ld", static_cast<long>(lParam)); return 0;
        case MM_APPOINTMENTCHANGED: {
            const auto* told = reinterpret_cast<const APPTCHANGENOTIFY*>(lParam);
            Log("window 0x432 kind=%d", told ? told->changeKind : -1);
            return 0;
        }
        case MM_COLORSCHANGED: {
            const auto* bytes = reinterpret_cast<const BYTE*>(lParam);
            COLORREF first = 0;
            std::memcpy(&first, bytes + kDisplaySettingsColourOffset, sizeof first);
            Log("MM_COLORSCHANGED first=%06X", static_cast<unsigned>(first));
            return 0;
        }
        case WM_DESTROY:
            Log("window destroyed");
            State().window = HWND();
            SendMessage(State().frame, HM_MODULEWINDOWCLOSED, static_cast<WPARAM>(State().windowNumber), -1);
            return 0;
        default: return DefMDIChildProc(window, message, wParam, lParam);
    }
}

void RegisterWindowClass() {
    WNDCLASS wc;
    if (GetClassInfo(State().instance, kWindowClass, &wc)) return;
    wc = WNDCLASS{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = State().instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kWindowClass;
    RegisterClass(&wc);
}

}  // namespace

HWND CreateModuleWindow(const HOSTMODULEPARAMS& params) {
    RegisterWindowClass();
    State().windowNumber = params.windowNumber;
    MDICREATESTRUCT mcs;
    mcs.szClass = kWindowClass;
    mcs.szTitle = "Test Module";
    mcs.hOwner = State().instance;
    mcs.x = params.left;
    mcs.y = params.top;
    mcs.cx = params.right - params.left;
    mcs.cy = params.bottom - params.top;
    mcs.style = params.style | WS_VISIBLE;
    State().window = HWND::FromValue(static_cast<WORD>(SendMessage(State().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs))));
    return State().window;
}

}  // namespace testmod
