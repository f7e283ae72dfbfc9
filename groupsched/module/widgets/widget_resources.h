// The progress dialog's template and the splitter cursors, filed under the instance of the
// module they are built into. The widgets name this when they are made, which links the
// resources in wherever the widgets are used.
#pragma once

#include "win/types.h"

HINSTANCE WidgetResources();
