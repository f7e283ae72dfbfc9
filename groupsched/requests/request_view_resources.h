// The templates of the request view and Notes dialogs, filed under the instance of the module
// they are built into. The dialogs name this when they are made, which links the templates in
// wherever the dialogs are used.
#pragma once

#include "win/types.h"

HINSTANCE RequestViewResources();
