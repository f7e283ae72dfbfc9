// The member information of one line of the workgroup list: the member's record read from the
// site, and the dialog that fits it run with the poll timer stopped.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

// A resource shows View Resource Information with its owner's record, a user View User
// Information. Nothing is shown when the member's record, or a resource's owner's, is not found;
// false then.
bool ShowMemberInformation(int workgroupIndex, const char* memberName, CWnd* parent);

#pragma GCC visibility pop
