// The mail module's test world: a post office and a user's mail log-in in a scratch directory,
// the host's settings file TORVEX.INI there (named by CORVAN), and a small host frame with its
// MDI client that loads CRVMAIL.DLL by name, binds its exports by name and keeps the messages
// the module sends it. The library is loaded inside InChild, so this process keeps nothing of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "host/kvhost.h"
#include "host/module_contract.h"
#include "in_child.h"
#include "mail/post_office.h"
#include "mailsvc/email.h"
#include "scratch_directory.h"
#include "win/library.h"
#include "win/mdi.h"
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

struct HostMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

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

// The host frame and CRVMAIL.DLL.
class MailHost {
public:
    MailHost() {
        Self() = this;
        WNDCLASS wc;
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "MailTestFrame";
        RegisterClass(&wc);
        frame_ = CreateWindow("MailTestFrame", "Corvan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, NULL, NULL,
                              NULL, nullptr);
        CLIENTCREATESTRUCT ccs;
        client_ = CreateWindow(WC_MDICLIENT, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 640, 460, frame_, ChildId(0xE900),
                               NULL, &ccs);
        button_ = CreateWindow("static", "", WS_CHILD | WS_VISIBLE, 0, 0, 32, 32, frame_, NULL, NULL, nullptr);
        params_.windowNumber = kWindowNumber;
        params_.frame = frame_;
        params_.mdiClient = client_;
        params_.left = 0;
        params_.top = 0;
        params_.right = 600;
        params_.bottom = 400;
        library_ = LoadLibrary("CRVMAIL.DLL");
    }
    ~MailHost() { Self() = nullptr; }
    MailHost(const MailHost&) = delete;
    MailHost& operator=(const MailHost&) = delete;

    bool Loaded() const { return HINSTANCE_ERROR < library_; }
    HINSTANCE Library() const { return library_; }
    HWND Frame() const { return frame_; }
    HWND Client() const { return client_; }
    HWND Button() const { return button_; }
    HOSTMODULEPARAMS* Params() { return &params_; }
    std::vector<HostMessage>& Messages() { return messages_; }
    std::vector<HostMessage> MessagesOf(UINT message) const {
        std::vector<HostMessage> some;
        for (const HostMessage& m : messages_)
            if (m.message == message) some.push_back(m);
        return some;
    }

    template <class Proc>
    Proc Bind(const char* name) const {
        return reinterpret_cast<Proc>(GetProcAddress(library_, name));
    }

    SHORT Open() { return Bind<OPENMODULE_PROC>("OPENMODULE")(&params_); }
    SHORT Close() { return Bind<CLOSEMODULE_PROC>("CLOSEMODULE")(&params_); }
    HWND MakeWindow() { return Bind<CREATEMODULEWINDOW_PROC>("CREATEMODULEWINDOW")(&params_); }
    DWORD Notify(UINT code, WPARAM wParam = 0, LPARAM lParam = 0) {
        return Bind<NOTIFYPROC_PROC>("NOTIFYPROC")(&params_, code, wParam, lParam);
    }
    // Tells the module which window shows its icon, as the host does after loading it.
    void GiveButton() { Notify(MN_SETMODULEBUTTON, button_.value()); }
    HICON Icon(UINT state) {
        return Bind<GETICONHANDLE_PROC>("GETICONHANDLE")(&params_, GetModuleHandle(nullptr), state);
    }

private:
    static MailHost*& Self() {
        static MailHost* self = nullptr;
        return self;
    }

    static LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        MailHost* self = Self();
        const bool fromModule = message >= HM_MODULEWINDOWCLOSED && message <= HM_MODULEICONCHANGED;
        const bool openCommand = message == WM_COMMAND && wParam > kOpenModuleCommandBase &&
                                 wParam <= kOpenModuleCommandBase + kMostModules;
        if (self != nullptr && (fromModule || openCommand)) {
            self->messages_.push_back({message, wParam, lParam});
            return 0;
        }
        return DefFrameProc(hwnd, self ? self->client_ : HWND(), message, wParam, lParam);
    }

    HWND frame_;
    HWND client_;
    HWND button_;
    HOSTMODULEPARAMS params_{};
    HINSTANCE library_;
    std::vector<HostMessage> messages_;
};

}  // namespace mailtest
