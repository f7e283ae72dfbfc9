// The layer's screen shown to a person in an X11 window, with the mouse and keyboard fed into the
// layer's input. For programs run by hand; tests and headless runs keep the scripted user.
//
// RunDisplayLoop opens an X window the size of the layer's screen (the desktop window) and runs the
// program's own message loop in it on the real clock, so that what the program does with each
// message (PreTranslateMessage, accelerators, dialog keys) is the same as headless. X button,
// motion and key events become the layer's
// mouse and key input (screen pixels; left and right buttons; keys as virtual keys, whose
// characters TranslateMessage makes), posted messages, input, paints and timers are dispatched as
// GetMessage would, and whatever changed on the layer's screen is drawn into the X window. Between
// events the loop sleeps on the X connection until the next layer timer is due. The X window is the
// layer's live user (layer::SetLiveUser) while the loop runs, so the modal loops of dialogs, message
// boxes and menus wait for the person in the same way instead of asking the scripted user.
//
// Closing the X window (the window manager's WM_DELETE_WINDOW) is the close box of the program's
// main window: WM_CLOSE is posted to the topmost visible top-level window without an owner (unless
// a modal dialog or box has it disabled, when the request does nothing), so the program may ask
// before it goes and ends as it always does (PostQuitMessage from its WM_DESTROY).
// With no such window left the loop ends at once with exit code 0, and so it does once the
// program's last top-level window is destroyed.
#pragma once

#include <functional>
#include <string>

#include "win/types.h"

namespace layer::x11 {

// What RunDisplayLoop returns when no X display can be opened or it cannot show the screen (a
// reason is written to stderr); a program returns it from main as a failure.
constexpr int kDisplayUnavailable = -1;

// A program's message loop: retrieves and dispatches until WM_QUIT and returns the quit's exit code.
using MessageLoop = std::function<int()>;

// The plain loop: GetMessage, TranslateMessage, DispatchMessage; the quit's exit code.
int RunPlainMessageLoop();

// Runs the program's message loop in an X window titled title, and returns what the loop returns
// (as a program's WinMain returns msg.wParam), or kDisplayUnavailable. The display is the one
// DISPLAY names; the window is gone when it returns.
int RunDisplayLoop(const std::string& title, const MessageLoop& loop = RunPlainMessageLoop);

// The virtual key an X key symbol stands for (unshifted symbols: XK_a is 'A'), or 0 for a key the
// layer has no virtual key for.
UINT VirtualKeyOfKeysym(unsigned long keysym);

}  // namespace layer::x11
