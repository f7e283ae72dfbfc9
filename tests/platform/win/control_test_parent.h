// For the control tests: a visible top-level window at the screen's origin whose procedure records
// what its controls tell it (WM_COMMAND, WM_HSCROLL, WM_VSCROLL) exactly as the messages came.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "pump.h"
#include "win/controls.h"
#include "win/windows.h"

struct Notice {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    friend bool operator==(const Notice&, const Notice&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notice& n) {
    return out << "{msg 0x" << std::hex << n.message << " wParam 0x" << n.wParam << " lParam 0x" << n.lParam
               << std::dec << "}";
}

// A notification as the system packs it: id in wParam, MAKELPARAM(control, code) in lParam.
inline Notice Command(HWND control, WORD code) {
    return Notice{WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELPARAM(HandleWord(control), code)};
}

// A scroll request: the code in wParam, MAKELPARAM(position, bar) in lParam.
inline Notice Scroll(UINT message, WPARAM code, int pos, HWND bar) {
    return Notice{message, code, MAKELPARAM(static_cast<WORD>(pos), HandleWord(bar))};
}

inline std::vector<Notice>& Notices() {
    static std::vector<Notice> notices;
    return notices;
}

inline LRESULT CALLBACK RecordingParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL) {
        Notices().push_back(Notice{message, wParam, lParam});
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ControlTest : public testing::Test {
protected:
    void SetUp() override {
        Notices().clear();
        WNDCLASS wc;
        wc.lpszClassName = "RecordingParent";
        wc.lpfnWndProc = RecordingParentProc;
        ASSERT_NE(RegisterClass(&wc), 0);
        parent_ = CreateWindow("RecordingParent", "parent", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, NULL, NULL, NULL,
                               nullptr);
        ASSERT_TRUE(parent_);
    }

    // A visible child control; it comes after the ones made before it, as in a dialog.
    HWND Make(LPCSTR className, LPCSTR text, DWORD style, RECT r, WORD id) {
        HWND hwnd = CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, parent_, ChildId(id), NULL, nullptr);
        EXPECT_TRUE(hwnd) << className;
        return hwnd;
    }

    // The person clicks the middle of a window, and the program's loop runs.
    static void ClickOn(HWND hwnd) {
        layer::input::Click(layer::input::CentreOf(hwnd));
        testsupport::PumpMessages();
    }

    // The codes of the WM_COMMAND notifications received, in order.
    static std::vector<WORD> CommandCodes() {
        std::vector<WORD> codes;
        for (const Notice& n : Notices())
            if (n.message == WM_COMMAND) codes.push_back(HIWORD(n.lParam));
        return codes;
    }

    HWND parent_;
};
