// The example's bitmaps: a tool-bar strip and a small person drawn on blue, the colour that is left
// out when it is drawn.
#pragma once

#include "win/types.h"

constexpr UINT IDB_TOOLBAR = 104;
constexpr UINT IDB_PERSON = 150;
