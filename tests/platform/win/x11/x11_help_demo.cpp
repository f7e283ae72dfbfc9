// The help demonstration's window, dialog and F1 hook.
#include "x11_help_demo.h"

#include "win/help_topics.h"
#include "win/windows.h"

namespace x11help {
namespace {

// Shows a modal dialog from a posted or sent kOpenDialog and turns F1 inside it into a WinHelp
// call. CreateHelpDemoWindow registers the topic table first, so that the context the hook passes
// can be matched to its topic.
constexpr layer::help::Topic kTopics[] = {{kDialogContext, kDialogTopic}};

BOOL CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

// F1 in the dialog asks for its topic and is eaten.
LRESULT CALLBACK HelpKeyHook(int code, WPARAM, LPARAM lParam) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // The filter also runs for menus and other modal loops, so everything but an F1 key press in a
    // dialog returns 0 and is handled as usual.
    if (code != MSGF_DIALOGBOX || msg == nullptr || msg->message != WM_KEYDOWN || msg->wParam != VK_F1) return 0;
    WinHelp(GetActiveWindow(), kHelpFile, HELP_CONTEXT, kDialogContext);
    return 1;
}

void RunDialog(HWND owner) {
    layer::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    t.caption = kDialogCaption;
    t.cx = 160;
    t.cy = 60;
    t.items.push_back({0, "static", "Press F1 for help.", SS_LEFT, 8, 8, 140, 10});
    // The button is centred: 56 plus half of 48 is 80, half the dialog's width of 160.
    t.items.push_back({IDOK, "button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 56, 36, 48, 14});
    // DialogBoxIndirectParam returns only after EndDialog, so the hook must be set before it and
    // is removed straight after; the quit follows once the dialog is gone.
    const HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, HelpKeyHook, HINSTANCE(), HTASK());
    DialogBoxIndirectParam(HINSTANCE(), &t, owner, DialogProc, 0);
    UnhookWindowsHookEx(hook);
    PostQuitMessage(kHelpDemoExitCode);
}

LRESULT CALLBACK DemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kOpenDialog) {
        RunDialog(window);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

HWND CreateHelpDemoWindow() {
    layer::help::RegisterHelpTopics(kHelpFile, kTopics);
    WNDCLASS wc;
    wc.lpfnWndProc = DemoProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "HelpDemo";
    RegisterClass(&wc);
    return CreateWindow("HelpDemo", kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300, NULL, HMENU(),
                        HINSTANCE(), nullptr);
}

}  // namespace x11help
