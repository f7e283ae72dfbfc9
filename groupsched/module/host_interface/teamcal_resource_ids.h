// TEAMCAL's resource ids that the host module interface hands to the host.
#pragma once

#include "win/types.h"

// Icons: the module, and the same while the host shows it in state 1; two more of each with the
// mark of waiting requests.
constexpr WORD IDI_TEAMCAL = 140;
constexpr WORD IDI_TEAMCAL_STATE1 = 141;
constexpr WORD IDI_TEAMCAL_NEW_REQUESTS = 142;
constexpr WORD IDI_TEAMCAL_STATE1_NEW_REQUESTS = 143;

// The menu bar the host shows while the module window is active.
constexpr WORD IDR_TEAMCAL_MENU = 142;

constexpr UINT IDS_MODULE_TITLE = 18;  // "Group Scheduling"
constexpr UINT IDS_MODULE_NAME = 19;   // "TEAMCAL"

constexpr const char* kModuleWindowTitle = "Group Scheduling";
