// Several users of one site for the request tests: each has his own host database, settings file
// and local directory, and is made the process's current user with Activate(). One process can
// play them in turn, or each can live in a forked process of its own.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroup.h"
#include "groupsched/requests/request_tag.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "host/kvhost.h"
#include "scratch_directory.h"

namespace testsupport {

inline constexpr const char* kSiteWorkgroup = "Sales";

class SiteUser {
public:
    SiteUser(const std::filesystem::path& home, std::string site, std::string name)
        : home_(home), site_(std::move(site)), name_(std::move(name)) {
        std::filesystem::create_directories(home_ / "host");
        std::filesystem::create_directories(home_ / "local");
    }
    ~SiteUser() { kvhost_close_database(db_); }
    SiteUser(const SiteUser&) = delete;
    SiteUser& operator=(const SiteUser&) = delete;

    const std::string& Name() const { return name_; }
    WORD Database() const { return db_; }

    // Makes this user the one the module works for: his settings, local directory and host
    // database, logged in, with the schedule keys of the connections he made.
    void Activate() {
        teamcal::SetHostSettingsFile((home_ / "TORVEX.INI").string());
        teamcal::SetLocalDirectory((home_ / "local").string());
        teamcal::SetLoggedIn(true);
        kvhost_close_database(db_);
        db_ = kvhost_open_database((home_ / "host").string().c_str());
        SetHostNotesDatabase(db_);
        kvhost_set_user_directory((home_ / "local").string().c_str());
        SetSitePath(site_.c_str());
        SaveLoginName(0, name_.c_str());
        if (GetWorkgroupCount() == 0) AppendWorkgroupName(kSiteWorkgroup);
        teamcal::ForgetScheduleKeys();
        for (const auto& [member, password] : connections_) teamcal::RememberScheduleKey(member, password);
    }

    // Sets his own full-access password (CODE3); activates him.
    void SetFullAccessPassword(const char* password) {
        Activate();
        SaveAccessPasswords("", "", password, TRUE);
    }
    // He connected to the member's schedule with that full-access password; activates him.
    void ConnectWithFullAccess(const std::string& member, const std::string& password) {
        connections_[member] = password;
        Activate();
        WriteConnectState(0, member.c_str(), 2, kAccessFull);
    }

    // A later session: the passwords he typed are no longer in memory; what his settings keep
    // stays.
    void StartLaterSession() { connections_.clear(); }
    // His key for the member is gone from memory and settings, while his stored connection state
    // still says full access; activates him.
    void LoseScheduleKey(const std::string& member) {
        connections_.erase(member);
        Activate();
        teamcal::ForgetScheduleKey(member);
    }

    // His live host appointments (activate him first).
    std::vector<TAGAPPOINTSTRUCT> HostAppointments() const {
        std::vector<TAGAPPOINTSTRUCT> live;
        WORD handle = access_open_data_file(db_, "appoint fil", sizeof(TAGAPPOINTSTRUCT));
        if (handle == 0) return live;
        for (LONG number = 1; number < access_record_count(handle); ++number) {
            TAGAPPOINTSTRUCT record{};
            if (access_read_record(handle, number, &record) == ACCESS_OK && record.state == 0) live.push_back(record);
        }
        access_close_data_file(handle);
        return live;
    }
    // The text of a host note (activate him first).
    std::string HostNote(LONG noteId) const {
        LONG length = 0;
        HGLOBAL block = kvapi_load_note(db_, kvhost_notes_file(db_), noteId, &length);
        if (!block) return {};
        std::string text(static_cast<const char*>(GlobalLock(block)), static_cast<std::size_t>(length));
        GlobalUnlock(block);
        GlobalFree(block);
        while (!text.empty() && text.back() == '\0') text.pop_back();
        return text;
    }

private:
    std::filesystem::path home_;
    std::string site_;
    std::string name_;
    WORD db_ = 0;
    std::map<std::string, std::string> connections_;
};

// A fresh site with its users, each a member of the workgroup "Sales".
class SharedSite {
public:
    SharedSite() {
        root_ = MakeScratchDirectory("groupsched-users");
        std::filesystem::create_directory(root_ / "site");
        site_ = (root_ / "site").string() + "/";
        std::ofstream(site_ + "WGSTATUS.FIL") << "[WORKGROUP]\n";
    }
    ~SharedSite() {
        users_.clear();
        std::filesystem::remove_all(root_);
    }
    SharedSite(const SharedSite&) = delete;
    SharedSite& operator=(const SharedSite&) = delete;

    const std::string& Site() const { return site_; }

    // A new user, his member record and his membership of the workgroup; he is left active.
    SiteUser& AddUser(const std::string& name) {
        users_.push_back(std::make_unique<SiteUser>(root_ / "users" / name, site_, name));
        SiteUser& user = *users_.back();
        user.Activate();
        WGMEMBER member("", name.c_str(), "", "", "", kMemberUser);
        SAVEWORKGROUPMEMBER(site_.c_str(), &member, nullptr, FALSE);
        CWGMEMBERLIST list(site_.c_str(), TRUE);
        list.ADDWORKGROUPNAME(kSiteWorkgroup);
        list.ASSIGNMEMBERTOWORKGROUP(name.c_str(), kSiteWorkgroup);
        return user;
    }

    // The member's record as the site holds it.
    WGMEMBER Member(const std::string& name) const {
        WGMEMBER member;
        GETWORKGROUPMEMBER(site_.c_str(), name.c_str(), &member);
        return member;
    }

private:
    std::filesystem::path root_;
    std::string site_;
    std::vector<std::unique_ptr<SiteUser>> users_;
};

}  // namespace testsupport
