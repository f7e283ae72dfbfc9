// The headless scripted session's loop and report.
#include "script/script_runner.h"

#include <cstdio>
#include <string>

#include "win/scripted_user.h"

namespace uiscript {

void RunHeadless(const std::function<bool()>& finished, const std::function<bool(MSG*)>& filter,
                 const std::function<void()>& idle) {
    MSG msg;
    for (;;) {
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return;
            if (filter && filter(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (idle) idle();
        if (finished() || !WaitMessage()) return;
    }
}

int ReportScriptProblems() {
    int problems = 0;
    for (const std::string& f : layer::script::Failures()) std::printf("script failure: %s\n", f.c_str()), ++problems;
    for (const std::string& u : layer::script::Unused()) std::printf("script unused: %s\n", u.c_str()), ++problems;
    return problems;
}

}  // namespace uiscript
