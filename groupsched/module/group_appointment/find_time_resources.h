// The Find Time template, filed under the instance of the module it is built into. The dialog
// names this when it is made, which links it in wherever it is used.
#pragma once

#include "win/types.h"

HINSTANCE FindTimeResources();
