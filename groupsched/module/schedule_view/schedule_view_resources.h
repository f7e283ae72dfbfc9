// The schedule view's resources, filed under the instance of the module they are built into: the
// workgroup list's pictures and the Password dialog (template 128). The view's windows name this
// when they load them, which links the resources in wherever the view is used.
#pragma once

#include "groupsched/data/teamcal_ids.h"
#include "win/types.h"

HINSTANCE ScheduleViewResources();
