// The test's X server and the input it fakes through the XTest extension.
#include "x_server.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <chrono>
#include <thread>

#include "test_processes.h"

namespace x11test {
namespace {

constexpr int kStartTimeoutMs = 20000;

// The display number Xvfb writes to the descriptor once it accepts connections, or -1.
int ReadDisplayNumber(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return -1;
    return std::stoi(text);
}

BYTE Channel(unsigned long pixel, unsigned long mask) {
    return static_cast<BYTE>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

bool XServer::Start(const std::string& xvfb, int width, int height, std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe for Xvfb";
        return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = StartProgram({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, "",
                        "/dev/null", "/dev/null", fds[1]);
    close(fds[1]);
    const int number = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    if (number < 0) {
        why = "Xvfb did not start";
        return false;
    }
    name_ = ":" + std::to_string(number);
    display_ = XOpenDisplay(name_.c_str());
    if (display_ == nullptr) {
        why = "cannot connect to Xvfb at " + name_;
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        why = "Xvfb has no XTest extension";
        return false;
    }
    return true;
}

XServer::~XServer() {
    if (display_ != nullptr) XCloseDisplay(display_);
    if (pid_ > 0) Stop(pid_);
}

layer::Picture XServer::Screenshot() {
    const int screen = DefaultScreen(display_);
    const int width = DisplayWidth(display_, screen);
    const int height = DisplayHeight(display_, screen);
    XImage* image = XGetImage(display_, RootWindow(display_, screen), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    layer::Picture picture{width, height, std::vector<COLORREF>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels[static_cast<std::size_t>(y) * width + x] =
                RGB(Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                    Channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return picture;
}

::Window XServer::FindWindow(const std::string& title) {
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display_, children[i], &name) && name != nullptr) {
            // A window is named before it is mapped; only a viewable one can take the focus.
            XWindowAttributes attributes;
            if (title == name && XGetWindowAttributes(display_, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

void XServer::Focus(::Window window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

void XServer::Click(POINT at) {
    PressButton(at);
    ReleaseButton(at);
}

void XServer::MoveTo(POINT at) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x, at.y, CurrentTime);
    XSync(display_, False);
}

void XServer::PressButton(POINT at) {
    MoveTo(at);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XSync(display_, False);
}

void XServer::ReleaseButton(POINT at) {
    MoveTo(at);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void XServer::Key(const char* keysymName, bool down) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
}

void XServer::Type(const std::string& text) {
    for (char c : text) {
        const bool shift = std::isupper(static_cast<unsigned char>(c)) != 0;
        const std::string name = c == ' ' ? "space" : std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (shift) Key("Shift_L", true);
        Key(name.c_str(), true);
        Key(name.c_str(), false);
        if (shift) Key("Shift_L", false);
    }
    XSync(display_, False);
}

void XServer::Press(const std::string& keysymName, const char* held) {
    if (held != nullptr) Key(held, true);
    Key(keysymName.c_str(), true);
    Key(keysymName.c_str(), false);
    if (held != nullptr) Key(held, false);
    XSync(display_, False);
}

void XServer::RequestClose(::Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

}  // namespace x11test
