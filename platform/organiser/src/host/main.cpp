// corvan: the host organiser. Loads the modules its user's settings name into an MDI frame and
// runs a session: headless by default (with --script, a session of user actions; see
// docs/host-script.md), or on an X display with --display. Everything the layer records is
// printed to stdout as the transcript.
//
// Its command line and exit codes are those host_options.cpp reads and tells (corvan --help).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/kvhost.h"
#include "host_home.h"
#include "host_options.h"
#include "host_script.h"
#include "organiser_host.h"
#include "script/script_runner.h"
#include "win/windows.h"
#ifdef CORVAN_X11_DISPLAY
#include "win/x11_display.h"
#endif

namespace {

// The session's message loop: headless, or the layer's X11 display (win/x11_display.h), which
// shows the screen in an X window and runs the loop until WM_QUIT. 1 when no display can be had.
int RunSession(bool display, const std::function<bool()>& finished) {
    if (!display) {
        uiscript::RunHeadless(finished);
        return 0;
    }
#ifdef CORVAN_X11_DISPLAY
    return layer::x11::RunDisplayLoop("Corvan") == layer::x11::kDisplayUnavailable ? 1 : 0;
#else
    std::fprintf(stderr, "corvan: --display needs the layer's X11 display library, which this build lacks\n");
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    corvan::HostOptions options;
    if (auto exit = corvan::ReadHostOptions(std::vector<std::string>(argv + 1, argv + argc), options)) return *exit;
    std::string error;
    corvan::HostScript script;
    if (!options.script.empty() && !corvan::ReadHostScript(options.script, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.display || options.realClock) layer::UseRealClock();
    else layer::UseVirtualClock();
    layer::SetRecordingSink([](const layer::RecordedEvent& e) {
        std::printf("%s\n", layer::TranscriptLine(e).c_str());
        std::fflush(stdout);
    });

    corvan::HomeDefaults defaults;
    defaults.userName = options.userName.empty() ? corvan::LoginName() : options.userName;
    defaults.modules = options.noModules ? std::vector<std::string>{}
                       : options.modules.empty() ? corvan::kDefaultModules
                                                 : options.modules;
    corvan::HostHome home;
    if (!corvan::PrepareHome(options.home, defaults, home, error)) {
        std::fprintf(stderr, "corvan: %s\n", error.c_str());
        return 1;
    }

    // The host's controls register their window classes when their library loads; the
    // modules' dialogs place them.
    HINSTANCE controls = LoadLibrary("CONTROLS.DLL");
    if (controls.value() <= HINSTANCE_ERROR.value())
        std::fprintf(stderr, "corvan: the host controls library (CONTROLS.DLL) is missing from %s\n",
                     layer::LibraryDirectory().c_str());

    int problems = 0;
    {
        corvan::OrganiserHost host(home);
        if (!host.Start(error)) {
            std::fprintf(stderr, "corvan: %s\n", error.c_str());
            return 1;
        }
        corvan::QueueHostScript(script, host);
        const bool scripted = !options.script.empty();
        const int loopFailed = RunSession(options.display, [&] { return scripted && script.StepsDone(); });
        host.Shutdown();
        problems = uiscript::ReportScriptProblems() + loopFailed;
    }
    if (controls.value() > HINSTANCE_ERROR.value()) FreeLibrary(controls);
    return problems == 0 ? 0 : 1;
}
