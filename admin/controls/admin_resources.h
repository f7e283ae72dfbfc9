// The program's resource table: the main window's menu, accelerators, icon and title (resource 1),
// the form of the view and the pictures, filed under the instance of the module they are built
// into. Whoever loads one of them names AdminResources, which links the table in.
#pragma once

#include "win/windows.h"

HINSTANCE AdminResources();
