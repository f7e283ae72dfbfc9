// The grid under test, in a small stand-in of its surroundings: a host frame that keeps the
// status texts it is sent, a module window that keeps its commands, and the schedule view with a
// plain list box as its workgroup list (child 1001) and the grid beside it. Entries are made by
// hand, each with its appointments.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"
#include "host/kvapi.h"
#include "host/kvhost.h"
#include "host/module_contract.h"
#include "host_frame_stand_in.h"
#include "pump.h"
#include "scratch_directory.h"
#include "win/gdi_log.h"
#include "win/gdi_screen.h"
#include "win/input.h"

namespace gridtest {

// The host's colours of the five appointment kinds (the third also hatches requested entries).
inline constexpr COLORREF kKindColours[KVAPI_COLOUR_COUNT] = {
    RGB(0, 128, 255), RGB(255, 64, 64), RGB(0, 160, 0), RGB(255, 200, 0), RGB(160, 0, 160),
    RGB(1, 1, 1),     RGB(2, 2, 2),     RGB(3, 3, 3)};
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kHourLine = RGB(127, 127, 127);

// Where the frame sits on the screen, and the view's parts in the frame.
inline constexpr int kFrameX = 20;
inline constexpr int kFrameY = 30;
inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 300;
inline constexpr int kListWidth = 100;
inline constexpr int kGridLeft = kListWidth + 5;
inline constexpr int kRowHeight = 16;
inline constexpr int kColumnWidth = 8;
// The grid shows this many whole rows.
inline constexpr int kVisibleRows = 10;
inline constexpr const char* kUser = "Ann";

// A plain child window that keeps the commands it is sent.
class CCommandWnd : public CWnd {
public:
    CCommandWnd(CWnd* parent, UINT id, const RECT& rect) {
        Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, rect, parent, id);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(wParam);
        return TRUE;
    }
    std::vector<WPARAM> commands;
};

// A shown appointment of the loaded day.
struct Appt {
    int start;
    int length;
    SHORT kind = kGroupAppointmentKind;
    const char* description = "Meeting";
    SHORT requested = 0;
    BYTE hiddenByte = 0;
};

// One entry of the view with its appointments.
struct Row {
    const char* name;
    SHORT kind = kEntryUser;
    SHORT state = kMemberConnected;
    SHORT access = 2;
    std::vector<Appt> appointments = {};
};

class GridTest : public testing::Test {
protected:
    void SetUp() override {
        home_ = testsupport::MakeScratchDirectory("grid");
        teamcal::SetHostSettingsFile((home_ / "TORVEX.INI").string());
        SaveLoginName(0, kUser);
        kvhost_set_colour_table(kKindColours);
        metrics() = teamcal::ScheduleMetrics{kColumnWidth, kRowHeight, 0, 95};
        teamcal::SetModuleWindow(module.m_hWnd);
        teamcal::SetHostHandles(frame.m_hWnd, HWND(), 0);
    }
    void TearDown() override {
        if (grid.m_hWnd) grid.DestroyWindow();
        for (CWorkgroupEntry* entry : entries) delete entry;
        entries.clear();
        teamcal::SetModuleWindow(HWND());
        teamcal::SetHostHandles(HWND(), HWND(), 0);
        kvhost_set_colour_table(nullptr);
        std::filesystem::remove_all(home_);
    }

    static teamcal::ScheduleMetrics& metrics() { return teamcal::SharedScheduleMetrics(); }

    // The entries, one list line each, and the grid over them.
    void Make(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            auto* entry = new CWorkgroupEntry(0, row.name, row.kind == kEntryWorkgroup ? nullptr : row.name, row.kind);
            entry->state = row.state;
            entry->accessLevel = row.access;
            SetAppointments(*entry, row.appointments);
            entries.push_back(entry);
            list.AddString(row.name);
        }
        list.SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(kRowHeight, 0));
        const int rowHeight = static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT));
        ASSERT_EQ(rowHeight, kRowHeight);
        ASSERT_TRUE(grid.Create(&view, CRect(kGridLeft, 0, kFrameWidth, kVisibleRows * kRowHeight), rowHeight,
                                &entries));
        grid.UpdateScrollRange();
        testsupport::PumpMessages();
    }

    // Replaces the entry's appointments.
    static void SetAppointments(CWorkgroupEntry& entry, const std::vector<Appt>& appointments) {
        entry.ClearAppointments();
        for (const Appt& a : appointments) {
            auto* appointment = new WGAPPOINTMENT;
            SetField(appointment->member, entry.name);
            SetField(appointment->description, a.description);
            appointment->startSlot = static_cast<SHORT>(a.start);
            appointment->length = static_cast<SHORT>(a.length);
            appointment->kind = a.kind;
            appointment->requested = a.requested;
            appointment->carried88 = a.hiddenByte;
            entry.appointments.push_back(appointment);
        }
    }

    // Repaints the whole grid now.
    void Repaint() {
        grid.Invalidate(TRUE);
        grid.UpdateWindow();
        testsupport::PumpMessages();
    }

    // A pixel of the grid's client area as it shows.
    COLORREF Pixel(int x, int y) const {
        CRect window;
        grid.GetWindowRect(&window);
        CPoint origin(0, 0);
        grid.ClientToScreen(&origin);
        const layer::Picture picture = layer::WindowPicture(grid.m_hWnd);
        return picture.At(origin.x - window.left + x, origin.y - window.top + y);
    }

    // The middle of a slot's column in a row, in the grid's client coordinates.
    static CPoint CellPoint(int row, int slot, int topRow = 0) {
        return CPoint((slot - metrics().firstSlot) * kColumnWidth + kColumnWidth / 2,
                      (row - topRow) * kRowHeight + kRowHeight / 2);
    }
    POINT OnScreen(CPoint client) const { return layer::input::ClientPointOnScreen(grid.m_hWnd, client); }

    // The rectangles the grid drew since the log was cleared.
    std::vector<CRect> DrawnRectangles() const {
        std::vector<CRect> drawn;
        for (const layer::DrawingRecord& record : layer::DrawingLog(grid.m_hWnd))
            if (record.call == "Rectangle" && record.args.size() == 4)
                drawn.emplace_back(record.args[0], record.args[1], record.args[2], record.args[3]);
        return drawn;
    }

    std::filesystem::path home_;
    CHostFrameStandIn frame{CRect(kFrameX, kFrameY, kFrameX + kFrameWidth, kFrameY + kFrameHeight), 0};
    CCommandWnd module{&frame, 0xE900, CRect(0, 0, kFrameWidth, kFrameHeight)};
    CCommandWnd view{&module, 1003, CRect(0, 0, kFrameWidth, kVisibleRows * kRowHeight)};
    CListBox list;
    CScheduleGrid grid;
    WorkgroupEntries entries;

    // Made after the view: the list's creation needs its parent.
    struct ListMaker {
        ListMaker(CListBox& list, CWnd& view) {
            list.Create(WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                        CRect(0, 0, kListWidth, kVisibleRows * kRowHeight), &view, 1001);
        }
    } listMaker{list, view};
};

}  // namespace gridtest
