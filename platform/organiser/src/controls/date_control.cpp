// "NQDateCtl": an edit whose text is the date, "MM-DD-YYYY".
#include "control_classes.h"
#include "edit_base.h"

namespace host_controls {
namespace {
constexpr WPARAM kDateTextLength = 10;
}  // namespace

LRESULT CALLBACK DateControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CREATE) return CallEdit(hwnd, message, wParam, lParam);
    LRESULT created = CreateAsEdit(hwnd, ES_AUTOHSCROLL, lParam);
    CallEdit(hwnd, EM_LIMITTEXT, kDateTextLength, 0);
    return created;
}

}  // namespace host_controls
