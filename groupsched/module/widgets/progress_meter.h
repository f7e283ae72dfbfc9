// The percentage bar of the progress dialog, drawn on a static control: the done part in the
// button-shadow colour on the button face, and "N%" centred, inverted over the done part.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

// The fraction of the range the position stands at: a range below 1 is taken as 1 and the
// position is kept between 0 and the range.
double ProgressFraction(LONG range, LONG position);

// Draws the bar for the fraction inside the control's one-pixel edge. The whole bar is cleared
// first when the fraction is 0 or below the one drawn last. Returns the fraction, to be kept as
// the last one drawn.
double DrawProgressMeter(CWnd& bar, double fraction, double lastFraction);

#pragma GCC visibility pop
