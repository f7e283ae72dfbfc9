#include "edit_base.h"

namespace host_controls {
namespace {

WNDPROC EditProcedure() {
    static const WNDPROC proc = [] {
        WNDCLASS wc;
        return GetClassInfo(HINSTANCE(), "edit", &wc) ? wc.lpfnWndProc : nullptr;
    }();
    return proc;
}

}  // namespace

LRESULT CallEdit(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProc(EditProcedure(), hwnd, message, wParam, lParam);
}

LRESULT CreateAsEdit(HWND hwnd, DWORD editStyles, LPARAM createStruct) {
    LONG style = GetWindowLong(hwnd, GWL_STYLE);
    SetWindowLong(hwnd, GWL_STYLE, style | static_cast<LONG>(editStyles));
    return CallEdit(hwnd, WM_CREATE, 0, createStruct);
}

}  // namespace host_controls
