// crewdesk: the workgroup administrator's program. With --script, a session of user actions runs
// headless on the main window (see docs/host-script.md, "CREWDESK scripts") until the script is
// done and nothing more can arrive. With --display it is shown on an X display, on the real clock,
// until the window is closed (a script given too runs there). Everything the layer records is printed to stdout as the
// transcript. Its command line and exit codes are those crewdesk_options.cpp reads and tells
// (crewdesk --help).
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "admin/app/admin_app.h"
#include "admin/crewdesk_ids.h"
#include "admin/frame/admin_win.h"
#include "admin/view/workgroup_view.h"
#include "crewdesk_options.h"
#include "script/script.h"
#include "script/script_runner.h"
#include "win/windows.h"
#ifdef CREWDESK_X11_DISPLAY
#include "win/x11_display.h"
#endif

namespace {

CAdminApp theApp;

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

// The program's loop until finished() holds or nothing more can arrive (on the display: until
// the quit), with the application's filter and idle work.
void RunLoop(const std::function<bool()>& finished) {
    uiscript::RunHeadless(finished, Filter, Idle);
    Idle();  // the last step may have run as the loop ended
}

// Headless until nothing more can arrive, or until a script's last step has run; or on the
// display, the same loop until the window is closed.
int RunSession(bool display, const uiscript::Script* script) {
    if (!display) {
        RunLoop([script] { return script != nullptr && script->StepsDone(); });
        return 0;
    }
#ifdef CREWDESK_X11_DISPLAY
    const auto untilQuit = [] {
        RunLoop([] { return false; });
        return 0;
    };
    return layer::x11::RunDisplayLoop(kAdminTitle, untilQuit) == layer::x11::kDisplayUnavailable ? 1 : 0;
#else
    std::fprintf(stderr, "crewdesk: --display needs the layer's X11 display library, which this build lacks\n");
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    CrewdeskOptions options;
    if (auto exit = ReadCrewdeskOptions(std::vector<std::string>(argv + 1, argv + argc), options)) return *exit;
    const bool display = options.display;
    const std::string& scriptPath = options.script;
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
