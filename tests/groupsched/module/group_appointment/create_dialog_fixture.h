// For the Create Group Appointment tests: a site where Ann organises and Bob, Carol and Dave are
// her colleagues in "Sales" (Bob has given her full access), the host frame answering its day,
// the module window, and the schedule view's workgroup list with Bob's connected line. Readers of
// the dialog's lists.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/create_group_appt_dlg.h"
#include "groupsched/module/schedule_view/workgroup_list_box.h"
#include "host/kvproc.h"
#include "host_frame_stand_in.h"
#include "process_request_fixture.h"
#include "script_checks.h"
#include "win/recorder.h"
#include "win/scripted_user.h"

namespace testsupport {

namespace script = layer::script;

inline const LONG kReviewDay = kvproc_date_text_to_day("03/14/2025");

inline std::vector<std::string> ListTexts(HWND dialog, int id) {
    std::vector<std::string> texts;
    const auto count = SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0);
    for (LRESULT line = 0; line < count; ++line) {
        char text[128] = {};
        SendDlgItemMessage(dialog, id, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

inline std::vector<std::string> ComboTexts(HWND dialog, int id) {
    std::vector<std::string> texts;
    const auto count = SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0);
    for (LRESULT item = 0; item < count; ++item) {
        char text[128] = {};
        SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

inline std::string DialogItemText(HWND dialog, int id) {
    char text[512] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

inline bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

class CreateDialogSite : public testing::Test {
protected:
    void SetUp() override {
        bob_ = &site_.AddUser("Bob");
        bob_->SetFullAccessPassword("secret");
        carol_ = &site_.AddUser("Carol");
        site_.AddUser("Dave");
        ann_ = &site_.AddUser("Ann");
        ann_->ConnectWithFullAccess("Bob", "secret");
        teamcal::SetHostHandles(frame_.m_hWnd, HWND(), 0);
        moduleWindow_ = MakeModuleWindow();
        entries_.push_back(new CWorkgroupEntry(0, kSiteWorkgroup, nullptr, kEntryWorkgroup));
        entries_.push_back(new CWorkgroupEntry(0, "Bob", "Bob", kEntryUser));
        entries_.back()->accessLevel = kAccessFull;
        layer::ClearRecording();
    }
    void TearDown() override {
        for (CWorkgroupEntry* entry : entries_) delete entry;
        teamcal::SetModuleWindow(HWND());
        DestroyWindow(moduleWindow_);
        teamcal::SetHostHandles(HWND(), HWND(), 0);
    }

    // Runs the dialog over the workgroup list as the module window does; its result.
    int RunDialog() {
        CCreateGroupApptDlg dialog(&list_);
        return dialog.DoModal();
    }

    const std::string& Site() const { return site_.Site(); }

    SharedSite site_;
    SiteUser* ann_ = nullptr;
    SiteUser* bob_ = nullptr;
    SiteUser* carol_ = nullptr;
    CHostFrameStandIn frame_{CRect(0, 0, 800, 600), kReviewDay};
    HWND moduleWindow_;
    WorkgroupEntries entries_;
    CWorkgroupListBox list_{&entries_};
};

}  // namespace testsupport
