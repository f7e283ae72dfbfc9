// The X window that shows the layer's screen: a plain true-colour window whose image is kept in
// the client and sent with XPutImage where the screen changed.
#include "x11_screen_window.h"

#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <bit>

#include "win/gdi_draw.h"

namespace layer::x11 {
namespace {

// The shift of a colour mask that holds 8 bits, or -1.
int ShiftOf(unsigned long mask) {
    if (mask == 0) return -1;
    const int shift = std::countr_zero(mask);
    return (mask >> shift) == 0xFF ? shift : -1;
}

}  // namespace

std::unique_ptr<ScreenWindow> ScreenWindow::Open(const std::string& title, int width, int height,
                                                 std::string& error) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        const char* name = XDisplayName(nullptr);
        error = std::string("cannot open X display \"") + (name ? name : "") + "\"";
        return nullptr;
    }
    std::unique_ptr<ScreenWindow> window(new ScreenWindow(display, width, height));
    if (!window->Create(title, error)) return nullptr;
    return window;
}

ScreenWindow::ScreenWindow(Display* display, int width, int height)
    : display_(display), width_(width), height_(height) {}

ScreenWindow::~ScreenWindow() {
    if (image_ != nullptr) {
        image_->data = nullptr;  // the pixels are ours, not Xlib's to free
        XDestroyImage(image_);
    }
    if (gc_ != nullptr) XFreeGC(display_, gc_);
    if (window_ != 0) XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

bool ScreenWindow::Create(const std::string& title, std::string& error) {
    const int screen = DefaultScreen(display_);
    Visual* visual = DefaultVisual(display_, screen);
    const int depth = DefaultDepth(display_, screen);
    redShift_ = ShiftOf(visual->red_mask);
    greenShift_ = ShiftOf(visual->green_mask);
    blueShift_ = ShiftOf(visual->blue_mask);
    if (visual->c_class != TrueColor || depth < 24 || redShift_ < 0 || greenShift_ < 0 || blueShift_ < 0) {
        error = "the X display has no 24-bit true-colour visual";
        return false;
    }
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    image_ = XCreateImage(display_, visual, static_cast<unsigned>(depth), ZPixmap, 0,
                          reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(width_),
                          static_cast<unsigned>(height_), 32, width_ * 4);
    if (image_ == nullptr || image_->bits_per_pixel != 32) {
        error = "the X display cannot take 32-bit pixels";
        return false;
    }
    // The pixels are written in this machine's byte order; Xlib swaps them if the server differs.
    image_->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, static_cast<unsigned>(width_),
                                  static_cast<unsigned>(height_), 0, BlackPixel(display_, screen),
                                  BlackPixel(display_, screen));
    XStoreName(display_, window_, title.c_str());
    // The layer's screen has one size: the window is neither smaller nor larger.
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width_;
    hints->min_height = hints->max_height = height_;
    XSetWMNormalHints(display_, window_, hints);
    XFree(hints);
    deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display_, window_, &deleteWindow_, 1);
    XSelectInput(display_, window_,
                 ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                     KeyReleaseMask | StructureNotifyMask);
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    XMapWindow(display_, window_);
    XFlush(display_);
    return true;
}

std::uint32_t ScreenWindow::PixelOf(COLORREF colour) const {
    return (static_cast<std::uint32_t>(GetRValue(colour)) << redShift_) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << greenShift_) |
           (static_cast<std::uint32_t>(GetBValue(colour)) << blueShift_);
}

void ScreenWindow::Show(const Picture& picture) {
    if (picture.width != width_ || picture.height != height_) return;
    const std::size_t count = picture.pixels.size();
    if (shown_.size() != count) shown_.assign(count, CLR_INVALID);
    int top = height_;
    int bottom = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (picture.pixels[i] == shown_[i]) continue;
        pixels_[i] = PixelOf(picture.pixels[i]);
        const int row = static_cast<int>(i / static_cast<std::size_t>(width_));
        top = std::min(top, row);
        bottom = row;
    }
    shown_ = picture.pixels;
    if (bottom >= top) Redraw(0, top, width_, bottom - top + 1);
}

void ScreenWindow::Redraw(int x, int y, int width, int height) {
    // A window manager may make the window larger than asked: only the image's part is drawn.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, width_);
    const int bottom = std::min(y + height, height_);
    if (right <= left || bottom <= top) return;
    XPutImage(display_, window_, gc_, image_, left, top, left, top, static_cast<unsigned>(right - left),
              static_cast<unsigned>(bottom - top));
    XFlush(display_);
}

void ScreenWindow::WaitForEvent(int timeoutMs) {
    XFlush(display_);
    if (XPending(display_) > 0) return;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, timeoutMs);
}

bool ScreenWindow::NextEvent(XEvent& event) {
    if (XPending(display_) == 0) return false;
    XNextEvent(display_, &event);
    return true;
}

bool ScreenWindow::IsCloseRequest(const XEvent& event) const {
    return event.type == ClientMessage && event.xclient.window == window_ && event.xclient.format == 32 &&
           static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_;
}

}  // namespace layer::x11
