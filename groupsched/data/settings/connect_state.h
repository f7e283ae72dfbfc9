// WGCONECT.WGC in the module's local directory: per workgroup (a section named by the workgroup)
// which members' schedules are connected and at what access level, and whether the workgroup is
// shown expanded (the key named like the workgroup itself). Values are "%d %d", default "0 0";
// the first and third characters are read, each as one digit.
#pragma once

#include "win/windows.h"

// A null member means the workgroup's own entry. The logged-in user's own entry always reads
// 2 and 2. 0 when the workgroup index has no name, else 1.
BOOL ReadConnectState(int workgroupIndex, const char* member, int* first, int* second);
BOOL WriteConnectState(int workgroupIndex, const char* member, int first, int second);
BOOL IsWorkgroupExpanded(int workgroupIndex);
BOOL SetWorkgroupExpanded(int workgroupIndex, BOOL expanded);
