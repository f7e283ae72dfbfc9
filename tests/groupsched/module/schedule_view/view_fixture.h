// The schedule view under test on a real site: "Ann" (the user), "Bob" and "Cal" in the workgroup
// "Sales", and two resources, Ann's "Projector" and Bob's "Van". The view is a child of a stand-in
// module window that keeps the commands it gets; a stand-in host frame answers the current day.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/connect_state.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroups/member_list.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"
#include "groupsched/module/schedule_view/workgroup_list_box.h"
#include "host/module_contract.h"
#include "host_frame_stand_in.h"
#include "published_appointment.h"
#include "pump.h"
#include "site_users.h"

namespace viewtest {

inline constexpr LONG kToday = 46000;
inline constexpr int kViewWidth = 600;
inline constexpr int kViewHeight = 220;
inline constexpr int kColumnWidth = 8;
inline constexpr int kRowHeight = 16;
inline constexpr const char* kUser = "Ann";

// The module window: keeps the commands it is sent or posted.
class CModuleStandIn : public CWnd {
public:
    explicit CModuleStandIn(CWnd* frame) {
        Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 680, 380), frame, 0xE900);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(static_cast<UINT>(LOWORD(wParam)));
        return TRUE;
    }
    std::vector<UINT> commands;
};

class ViewTest : public testing::Test {
protected:
    void SetUp() override {
        WriteIntegerSetting(kMemberHashIterations, 1000);
        site_.AddUser("Bob");
        site_.AddUser("Cal");
        ann_ = &site_.AddUser(kUser);
        AddResource("Projector", kUser);
        AddResource("Van", "Bob");
        ann_->Activate();
        teamcal::SharedScheduleMetrics() = teamcal::ScheduleMetrics{kColumnWidth, kRowHeight, 0, 95};
        teamcal::SetModuleWindow(module_.m_hWnd);
        teamcal::SetHostHandles(frame_.m_hWnd, HWND(), static_cast<SHORT>(ann_->Database()));
    }
    void TearDown() override {
        DropView();
        teamcal::SetModuleWindow(HWND());
    }

    // The view in its rectangle of the module window; it reads NAME WIDTH now.
    void MakeView(int width = kViewWidth, int height = kViewHeight) {
        view_ = std::make_unique<CMemberScheduleView>();
        ASSERT_TRUE(view_->Create(&module_, 1003, CRect(0, 0, width, height)));
        testsupport::PumpMessages();
    }
    // The grid shows the day from its first quarter hour.
    void ScrollToStart() {
        view_->SendMessage(WM_HSCROLL, SB_LEFT, 0);
        ASSERT_EQ(teamcal::SharedScheduleMetrics().firstSlot, 0);
    }
    // A left click on the grid in the row at the slot (the grid at its first row and slot).
    void ClickCell(int row, int slot) {
        view_->Grid()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                                   MAKELPARAM(slot * kColumnWidth + kColumnWidth / 2, row * kRowHeight + kRowHeight / 2));
        view_->Grid()->SendMessage(WM_LBUTTONUP, 0,
                                   MAKELPARAM(slot * kColumnWidth + kColumnWidth / 2, row * kRowHeight + kRowHeight / 2));
    }
    // The workgroup listed and expanded with all members.
    void ListExpanded() {
        view_->AddWorkgroup(0, true);
        view_->ExpandWorkgroup(true, 0);
        view_->Entries()[0]->SetState(kWorkgroupExpanded, 0);
    }

    // Destroys the view's window and the object.
    void DropView() {
        if (view_ && view_->m_hWnd) view_->DestroyWindow();
        view_.reset();
    }

    void AddResource(const char* name, const char* owner) {
        WGMEMBER resource("", owner, "", "", "", kMemberResource);
        resource.SetName(name);
        SAVEWORKGROUPMEMBER(site_.Site().c_str(), &resource, nullptr, FALSE);
        CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
        list.ASSIGNMEMBERTOWORKGROUP(name, testsupport::kSiteWorkgroup);
    }

    // Gives the user his three access passwords ("" for none).
    void SetPasswords(const char* name, const char* viewOnly, const char* readOnly, const char* fullAccess) {
        const WGMEMBER old = site_.Member(name);
        WGMEMBER member("", name, viewOnly, readOnly, fullAccess, kMemberUser);
        ASSERT_TRUE(ProtectMemberPasswords(&member));
        ASSERT_TRUE(SAVEWORKGROUPMEMBER(site_.Site().c_str(), &member, &old, FALSE));
    }

    // A published appointment of the member's on the host's day.
    void Publish(const char* member, int start, int length, SHORT kind, LONG day = kToday, LONG hostId = 0,
                 LONG requestNumber = kNoRequestNumber) {
        ASSERT_TRUE(PublishSiteAppointment(member, "Meeting", day, start, length, kind, hostId, requestNumber));
    }

    // The names of the list's lines, in order, with each entry's state and access: "Bob 2/1".
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const CWorkgroupEntry* entry : view_->Entries())
            lines.push_back(std::string(entry->name) + " " + std::to_string(entry->state) + "/" +
                            std::to_string(entry->accessLevel));
        return lines;
    }

    CWorkgroupEntry* EntryNamed(const char* name) const {
        for (CWorkgroupEntry* entry : view_->Entries())
            if (std::string(entry->name) == name) return entry;
        return nullptr;
    }
    int IndexOf(const char* name) const {
        const WorkgroupEntries& entries = view_->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (std::string(entries[i]->name) == name) return static_cast<int>(i);
        return -1;
    }

    testsupport::SharedSite site_;
    testsupport::SiteUser* ann_ = nullptr;
    CHostFrameStandIn frame_{CRect(10, 10, 710, 410), kToday};
    CModuleStandIn module_{&frame_};
    std::unique_ptr<CMemberScheduleView> view_;
};

}  // namespace viewtest
