// An X server of the test's own (Xvfb on a display number it picks), and what a person and a
// window manager do on it: look at the screen, move the pointer, click, type, close a window.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

#include "win/gdi_screen.h"

namespace x11test {

class XServer {
public:
    // Starts Xvfb with a screen of the size given and connects to it; false with the reason when
    // it cannot.
    bool Start(const std::string& xvfb, int width, int height, std::string& why);
    ~XServer();

    const std::string& DisplayName() const { return name_; }
    // The root window's pixels, as the layer's pictures hold them.
    layer::Picture Screenshot();
    // The viewable top-level window with this name, or 0.
    ::Window FindWindow(const std::string& title);
    void Focus(::Window window);
    void Click(POINT at);
    // Halves of a click and a move between them, with the left button: a drag.
    void MoveTo(POINT at);
    void PressButton(POINT at);
    void ReleaseButton(POINT at);
    // Types letters, digits and spaces, with shift for capitals.
    void Type(const std::string& text);
    // Presses and lets go the key an X key symbol names ("Tab", "Escape", "Down"), with `held` (say
    // "Control_L" or "Alt_L") down around it when given.
    void Press(const std::string& keysymName, const char* held = nullptr);
    // What a window manager sends when the person closes the window.
    void RequestClose(::Window window);

private:
    void Key(const char* keysymName, bool down);

    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

}  // namespace x11test
