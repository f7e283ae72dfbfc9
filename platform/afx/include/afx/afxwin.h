// The class library as the deliverables include it.
#pragma once

#include "win/windows.h"

#include "afx/app.h"
#include "afx/bitmap_button.h"
#include "afx/cmdtarget.h"
#include "afx/collections.h"
#include "afx/cstring.h"
#include "afx/geometry.h"
#include "afx/globals.h"
#include "afx/menu.h"
#include "afx/message_map.h"
#include "afx/object.h"
#include "afx/wnd.h"
#include "afx/controls.h"
#include "afx/dialog.h"
#include "afx/docview.h"
#include "afx/file_dialog.h"
#include "afx/frame.h"
#include "afx/gdi.h"
#include "afx/toolbar.h"
