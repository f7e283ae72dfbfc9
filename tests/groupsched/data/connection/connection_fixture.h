// For the site connection tests: a user's settings, local directory and host database, sites in
// a temporary directory with members and workgroups, a connection view that records what it is
// asked, and small looks at dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/connection/connection_view.h"
#include "groupsched/data/connection/site_connection.h"
#include "groupsched/data/connection/workgroup_login.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/settings/group_schedule_section.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/site/site_status.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroups/member_list.h"
#include "host/kvhost.h"
#include "host/module_contract.h"
#include "module_window.h"
#include "script_checks.h"
#include "site_directory.h"
#include "win/files.h"
#include "win/paths.h"
#include "win/recorder.h"
#include "win/scripted_user.h"
#include "win/windows.h"
#include "window_texts.h"

namespace testsupport {

namespace script = layer::script;

// Records each request as a line: "remove N", "add N online|offline", "reload outbox",
// "view all N".
class RecordingConnectionView : public teamcal::ConnectionView {
public:
    int viewAll = 1;
    std::vector<std::string> calls;

    int ViewAllMembers() const override { return viewAll; }
    void SetViewAllMembers(int value) override {
        viewAll = value;
        calls.push_back("view all " + std::to_string(value));
    }
    void AddWorkgroupEntry(int index, bool online) override {
        calls.push_back("add " + std::to_string(index) + (online ? " online" : " offline"));
    }
    void RemoveWorkgroupEntries(int index) override { calls.push_back("remove " + std::to_string(index)); }
    void ReloadOutbox() override { calls.push_back("reload outbox"); }
};

inline std::string Setting(const char* key) {
    char value[512] = {};
    ReadTextSetting(key, "<none>", value, sizeof value);
    return value;
}

inline bool IsReadOnly(HWND dialog, int id) {
    return (static_cast<DWORD>(GetWindowLong(GetDlgItem(dialog, id), GWL_STYLE)) & ES_READONLY) != 0;
}

inline bool HasFocus(HWND dialog, int id) { return GetFocus() == GetDlgItem(dialog, id); }

// The texts of the boxes shown so far, in order.
inline std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const layer::RecordedEvent& e : layer::RecordedOf("box")) texts.push_back(e.text);
    return texts;
}

// A box showing the text, answered with OK.
inline script::Expectation& ExpectBoxOk(const char* text) { return script::ExpectBox(text).Then(script::Answer(IDOK)); }

// The log-in dialog filled in and confirmed; an empty name leaves the name field as it is.
inline script::Expectation& ExpectLogin(const std::string& name, const std::string& password, bool save = true) {
    script::Expectation& login = script::ExpectDialog(IDD_LOGIN);
    if (!name.empty()) login.Type(IDC_LOGIN_NAME, name);
    login.Type(IDC_LOGIN_PASSWORD, password);
    if (!save) login.Click(IDC_LOGIN_SAVE_PASSWORD);
    return login.Click(IDOK);
}

class ConnectionTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = home_.Root();
        std::filesystem::create_directories(root_ / "host");
        db_ = kvhost_open_database((root_ / "host").string().c_str());
        SetHostNotesDatabase(db_);
        kvhost_set_user_directory((root_ / "local").string().c_str());
        WriteIntegerSetting(kMemberHashIterations, 10);
        teamcal::RegisterConnectionView(&view_);
    }
    void TearDown() override {
        teamcal::RegisterConnectionView(nullptr);
        teamcal::SetModuleWindow(HWND());
        SetHostNotesDatabase(0);
        kvhost_close_database(db_);
    }

    // A directory of the temporary tree, made when missing; its path without a separator.
    std::string Directory(const std::string& name) const {
        std::filesystem::create_directories(root_ / name);
        return (root_ / name).string();
    }
    // A site in the directory with the administrator password and one user per name and password.
    std::string MakeSite(const std::string& name, const std::vector<std::pair<const char*, const char*>>& users) {
        std::string site = Directory(name) + "/";
        EXPECT_TRUE(SAVEWORKGROUPPASSWORD("admin", site.c_str()));
        for (const auto& [user, password] : users) SaveUser(site, user, password);
        return site;
    }
    static void SaveUser(const std::string& site, const char* name, const char* password) {
        WGMEMBER member("", name, "", "", "", kMemberUser);
        std::snprintf(member.loginPassword, sizeof member.loginPassword, "%s", password);
        SAVEWORKGROUPMEMBER(site.c_str(), &member, nullptr, FALSE);
    }
    static void Assign(const std::string& site, const char* member, std::vector<const char*> workgroups) {
        CWGMEMBERLIST list(site.c_str(), TRUE);
        for (const char* workgroup : workgroups) {
            list.ADDWORKGROUPNAME(workgroup);
            list.ASSIGNMEMBERTOWORKGROUP(member, workgroup);
        }
    }
    // The configured workgroup names, in index order.
    static std::vector<std::string> Workgroups() {
        std::vector<std::string> names;
        for (int index = 0; index < GetWorkgroupCount(); ++index) {
            char name[64] = {};
            GetWorkgroupSetting(index, nullptr, 0, name, sizeof name);
            names.push_back(name);
        }
        return names;
    }
    // The host database's outbox and booking list files.
    std::filesystem::path LocalFile(const char* name) const { return root_ / "host" / name; }
    void MakeLocalLists() const {
        for (const char* name : kLocalLists) std::ofstream(LocalFile(name)) << "x";
    }
    int LocalListsLeft() const {
        int left = 0;
        for (const char* name : kLocalLists) left += std::filesystem::exists(LocalFile(name)) ? 1 : 0;
        return left;
    }
    HWND MakeModuleWindow() {
        window_ = testsupport::MakeModuleWindow();
        return window_;
    }
    CWnd* ModuleWindowObject() const { return CWnd::FromHandle(window_); }
    bool NetworkUpdatePosted() const {
        MSG msg{};
        return PeekMessage(&msg, window_, UM_NETWORKUPDATE, UM_NETWORKUPDATE, PM_REMOVE) != FALSE;
    }

    static constexpr const char* kLocalLists[] = {"wgreqlst.k1", "wgreqlst.fil", "wgremote.k1",
                                                  "wgremote.fil", "wgresapt.k1", "wgresapt.fil"};

    SiteDirectory home_;
    std::filesystem::path root_;
    WORD db_ = 0;
    HWND window_;
    RecordingConnectionView view_;
};

}  // namespace testsupport
