// X input events as the layer's input: the left and right buttons, pointer motion and keys.
#include "x11_input.h"

#include <X11/Xutil.h>

#include "win/input.h"
#include "win/x11_display.h"

namespace layer::x11 {
namespace {

void FeedButton(const XButtonEvent& event) {
    // Button 2 (middle) and the wheel's buttons have nothing to do in the layer.
    if (event.button != Button1 && event.button != Button3) return;
    const input::Button button = event.button == Button1 ? input::Button::Left : input::Button::Right;
    const POINT at{event.x, event.y};
    if (event.type == ButtonPress)
        input::MouseDown(at, button);
    else
        input::MouseUp(at, button);
}

void FeedKey(XKeyEvent& event) {
    // The unshifted symbol names the key; the layer makes the character from the key and shift.
    const UINT vk = VirtualKeyOfKeysym(XLookupKeysym(&event, 0));
    if (vk == 0) return;
    if (event.type == KeyPress)
        input::KeyDown(vk);
    else
        input::KeyUp(vk);
}

}  // namespace

void FeedInput(XEvent& event) {
    switch (event.type) {
        case ButtonPress:
        case ButtonRelease: FeedButton(event.xbutton); break;
        case MotionNotify: input::MouseMove(POINT{event.xmotion.x, event.xmotion.y}); break;
        case KeyPress:
        case KeyRelease: FeedKey(event.xkey); break;
        default: break;
    }
}

}  // namespace layer::x11
