// The help window: one small top-level window of the layer, made again for each help call, that
// says which topic of which help file the program asked for.
#include <algorithm>
#include <map>
#include <sstream>
#include <strings.h>
#include <utility>
#include <vector>

#include "fonts/font_metrics.h"
#include "messages/queue_internal.h"
#include "system/help_window_internal.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/gdi.h"
#include "win/help_topics.h"
#include "win/window.h"
#include "windows/layer_classes.h"

namespace layer::help {
namespace {

// Answers help calls with a small popup window. Programs list their topics in a registry keyed by
// help file; Answer decides whether a call shows, closes or ignores, HelpWindowText builds the
// text from the registry, and Show lays it out in a new window. One shared OpenHelp record holds
// the current window, its file and the focus to give back, and Close clears it.
constexpr char kClassName[] = "LayerHelpWindow";
constexpr WORD kTextId = 1;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 24;

// Orders file names without regard to case, so "APP.HLP" and "app.hlp" share one registry entry.
struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

struct ListedTopic {
    ULONG_PTR context;
    std::string name;
    bool operator==(const ListedTopic&) const = default;
};

// The names are copied: a module's table goes when the module is freed.
std::map<std::string, std::vector<ListedTopic>, NoCase>& Registry() {
    static std::map<std::string, std::vector<ListedTopic>, NoCase> registry;
    return registry;
}

// The window may have been destroyed along with its owner, so the handle is tested with IsWindow
// before use.
struct OpenHelp {
    HWND window;
    std::string file;
    HWND previousFocus;
};

OpenHelp& Open() {
    static OpenHelp open;
    return open;
}

// Joins every name listed under the context: "Save" and "Save As" both at 12 give "Save, Save As".
// An unknown file or context gives an empty string.
std::string TopicNames(const std::string& file, ULONG_PTR context) {
    std::string names;
    auto found = Registry().find(file);
    if (found == Registry().end()) return names;
    for (const ListedTopic& topic : found->second) {
        if (topic.context != context) continue;
        if (!names.empty()) names += ", ";
        names += topic.name;
    }
    return names;
}

void Close() {
    OpenHelp& open = Open();
    HWND window = open.window;
    HWND previous = open.previousFocus;
    // The record is cleared before DestroyWindow, so a call arriving during destruction finds no
    // open help. The handles needed below were copied out first.
    open = OpenHelp{};
    if (!IsWindow(window)) return;
    DestroyWindow(window);
    if (IsWindow(previous)) SetFocus(previous);
}

LRESULT CALLBACK HelpProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) {
                Close();
                return 0;
            }
            break;
        case WM_COMMAND:
            // IDCANCEL is the id Show gives the Close button.
            if (LOWORD(wParam) == IDCANCEL) {
                Close();
                return 0;
            }
            break;
        case WM_ERASEBKGND: {
            // The button face, taken when drawn: the class outlives the layer's resets and their brushes.
            RECT client{};
            GetClientRect(hwnd, &client);
            FillRect(HandleFromWord<HDC>(LOWORD(wParam)), &client, GetSysColorBrush(COLOR_BTNFACE));
            // Nonzero tells the caller that the background is already erased.
            return 1;
        }
        case WM_CLOSE: Close(); return 0;
        default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The static object below registers the class during static initialisation, before a help call
// needs it.
struct HelpClassRegistration {
    HelpClassRegistration() {
        WNDCLASS wc;
        wc.lpfnWndProc = HelpProc;
        wc.lpszClassName = kClassName;
        wm::RegisterLayerClass(wc);
    }
} const registration;

// The program's window the help belongs to: the top of the caller's parents and owners. The help
// window is owned by it, so that it goes with the program and is never taken for its main window.
HWND RootOwner(HWND hwnd) {
    while (IsWindow(hwnd)) {
        HWND up = GetParent(hwnd);
        if (!up) return hwnd;
        hwnd = up;
    }
    // A null or dead caller leaves the help window without an owner.
    return HWND();
}

void Show(HWND caller, const std::string& file, const std::string& text) {
    HWND previous = GetFocus();
    if (IsWindow(Open().window)) {
        // With help already open, the focus may be in that window, which is about to go. The focus
        // saved earlier is carried over instead, and must be read before Close clears it.
        previous = Open().previousFocus;
        Close();
    }
    text::Metrics m = text::MetricsOf(HFONT());
    // The text has no final newline, so the lines are the newlines plus one: a context text has
    // two newlines and three lines.
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // Starting from the button's width keeps the button inside the window when the text is short.
    int textWidth = kButtonWidth;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) textWidth = std::max(textWidth, text::TextWidth(HFONT(), line));
    int textHeight = lines * m.height;
    // Three margins: above the text, between text and button, and below the button. Three lines of
    // 16 give 48 + 24 + 30 = 102.
    RECT frame{0, 0, textWidth + 2 * kMargin, textHeight + kButtonHeight + 3 * kMargin};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_BORDER;
    // Grows the client rectangle to the whole frame and may move its left and top below 0, hence
    // the subtractions.
    AdjustWindowRect(&frame, style, FALSE);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    // At the screen's top right, as a help window beside the program, clear of its centred dialogs.
    int x = std::max(0, GetSystemMetrics(SM_CXSCREEN) - width - kMargin);
    int y = kMargin;
    HWND window =
        CreateWindow(kClassName, "Help", style, x, y, width, height, RootOwner(caller), HMENU(), HINSTANCE(), nullptr);
    if (!window) return;
    // SS_NOPREFIX shows an ampersand in a file or topic name as it is.
    CreateWindow("static", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kMargin, kMargin, textWidth,
                 textHeight, window, ChildId(kTextId), HINSTANCE(), nullptr);
    CreateWindow("button", "Close", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, kMargin + (textWidth - kButtonWidth) / 2,
                 2 * kMargin + textHeight, kButtonWidth, kButtonHeight, window, ChildId(IDCANCEL), HINSTANCE(),
                 nullptr);
    Open() = OpenHelp{window, file, previous};
    ShowWindow(window, SW_SHOW);
    // The window itself takes the focus, not the button, so that Escape reaches HelpProc.
    SetFocus(window);
}

}  // namespace

