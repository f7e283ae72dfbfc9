// The library's own resources (its dialogs) and the owner window a call's UI parameter names.
#pragma once

#include "win/types.h"

namespace mapi {

HINSTANCE LibraryInstance();
// The window the UI parameter names, or no window when it names none.
HWND OwnerFromUiParam(ULONG_PTR uiParam);

}  // namespace mapi
