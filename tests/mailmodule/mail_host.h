// The mail module's test world: a post office and a user's mail log-in in a scratch directory,
// the host's settings file TORVEX.INI there (named by CORVAN), and the module test host loading
// CRVMAIL.DLL. The library is loaded inside InChild, so this process keeps nothing of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/kvhost.h"
#include "host/module_contract.h"
#include "in_child.h"
#include "mail/post_office.h"
#include "mailsvc/email.h"
#include "module_test_host.h"
#include "pump.h"
#include "scratch_directory.h"
#include "win/profile.h"
#include "win/windows.h"

namespace mailtest {

struct MailUser {
    const char* mailbox;
    const char* displayName;
    const char* password;
};
inline constexpr MailUser kAnn{"ann", "Ann Archer", "ann-Pass1"};
inline constexpr MailUser kBob{"bob", "Bob Baker", "bob-Pass2"};

using testsupport::HostMessage;

// The post office, the settings file and the environment that points at them.
class MailWorld {
public:
    MailWorld() {
        setenv("CORVAN", scratch_.path().c_str(), 1);
        setenv("CORVAN_MAPI_POSTOFFICE", (scratch_ / "po").c_str(), 1);
        std::filesystem::create_directory(scratch_ / "modules");
        kvhost_set_user_directory((scratch_ / "modules").c_str());
        for (const MailUser& user : {kAnn, kBob}) office_.AddUser(user.mailbox, user.displayName, user.password);
        std::ofstream(SettingsPath()) << "[SDKModules]\nModule#1=TEAMCAL.DLL\nModule#2=CRVMAIL.DLL\n";
    }
    ~MailWorld() {
        unsetenv("CORVAN");
        unsetenv("CORVAN_MAPI_POSTOFFICE");
    }

    std::string SettingsPath() const { return scratch_ / "TORVEX.INI"; }
    std::string Setting(const char* key) const {
        char value[64] = "";
        GetPrivateProfileString("Corvan Mail", key, "", value, sizeof value, SettingsPath().c_str());
        return value;
    }
    const ScratchDirectory& scratch() const { return scratch_; }
    mail::PostOffice& office() { return office_; }

    // The user's log-in, kept by EMAIL and used at the next LOGINSERVICES.
    static void LogInAs(const MailUser& user) { SETLOGINPARAMS(kMapiServiceId, user.mailbox, user.password, 1); }
    // A message from one user to another; its id.
    std::string Deliver(const MailUser& from, const MailUser& to, const std::string& subject) {
        mail::Message message;
        message.subject = subject;
        message.note = "About " + subject;
        message.recipients.push_back({mail::kTo, to.displayName, to.mailbox});
        std::string id;
        EXPECT_EQ(office_.Deliver({from.mailbox, from.displayName}, message, &id), mail::Status::ok);
        return id;
    }

private:
    ScratchDirectory scratch_{"crvmail"};
    mail::PostOffice office_{scratch_ / "po"};
};

inline constexpr SHORT kWindowNumber = 2;

// The host frame and CRVMAIL.DLL, with the window that shows the module's icon; the frame also
// keeps the commands that open a module.
class MailHost : public testsupport::ModuleTestHost {
public:
    MailHost()
        : ModuleTestHost({.library = "CRVMAIL.DLL",
                          .frameClass = "MailTestFrame",
                          .notifyExport = "NOTIFYPROC",
                          .windowNumber = kWindowNumber,
                          .left = 0,
                          .top = 0,
                          .right = 600,
                          .bottom = 400,
                          .database = 0,
                          .withButton = true,
                          .settingsFile = std::nullopt,
                          .today = 0,
                          .keepsOpenCommands = true}) {}

    using ModuleTestHost::Button;
    std::vector<HostMessage> MessagesOf(UINT message) const { return testsupport::MessagesOf(Messages(), message); }

    // Tells the module which window shows its icon, as the host does after loading it.
    void GiveButton() { Notify(MN_SETMODULEBUTTON, Button().value()); }
};

// Bob logs in, the module opens in the host and makes its window, and what the opening posted is
// handled: Bob's mail window.
inline HWND OpenBobsWindow(MailHost& host) {
    MailWorld::LogInAs(kBob);
    EXPECT_EQ(host.Open(), 1);
    HWND window = host.MakeWindow();
    EXPECT_TRUE(window);
    testsupport::PumpMessages();
    return window;
}

}  // namespace mailtest
