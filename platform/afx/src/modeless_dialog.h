// Making a modeless dialog window for an object (CDialog::Create, CFormView::Create).
#pragma once

#include "afx/wnd.h"
#include "win/resources.h"

namespace afx_internal {

// The object is attached to the window (subclassed) from its first message; FALSE when the
// window could not be made.
BOOL CreateModelessDialog(CWnd& object, const layer::DialogTemplate& dialogTemplate, HWND hWndParent);

}  // namespace afx_internal
