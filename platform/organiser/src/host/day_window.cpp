/*
 * Shows the host's appointments for today in a popup window and lets the mouse drag one out to
 * another window. The window's state hangs on it as a property, set by ShowDayWindow after
 * creation and deleted when the window is destroyed. A drag runs through Press, Move and Release,
 * and the presence of the dragged record is what marks it as under way. Records are not cached:
 * painting and pressing each read the database again, so callers use RefreshDayWindow to bring the
 * picture up to date.
 */
#include "day_window.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/kvhost.h"
#include "host_days.h"
#include "host_drag.h"
#include "host_window_class.h"
#include "organiser_host.h"
#include "win/windows.h"

namespace corvan {
namespace {

constexpr char kDayWindowClass[] = "CorvanDayWindow";
constexpr char kStateProperty[] = "CorvanDayState";
constexpr int kMostRows = 96;  // a day has 96 quarter hours
constexpr int kWidth = 220;
constexpr int kHeight = 200;

struct DayWindowState {
    // Not owned; the host must outlive the window, since painting and dragging go through this
    // pointer.
    OrganiserHost* host = nullptr;
    std::unique_ptr<DraggedRecord> dragged;  // the record taken up, while the button is held
    std::string draggedText;
};

// Null before ShowDayWindow has set the property and again once WM_NCDESTROY has removed it.
DayWindowState* StateOf(HWND window) { return reinterpret_cast<DayWindowState*>(GetProp(window, kStateProperty)); }

std::vector<TAGAPPOINTSTRUCT> DayRecords(const OrganiserHost& host) {
    std::vector<TAGAPPOINTSTRUCT> records(kMostRows);
    // The buffer has room for a full day and is then cut to the number of records actually filled
    // in.
    const int count = kvhost_day_appointments(host.database(), kvhost_today(), records.data(), kMostRows);
    records.resize(static_cast<std::size_t>(count));
    return records;
}

std::string Description(const TAGAPPOINTSTRUCT& record) {
    // The length is bounded by the field, so a description that fills it without a NUL is not read
    // past its end.
    return std::string(record.description, strnlen(record.description, sizeof record.description));
}

// "10:00  1:00  Review": the start, the length and the description.
std::string RowText(const TAGAPPOINTSTRUCT& record) {
    const int length = record.length * 15;
    char times[32];
    // Slots and lengths count quarter hours: startSlot 41 and length 6 give 41 / 4 = 10, 41 % 4 *
    // 15 = 15 and 90 minutes, shown as "10:15  1:30".
    std::snprintf(times, sizeof times, "%02d:%02d  %d:%02d  ", record.startSlot / 4, record.startSlot % 4 * 15,
                  length / 60, length % 60);
    return times + Description(record);
}

void Paint(HWND window, const DayWindowState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    SetBkMode(dc, TRANSPARENT);
    const std::string heading = DayCaption(kvhost_today());
    TextOut(dc, 4, 2, heading.c_str(), static_cast<int>(heading.size()));
    int y = kDayWindowRowHeight;
    const std::vector<TAGAPPOINTSTRUCT> records = DayRecords(*state.host);
    if (records.empty()) TextOut(dc, 4, y + 2, "(no appointments)", 17);
    for (const TAGAPPOINTSTRUCT& record : records) {
        const std::string text = RowText(record);
        TextOut(dc, 4, y + 2, text.c_str(), static_cast<int>(text.size()));
        y += kDayWindowRowHeight;
    }
    EndPaint(window, &ps);
}

POINT ScreenPoint(HWND window, LPARAM lParam) {
    // The casts to short keep the sign: while the mouse is captured, a point left of or above the
    // window has negative coordinates.
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(window, &point);
    return point;
}

// A press on an appointment's row takes it up and holds the mouse for the drag.
void Press(HWND window, DayWindowState& state, LPARAM lParam) {
    // Row 0 lies below the heading. With rows 18 high, y = 40 gives 40 / 18 - 1 = 1, the second
    // appointment, while a press on the heading gives -1 and is ignored.
    const int row = static_cast<short>(HIWORD(lParam)) / kDayWindowRowHeight - 1;
    const std::vector<TAGAPPOINTSTRUCT> records = DayRecords(*state.host);
    if (row < 0 || row >= static_cast<int>(records.size())) return;
    const TAGAPPOINTSTRUCT& record = records[static_cast<std::size_t>(row)];
    state.dragged = std::make_unique<DraggedRecord>(KVDRAG_APPOINTMENT_FORMAT, &record, sizeof record);
    state.draggedText = Description(record);
    // With the capture, moves and the release reach this window even when the pointer is over
    // another one.
    SetCapture(window);
}

// Over a window that takes the record the cursor is the cross; elsewhere the arrow.
void Move(HWND window, DayWindowState& state, LPARAM lParam) {
    if (!state.dragged) return;
    SetCursor(LoadCursor(nullptr, state.dragged->TakenAt(ScreenPoint(window, lParam)) ? IDC_CROSS : IDC_ARROW));
}

void Release(HWND window, DayWindowState& state, LPARAM lParam) {
    if (!state.dragged) return;
    // Taken out of the state before anything else, so messages handled during the drop find no
    // drag under way. The record is freed on return.
    const std::unique_ptr<DraggedRecord> dragged = std::move(state.dragged);
    ReleaseCapture();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    const DragResult result = dragged->DropAt(ScreenPoint(window, lParam));
    state.host->SetStatusText(state.draggedText + ": " + DragResultText(result));
}

LRESULT CALLBACK DayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DayWindowState* state = StateOf(window);
    // Messages sent while CreateWindow is still running arrive before the state exists and get
    // default handling.
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
        case WM_PAINT: Paint(window, *state); return 0;
        case WM_LBUTTONDOWN: Press(window, *state, lParam); return 0;
        case WM_MOUSEMOVE: Move(window, *state, lParam); return 0;
        case WM_LBUTTONUP: Release(window, *state, lParam); return 0;
        case WM_SETCURSOR:
            if (state->dragged) return TRUE;  // the drag's cursor stays while the button is held
            break;
        case WM_NCDESTROY:
            // The property goes before the state is deleted, so a later lookup yields null and not
            // a dangling pointer.
            RemoveProp(window, kStateProperty);
            delete state;
            break;
        default: break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

// There is one day window at a time. The host is used only when the window is made; a later call
// shows the existing one with the host it already has.
HWND ShowDayWindow(OrganiserHost& host) {
    HWND window = DayWindow();
    if (!window) {
        RegisterHostWindowClass(kDayWindowClass, DayWindowProc);
        RECT frame;
        // With a width of 220, a frame ending at 800 gets the window beside it on a screen 1024
        // wide, as 1020 fits; one ending at 900 puts it at the left edge.
        GetWindowRect(host.frame(), &frame);
        // Beside the frame where the screen has room, so that it covers no module window.
        const int x = frame.right + kWidth <= GetSystemMetrics(SM_CXSCREEN) ? frame.right : 0;
        window = CreateWindow(kDayWindowClass, kDayWindowCaption, WS_POPUP | WS_CAPTION | WS_BORDER, x, frame.top, kWidth,
                              kHeight, host.frame(), HMENU(), GetModuleHandle(nullptr), nullptr);
        if (!window) return window;
        // Attached before ShowWindow, so that the first paint finds its state.
        SetProp(window, kStateProperty, reinterpret_cast<LONG_PTR>(new DayWindowState{&host, nullptr, ""}));
    }
    ShowWindow(window, SW_SHOW);
    RefreshDayWindow();
    return window;
}

// Searched by class name at each call, so no stored handle can go stale after the window is
// destroyed.
HWND DayWindow() { return FindWindow(kDayWindowClass, nullptr); }

void RefreshDayWindow() {
    // The background must be erased too, because Paint draws its text transparently and old rows
    // would show through.
    if (HWND window = DayWindow()) InvalidateRect(window, nullptr, TRUE);
}

}  // namespace corvan
