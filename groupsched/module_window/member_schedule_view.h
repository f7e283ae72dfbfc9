// CMemberScheduleView: the module window's schedule view area, which is to show the workgroup
// list and the quarter-hour grid of the members' schedules.
#pragma once

#include "groupsched/module_window/module_area_wnd.h"

#pragma GCC visibility push(hidden)

class CMemberScheduleView : public CModuleAreaWnd {
public:
    CMemberScheduleView() : CModuleAreaWnd("Schedule view") {}
};

#pragma GCC visibility pop
