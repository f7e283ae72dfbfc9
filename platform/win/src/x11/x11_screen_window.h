// The X window that shows the layer's screen (internal): the connection, the window, its image.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "win/gdi_screen.h"

namespace layer::x11 {

class ScreenWindow {
public:
    // Connects to the display DISPLAY names and maps a window of the size given; nothing, with the
    // reason in error, when there is no display or it has no 24-bit true-colour visual.
    static std::unique_ptr<ScreenWindow> Open(const std::string& title, int width, int height, std::string& error);
    ~ScreenWindow();
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    // Shows the picture, sending only the band of rows that changed since the last one shown.
    void Show(const Picture& picture);
    // Sends a part of the image again (the server lost it: an expose).
    void Redraw(int x, int y, int width, int height);
    // Waits until an X event is there or timeoutMs passes (-1: no limit).
    void WaitForEvent(int timeoutMs);
    // Takes the next X event that has arrived, without waiting.
    bool NextEvent(XEvent& event);
    // True for the window manager's request to close the window.
    bool IsCloseRequest(const XEvent& event) const;

private:
    ScreenWindow(Display* display, int width, int height);
    bool Create(const std::string& title, std::string& error);
    std::uint32_t PixelOf(COLORREF colour) const;

    Display* display_;
    int width_;
    int height_;
    ::Window window_ = 0;
    GC gc_ = nullptr;
    Atom deleteWindow_ = 0;
    XImage* image_ = nullptr;
    std::vector<std::uint32_t> pixels_;  // the image's data, row by row
    int redShift_ = 0;
    int greenShift_ = 0;
    int blueShift_ = 0;
    std::vector<COLORREF> shown_;         // the picture last shown
};

}  // namespace layer::x11
