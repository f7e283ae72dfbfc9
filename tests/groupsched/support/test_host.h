// A small host for the module tests: a frame window with its MDI client that answers the module's
// questions (the settings file, the current day) and keeps every HM_ message it is sent, and
// TEAMCAL.DLL loaded by name with its exports bound by name.
//
// The library runs in a child process (InChild): it is loaded and unloaded there, so this process
// keeps nothing of it between tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "in_child.h"
#include "groupsched/data/connection/connection_texts.h"
#include "host/module_contract.h"
#include "script_checks.h"
#include "win/library.h"
#include "win/mdi.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace testsupport {

struct HostMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const HostMessage&, const HostMessage&) = default;
};

inline constexpr LONG kHostToday = 46000;
inline constexpr SHORT kWindowNumber = 7;

class TestHost {
public:
    // The host answers HM_GETINIFILE with settingsFile.
    explicit TestHost(std::string settingsFile, SHORT database = 0) {
        Self() = this;
        settingsFile_ = std::move(settingsFile);
        WNDCLASS wc;
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "TestHostFrame";
        RegisterClass(&wc);
        frame_ = CreateWindow("TestHostFrame", "Corvan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, NULL, NULL,
                              NULL, nullptr);
        CLIENTCREATESTRUCT ccs;
        client_ = CreateWindow(WC_MDICLIENT, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 640, 460, frame_, ChildId(0xE900),
                               NULL, &ccs);
        params_.windowNumber = kWindowNumber;
        params_.frame = frame_;
        params_.mdiClient = client_;
        params_.database = database;
        params_.left = 10;
        params_.top = 20;
        params_.right = 410;
        params_.bottom = 320;
        library_ = LoadLibrary("TEAMCAL.DLL");
    }
    ~TestHost() { Self() = nullptr; }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    bool Loaded() const { return HINSTANCE_ERROR < library_; }
    HINSTANCE Library() const { return library_; }
    HWND Frame() const { return frame_; }
    HWND Client() const { return client_; }
    HOSTMODULEPARAMS* Params() { return &params_; }
    std::vector<HostMessage>& Messages() { return messages_; }
    void Unload() { FreeLibrary(library_); }

    template <class Proc>
    Proc Bind(const char* name) const {
        return reinterpret_cast<Proc>(GetProcAddress(library_, name));
    }

    SHORT Version() { return Bind<GETCOMPATIBILITYVERSION_PROC>("GETCOMPATIBILITYVERSION")(&params_); }
    SHORT Open() { return Bind<OPENMODULE_PROC>("OPENMODULE")(&params_); }
    SHORT Close() { return Bind<CLOSEMODULE_PROC>("CLOSEMODULE")(&params_); }
    HWND MakeWindow() { return Bind<CREATEMODULEWINDOW_PROC>("CREATEMODULEWINDOW")(&params_); }
    // The window of a user who has no site yet: its log-in tells him so (string 47) and it opens
    // offline.
    HWND MakeWindowWithoutSite() {
        layer::script::ExpectBox(teamcal::kNoSitePathString.text).Then(layer::script::Answer(IDOK));
        return MakeWindow();
    }
    HINSTANCE Info(LPSTR title, SHORT titleSize, LPSTR name, SHORT nameSize) {
        return Bind<GETMODULEINFO_PROC>("GETMODULEINFO")(&params_, title, titleSize, name, nameSize);
    }
    SHORT Prompt(UINT id, LPSTR buffer, SHORT size) {
        return Bind<GETMENUITEMSTRING_PROC>("GETMENUITEMSTRING")(&params_, id, buffer, size);
    }
    SHORT MenuTitle(LPSTR buffer, SHORT size) {
        return Bind<GETMENUTITLESTRING_PROC>("GETMENUTITLESTRING")(&params_, HMENU(), HMENU(), buffer, size);
    }
    DWORD Notify(UINT code, WPARAM wParam = 0, LPARAM lParam = 0) {
        return Bind<NOTIFYPROC_PROC>("MODULENOTIFICATIONPROC")(&params_, code, wParam, lParam);
    }
    HICON Icon(UINT state) { return Bind<GETICONHANDLE_PROC>("GETICONHANDLE")(&params_, HostInstance(), state); }
    HMENU Menu() { return Bind<GETMENUHANDLE_PROC>("GETMENUHANDLE")(&params_); }
    SHORT Help(UINT id) { return Bind<PROCESSMENUITEMHELP_PROC>("PROCESSMENUITEMHELP")(&params_, id); }

    static HINSTANCE HostInstance() { return GetModuleHandle(nullptr); }

private:
    static TestHost*& Self() {
        static TestHost* self = nullptr;
        return self;
    }

    static LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        TestHost* self = Self();
        if (self != nullptr && message >= HM_MODULEWINDOWCLOSED && message <= HM_MODULEICONCHANGED) {
            self->messages_.push_back({message, wParam, lParam});
            if (message == HM_GETCURRENTDATE) return kHostToday;
            if (message == HM_GETINIFILE) {
                std::strncpy(reinterpret_cast<char*>(lParam), self->settingsFile_.c_str(), wParam);
                return 0;
            }
            return 0;
        }
        return DefFrameProc(hwnd, self ? self->client_ : HWND(), message, wParam, lParam);
    }

    std::string settingsFile_;
    HWND frame_;
    HWND client_;
    HOSTMODULEPARAMS params_{};
    HINSTANCE library_;
    std::vector<HostMessage> messages_;
};

// The messages of one kind that the host was sent.
inline std::vector<HostMessage> MessagesOf(const std::vector<HostMessage>& all, UINT message) {
    std::vector<HostMessage> some;
    for (const HostMessage& m : all)
        if (m.message == message) some.push_back(m);
    return some;
}

}  // namespace testsupport