// Adds to what the file already has, so several modules can list topics for one help file. A null
// file name or topic name is kept as an empty string.
void RegisterHelpTopics(const char* helpFile, std::span<const Topic> topics) {
    std::vector<ListedTopic>& listed = Registry()[helpFile ? helpFile : ""];
    for (const Topic& topic : topics) {
        ListedTopic entry{topic.context, topic.name ? topic.name : ""};
        // A program or module started again lists the same topics again.
        if (std::find(listed.begin(), listed.end(), entry) == listed.end()) listed.push_back(std::move(entry));
    }
}

// Needs no window. Context 12 listed as "Save" gives the lines "Help file: app.hlp", "Context: 12"
// and "Topic: Save".
std::string HelpWindowText(const char* helpFile, UINT command, ULONG_PTR data) {
    const std::string file = helpFile ? helpFile : "";
    std::string text = "Help file: " + file + "\n";
    switch (command) {
        case HELP_CONTEXT: {
            std::string names = TopicNames(file, data);
            text += "Context: " + std::to_string(data) + "\n";
            text += "Topic: " + (names.empty() ? std::string("(not listed by the program)") : names);
            break;
        }
        case HELP_CONTENTS: text += "Topic: Contents"; break;
        case HELP_HELPONHELP: text += "Topic: How to Use Help"; break;
        default: text += "Command: " + std::to_string(command); break;
    }
    return text;
}

HWND HelpWindow() { return IsWindow(Open().window) ? Open().window : HWND(); }

void Answer(HWND window, const char* helpFile, UINT command, ULONG_PTR data) {
    const std::string file = helpFile ? helpFile : "";
    if (command == HELP_QUIT) {
        // A quit for another help file leaves the window open; case is ignored, as in the
        // registry.
        if (HelpWindow() && strcasecmp(Open().file.c_str(), file.c_str()) == 0) Close();
        return;
    }
    if (command != HELP_CONTEXT && command != HELP_CONTENTS && command != HELP_HELPONHELP) return;
    // Without a live user no window is made; WinHelp has recorded the call before coming here.
    if (!queue::HasLiveUser()) return;
    Show(window, file, HelpWindowText(helpFile, command, data));
}

}  // namespace layer::help
