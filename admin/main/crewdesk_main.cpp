// crewdesk: the workgroup administrator's program. Headless by default: the main window comes up
// with no site open and the session ends once nothing more can arrive. With --display it is shown
// on an X display, on the real clock, until the window is closed. Everything the layer records is
// printed to stdout as the transcript. With --script, a session of user actions runs headless
// on the main window (see docs/host-script.md, "CREWDESK scripts").
//
//   crewdesk [--display | --script FILE]
//
// Exit codes: 0 the session ran as written; 1 the script failed (an unexpected dialog or box, a
// failed action or check, something left unused), or the program or the display could not start;
// 2 bad arguments or a bad script line (nothing ran then).
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "admin/app/admin_app.h"
#include "admin/app/admin_ids.h"
#include "admin/frame/admin_win.h"
#include "admin/view/workgroup_view.h"
#include "script.h"
#include "script_runner.h"
#include "win/windows.h"
#ifdef CREWDESK_X11_DISPLAY
#include "win/x11_display.h"
#endif

namespace {

CAdminApp theApp;

constexpr const char* kUsage = "usage: crewdesk [--display | --script FILE]\n";

// Messages go through the application's PreTranslateMessage first (accelerators and the form's
// dialog keys).
bool Filter(MSG* msg) { return theApp.PreTranslateMessage(msg) != FALSE; }
// The application's idle work: the temporary window and menu objects go.
void Idle() { theApp.OnIdle(0); }

// The script's lines act on the main window, its menu bar and its form view's controls.
void QueueOnMainWindow(const uiscript::Script& script) {
    uiscript::ScriptWindows windows;
    windows.frame = [] { return theApp.m_pMainWnd->GetSafeHwnd(); };
    windows.form = [] {
        auto* frame = dynamic_cast<CAdminWin*>(theApp.m_pMainWnd);
        return frame != nullptr && frame->GetWorkgroupView() != nullptr ? frame->GetWorkgroupView()->GetSafeHwnd() : HWND();
    };
    uiscript::QueueScript(script, std::move(windows));
}

// Headless until nothing more can arrive, or until a script's last step has run; or on the display.
int RunSession(bool display, const uiscript::Script* script) {
    if (!display) {
        uiscript::RunHeadless([script] { return script != nullptr && script->StepsDone(); }, Filter, Idle);
        Idle();  // the last step may have run as the loop ended
        return 0;
    }
#ifdef CREWDESK_X11_DISPLAY
    return layer::x11::RunDisplayLoop(kAdminTitle) == layer::x11::kDisplayUnavailable ? 1 : 0;
#else
    std::fprintf(stderr, "crewdesk: --display needs the layer's X11 display library, which this build lacks\n");
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    bool display = false;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--display") == 0) display = true;
        else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) scriptPath = argv[++i];
        else {
            std::fprintf(stderr, "crewdesk: unknown argument %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    if (display && !scriptPath.empty()) {
        std::fprintf(stderr, "crewdesk: --display and --script exclude each other\n%s", kUsage);
        return 2;
    }
    const bool scripted = !scriptPath.empty();
    uiscript::Script script;
    std::string error;
    uiscript::ScriptDialect dialect;
    if (scripted && !uiscript::ReadScript(scriptPath, dialect, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (display) layer::UseRealClock();
    else layer::UseVirtualClock();
    layer::SetRecordingSink([](const layer::RecordedEvent& e) {
        std::printf("%s\n", layer::TranscriptLine(e).c_str());
        std::fflush(stdout);
    });
    if (!theApp.InitModule()) return 1;
    if (scripted) QueueOnMainWindow(script);
    const int failed = RunSession(display, scripted ? &script : nullptr);
    theApp.ExitInstance();
    return failed != 0 || uiscript::ReportScriptProblems() != 0 ? 1 : 0;
}
