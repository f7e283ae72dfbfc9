// "KVTimeBlocksClass1993": a value between a minimum and a maximum, kept in the window's bytes and
// shown as the text of a read-only edit.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "control_classes.h"
#include "edit_base.h"
#include "host/host_controls.h"

namespace host_controls {
namespace {

constexpr int kMinimum = 0;
constexpr int kMaximum = 2;
constexpr int kValue = 4;
constexpr int kCountMode = 6;
constexpr int kMinutesPerBlock = 15;

int Word(HWND hwnd, int offset) { return GetWindowWord(hwnd, offset); }
void SetWord(HWND hwnd, int offset, int value) { SetWindowWord(hwnd, offset, static_cast<WORD>(value)); }

void ShowValue(HWND hwnd) {
    const int value = Word(hwnd, kValue);
    char text[16];
    if (Word(hwnd, kCountMode)) std::snprintf(text, sizeof text, "%d", value);
    else std::snprintf(text, sizeof text, "%d:%02d", value * kMinutesPerBlock / 60, value * kMinutesPerBlock % 60);
    char shown[sizeof text] = {};
    CallEdit(hwnd, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown));
    // The edit tells the parent of every change of its text (EN_UPDATE, EN_CHANGE).
    if (std::strcmp(text, shown) != 0) CallEdit(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void SetValue(HWND hwnd, int value) {
    SetWord(hwnd, kValue, std::clamp(value, Word(hwnd, kMinimum), Word(hwnd, kMaximum)));
    ShowValue(hwnd);
}

// The new end of the range moves the other end when they would cross.
void SetRangeEnd(HWND hwnd, int end, WPARAM wParam) {
    const int bound = static_cast<WORD>(wParam);
    SetWord(hwnd, end, bound);
    if (end == kMinimum && Word(hwnd, kMaximum) < bound) SetWord(hwnd, kMaximum, bound);
    if (end == kMaximum && Word(hwnd, kMinimum) > bound) SetWord(hwnd, kMinimum, bound);
    SetValue(hwnd, Word(hwnd, kValue));
}

LRESULT Step(HWND hwnd, WPARAM key) {
    SetValue(hwnd, Word(hwnd, kValue) + (key == VK_UP ? 1 : -1));
    return 0;
}

LRESULT Create(HWND hwnd, LPARAM createStruct) {
    LRESULT created = CreateAsEdit(hwnd, ES_READONLY, createStruct);
    SetWord(hwnd, kMinimum, 1);
    SetWord(hwnd, kMaximum, 96);
    SetValue(hwnd, 1);
    return created;
}

}  // namespace

LRESULT CALLBACK DurationControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: return Create(hwnd, lParam);
        case DURM_SETMINIMUM: SetRangeEnd(hwnd, kMinimum, wParam); return 0;
        case DURM_SETMAXIMUM: SetRangeEnd(hwnd, kMaximum, wParam); return 0;
        case DURM_SETVALUE: SetValue(hwnd, static_cast<WORD>(wParam)); return 0;
        case DURM_SETCOUNTMODE: SetWord(hwnd, kCountMode, wParam != 0); ShowValue(hwnd); return 0;
        case DURM_GETVALUE: return Word(hwnd, kValue);
        case WM_SETTEXT: return FALSE;  // the text always shows the value
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_DOWN) return Step(hwnd, wParam);
            return CallEdit(hwnd, message, wParam, lParam);
        default: return CallEdit(hwnd, message, wParam, lParam);
    }
}

}  // namespace host_controls
