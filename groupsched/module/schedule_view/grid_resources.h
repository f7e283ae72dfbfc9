// The grid's appointment pop-up template (111), filed under the instance of the module it is
// built into. The pop-up names GridResources when it is made, which links the template in
// wherever the grid is used.
#pragma once

#include "groupsched/data/teamcal_ids.h"
#include "win/windows.h"

HINSTANCE GridResources();
