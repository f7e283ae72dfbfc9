// The schedule view's resources, filed under the instance of the module they are built into: the
// workgroup list's pictures and the Password dialog (template 128). The view's windows name this
// when they load them, which links the resources in wherever the view is used.
#pragma once

#include "win/types.h"

constexpr WORD IDD_MEMBER_PASSWORD = 128;
constexpr int IDC_MEMBER_PASSWORD = 1033;

HINSTANCE ScheduleViewResources();
