// A stand-in for the module window, as the owner of the library's boxes.
#pragma once

#include "groupsched/data/state/module_state.h"
#include "win/windows.h"

namespace testsupport {

inline HWND MakeModuleWindow() {
    HWND window = CreateWindow("STATIC", "Group Scheduling", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
    teamcal::SetModuleWindow(window);
    return window;
}

}  // namespace testsupport
