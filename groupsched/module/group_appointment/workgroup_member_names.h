// The member list of the group appointment dialogs.
#pragma once

#include "afx/controls.h"

// Empties the list and fills it with the members of the workgroup of that index, read from the
// site's membership list with its lock; false when the workgroup has none.
bool FillWorkgroupMemberNames(CListBox& members, int workgroup);
