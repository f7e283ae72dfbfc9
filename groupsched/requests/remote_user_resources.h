// Template 159, "Remote User", and its strings, filed under the instance of the module they are
// built into. The dialog names this when it is made, which links them in wherever it is used.
#pragma once

#include "afx/cstring.h"
#include "win/types.h"

HINSTANCE RemoteUserResources();
// String id of the table above; empty when there is none.
CString RemoteUserString(UINT id);
