// Remote invitees' mail for TEAMCAL's tests: Microsoft Mail's post office of the test's own with
// the organiser Ann and the remote users Carol Cole, Carla Cruz and Dana Dunn, cc:Mail's with Ann
// and Vera Vance on its public list, Ann logged on to EMAIL (the library the test program links)
// as the module does at OPENMODULE, and readers of what reached a mailbox.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "groupsched/requests/meeting_logon_flag.h"
#include "host/kvhost.h"
#include "mail/address_lists.h"
#include "mail/post_office.h"
#include "mailsvc/email.h"
#include "scratch_directory.h"

namespace testsupport {

struct RemoteMailUser {
    const char* mailbox;
    const char* displayName;
    const char* password;
};
inline constexpr RemoteMailUser kAnnMail{"ann", "Ann Lee", "ann-Pass1"};
inline constexpr RemoteMailUser kCarolMail{"carol", "Carol Cole", "carol-Pass2"};
inline constexpr RemoteMailUser kCarlaMail{"carla", "Carla Cruz", "carla-Pass3"};
inline constexpr RemoteMailUser kDanaMail{"dana", "Dana Dunn", "dana-Pass4"};
// cc:Mail's users.
inline constexpr RemoteMailUser kAnnCcMail{"ann", "Ann Lee", "ann-Vim5"};
inline constexpr RemoteMailUser kVeraCcMail{"vera", "Vera Vance", "vera-Vim6"};

class RemoteMail {
public:
    RemoteMail() {
        std::filesystem::create_directory(root() / "email");
        setenv("CORVAN_MAPI_POSTOFFICE", (root() / "po").c_str(), 1);
        setenv("CORVAN_VIM_POSTOFFICE", (root() / "vim-po").c_str(), 1);
        for (const RemoteMailUser& user : {kAnnMail, kCarolMail, kCarlaMail, kDanaMail}) {
            EXPECT_EQ(office_.AddUser(user.mailbox, user.displayName, user.password), mail::Status::ok);
        }
        for (const RemoteMailUser& user : {kAnnCcMail, kVeraCcMail}) {
            EXPECT_EQ(ccMailOffice_.AddUser(user.mailbox, user.displayName, user.password), mail::Status::ok);
            EXPECT_EQ(mail::AddressLists(ccMailOffice_).Add("", user.mailbox), mail::Status::ok);
        }
    }
    ~RemoteMail() {
        unsetenv("CORVAN_MAPI_POSTOFFICE");
        unsetenv("CORVAN_VIM_POSTOFFICE");
    }
    RemoteMail(const RemoteMail&) = delete;
    RemoteMail& operator=(const RemoteMail&) = delete;

    // The user logs on to Microsoft Mail (and to cc:Mail with ccMail) and, when asked, to the
    // meeting library, and the module keeps that as its meeting log-on flag. False when a log-on
    // failed.
    bool LogOn(const RemoteMailUser& user, bool meetings, const RemoteMailUser* ccMail = nullptr) {
        const std::filesystem::path home = root() / "email" / user.mailbox;
        std::filesystem::create_directories(home);
        kvhost_set_user_directory(home.c_str());
        SETLOGINPARAMS(kMapiServiceId, user.mailbox, user.password, 1);
        if (ccMail) SETLOGINPARAMS(kVimServiceId, ccMail->mailbox, ccMail->password, 1);
        if (LOGINSERVICES() != (ccMail ? 2 : 1)) return false;
        loggedOn_ = true;
        meetings_ = meetings && LOGONEMLSCHEDULE();
        teamcal::SetMeetingLogon(meetings_);
        return meetings_ == meetings;
    }
    void LogOff() {
        if (meetings_) LOGOFFEMLSCHEDULE();
        if (loggedOn_) LOGOUTSERVICES();
        meetings_ = loggedOn_ = false;
        teamcal::SetMeetingLogon(false);
    }

    // The messages in the user's mailbox of Microsoft Mail, in arrival order.
    std::vector<mail::Message> Mailbox(const RemoteMailUser& user) { return MailboxIn(office_, user); }
    // The same in cc:Mail's post office.
    std::vector<mail::Message> CcMailbox(const RemoteMailUser& user) { return MailboxIn(ccMailOffice_, user); }
    // Makes every delivery to the user fail: his Maildir's new/ is no directory any more.
    void BreakMailbox(const RemoteMailUser& user) {
        const std::filesystem::path incoming = root() / "po" / "mailboxes" / user.mailbox / "new";
        std::filesystem::remove_all(incoming);
        std::ofstream(incoming) << "not a directory";
    }

private:
    std::filesystem::path root() const { return scratch_.path(); }
    static std::vector<mail::Message> MailboxIn(const mail::PostOffice& office, const RemoteMailUser& user) {
        std::vector<mail::Message> messages;
        const mail::User owner{user.mailbox, user.displayName};
        for (const std::string& id : office.MessageIds(owner)) {
            mail::Message message;
            if (office.Read(owner, id, message) == mail::Status::ok) messages.push_back(message);
        }
        return messages;
    }

    ScratchDirectory scratch_{"wg-mail"};
    mail::PostOffice office_{scratch_ / "po"};
    mail::PostOffice ccMailOffice_{scratch_ / "vim-po"};
    bool loggedOn_ = false;
    bool meetings_ = false;
};

}  // namespace testsupport
