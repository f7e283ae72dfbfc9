// The host's date-entry controls hold their date as the text "MM-DD-YYYY".
#pragma once

#include "win/types.h"

// The day number of the control's date.
LONG ReadDateControl(HWND control);
// Shows the day's date in the control.
void SetDateControl(LONG day, HWND control);
