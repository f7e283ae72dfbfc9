// crewdesk: the workgroup administrator's program. Headless by default: the main window comes up
// with no site open and the session ends once nothing more can arrive. With --display it is shown
// on an X display, on the real clock, until the window is closed. Everything the layer records is
// printed to stdout as the transcript.
//
//   crewdesk [--display]
//
// Exit codes: 0 the session ran; 1 the program or the display could not start; 2 bad arguments.
#include <cstdio>
#include <cstring>

#include "admin/app/admin_app.h"
#include "admin/app/admin_ids.h"
#include "win/windows.h"
#ifdef CREWDESK_X11_DISPLAY
#include "win/x11_display.h"
#endif

namespace {

CAdminApp theApp;

// Retrieves and handles messages, the application's PreTranslateMessage first (accelerators and
// the form's dialog keys), until WM_QUIT or until nothing more can arrive.
void RunHeadless() {
    MSG msg;
    for (;;) {
        while (::PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return;
            if (theApp.PreTranslateMessage(&msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        if (!::WaitMessage()) return;
    }
}

int RunSession(bool display) {
    if (!display) {
        RunHeadless();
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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--display") != 0) {
            std::fprintf(stderr, "crewdesk: unknown argument %s\nusage: crewdesk [--display]\n", argv[i]);
            return 2;
        }
        display = true;
    }
    if (display) layer::UseRealClock();
    else layer::UseVirtualClock();
    layer::SetRecordingSink([](const layer::RecordedEvent& e) {
        std::printf("%s\n", layer::TranscriptLine(e).c_str());
        std::fflush(stdout);
    });
    if (!theApp.InitModule()) return 1;
    const int failed = RunSession(display);
    theApp.ExitInstance();
    return failed;
}
