// The grid's appointment pop-up template (111), filed under the instance of the module it is
// built into. The pop-up names GridResources when it is made, which links the template in
// wherever the grid is used.
#pragma once

#include "win/windows.h"

constexpr WORD IDD_APPOINTMENT_INFO = 111;
constexpr int IDC_APPT_INFO_DESCRIPTION = 1003;
constexpr int IDC_APPT_INFO_START = 1005;
constexpr int IDC_APPT_INFO_LENGTH = 1006;

HINSTANCE GridResources();
