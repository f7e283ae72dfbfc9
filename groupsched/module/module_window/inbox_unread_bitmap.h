// The inbox's unread icon (a closed envelope), drawn at the left of each unread request's line.
#pragma once

#include "groupsched/data/teamcal_ids.h"
#include "win/types.h"

// The icon's pixels of this colour are left out when it is drawn.
constexpr COLORREF kInboxUnreadTransparent = RGB(255, 0, 255);
