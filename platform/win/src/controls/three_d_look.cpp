// The 3-D look's mark is a property of the control window; the hook is one per process.
#include "win/three_d_look.h"

#include "win/window.h"

namespace layer {
namespace {

constexpr char kThreeDLookProperty[] = "layer.ThreeDLook";

DialogCreatedHook g_dialogCreated = nullptr;

}  // namespace

void SetThreeDLook(HWND control, bool on) {
    if (!IsWindow(control)) return;
    if (on) {
        SetProp(control, kThreeDLookProperty, 1);
    } else {
        RemoveProp(control, kThreeDLookProperty);
    }
    InvalidateRect(control, nullptr, TRUE);
}

bool HasThreeDLook(HWND control) { return IsWindow(control) && GetProp(control, kThreeDLookProperty) != 0; }

DialogCreatedHook SetDialogCreatedHook(DialogCreatedHook hook) {
    DialogCreatedHook previous = g_dialogCreated;
    g_dialogCreated = hook;
    return previous;
}

void NotifyDialogCreated(HWND dialog) {
    if (g_dialogCreated != nullptr) g_dialogCreated(dialog);
}

}  // namespace layer
