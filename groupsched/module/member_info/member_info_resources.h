// The member information dialogs' templates, controls and help, filed under the instance of the
// module they are built into. The dialogs name MemberInfoResources() when they are made, which
// links the templates in wherever the dialogs are used.
#pragma once

#include "groupsched/data/teamcal_ids.h"
#include "win/types.h"

constexpr unsigned long kMemberInfoHelpContext = 6140;

HINSTANCE MemberInfoResources();
