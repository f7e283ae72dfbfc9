// The host frame the module tests load a module under: a frame window with its MDI client, the
// HOSTMODULEPARAMS the host fills, the module library loaded by name with its exports bound by
// name, and every HM_ message the module sends the frame kept in order. What sets one module's
// host apart is given in a ModuleHostSetup.
//
// Tests build the host inside a child process (InChild), so the library is loaded and unloaded
// there and this process keeps nothing of it between tests.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/module_contract.h"
#include "win/library.h"
#include "win/mdi.h"
#include "win/windows.h"

namespace testsupport {

struct HostMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const HostMessage&, const HostMessage&) = default;
};

// The messages of one kind that the host was sent.
inline std::vector<HostMessage> MessagesOf(const std::vector<HostMessage>& all, UINT message) {
    std::vector<HostMessage> some;
    for (const HostMessage& m : all)
        if (m.message == message) some.push_back(m);
    return some;
}

struct ModuleHostSetup {
    const char* library;       // the module's library, loaded by name
    const char* frameClass;    // the window class of the host frame
    const char* notifyExport;  // the name the module exports its notification procedure under
    SHORT windowNumber;
    SHORT left, top, right, bottom;  // where the host wants the module window
    SHORT database = 0;
    bool withButton = false;  // a window beside the client for the module's icon
    // The host's answers to the module's questions; without a settings file HM_GETINIFILE leaves
    // the module's buffer as it was.
    std::optional<std::string> settingsFile;
    LONG today = 0;  // HM_GETCURRENTDATE
    // The frame also keeps the menu commands that open a module.
    bool keepsOpenCommands = false;
};

class ModuleTestHost {
public:
    explicit ModuleTestHost(ModuleHostSetup setup) : setup_(std::move(setup)) {
        Self() = this;
        WNDCLASS wc;
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = setup_.frameClass;
        RegisterClass(&wc);
        frame_ = CreateWindow(setup_.frameClass, "Corvan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, NULL, NULL,
                              NULL, nullptr);
        CLIENTCREATESTRUCT ccs;
        client_ = CreateWindow(WC_MDICLIENT, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 640, 460, frame_, ChildId(0xE900),
                               NULL, &ccs);
        if (setup_.withButton)
            button_ = CreateWindow("static", "", WS_CHILD | WS_VISIBLE, 0, 0, 32, 32, frame_, NULL, NULL, nullptr);
        params_.windowNumber = setup_.windowNumber;
        params_.frame = frame_;
        params_.mdiClient = client_;
        params_.database = setup_.database;
        params_.left = setup_.left;
        params_.top = setup_.top;
        params_.right = setup_.right;
        params_.bottom = setup_.bottom;
        library_ = LoadLibrary(setup_.library);
    }
    ~ModuleTestHost() { Self() = nullptr; }
    ModuleTestHost(const ModuleTestHost&) = delete;
    ModuleTestHost& operator=(const ModuleTestHost&) = delete;

    bool Loaded() const { return HINSTANCE_ERROR < library_; }
    HINSTANCE Library() const { return library_; }
    HWND Frame() const { return frame_; }
    HWND Client() const { return client_; }
    HOSTMODULEPARAMS* Params() { return &params_; }
    std::vector<HostMessage>& Messages() { return messages_; }
    const std::vector<HostMessage>& Messages() const { return messages_; }

    template <class Proc>
    Proc Bind(const char* name) const {
        return reinterpret_cast<Proc>(GetProcAddress(library_, name));
    }

    SHORT Open() { return Bind<OPENMODULE_PROC>("OPENMODULE")(&params_); }
    SHORT Close() { return Bind<CLOSEMODULE_PROC>("CLOSEMODULE")(&params_); }
    HWND MakeWindow() { return Bind<CREATEMODULEWINDOW_PROC>("CREATEMODULEWINDOW")(&params_); }
    DWORD Notify(UINT code, WPARAM wParam = 0, LPARAM lParam = 0) {
        return Bind<NOTIFYPROC_PROC>(setup_.notifyExport)(&params_, code, wParam, lParam);
    }
    HICON Icon(UINT state) { return Bind<GETICONHANDLE_PROC>("GETICONHANDLE")(&params_, HostInstance(), state); }

    static HINSTANCE HostInstance() { return GetModuleHandle(nullptr); }

protected:
    HWND Button() const { return button_; }

private:
    static ModuleTestHost*& Self() {
        static ModuleTestHost* self = nullptr;
        return self;
    }

    bool Keeps(UINT message, WPARAM wParam) const {
        if (message >= HM_MODULEWINDOWCLOSED && message <= HM_MODULEICONCHANGED) return true;
        return setup_.keepsOpenCommands && message == WM_COMMAND && wParam > kOpenModuleCommandBase &&
               wParam <= kOpenModuleCommandBase + kMostModules;
    }

    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam) const {
        if (message == HM_GETCURRENTDATE) return setup_.today;
        if (message == HM_GETINIFILE && setup_.settingsFile)
            std::strncpy(reinterpret_cast<char*>(lParam), setup_.settingsFile->c_str(), wParam);
        return 0;
    }

    static LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        ModuleTestHost* self = Self();
        if (self != nullptr && self->Keeps(message, wParam)) {
            self->messages_.push_back({message, wParam, lParam});
            return self->Answer(message, wParam, lParam);
        }
        return DefFrameProc(hwnd, self ? self->client_ : HWND(), message, wParam, lParam);
    }

    ModuleHostSetup setup_;
    HWND frame_;
    HWND client_;
    HWND button_{};
    HOSTMODULEPARAMS params_{};
    HINSTANCE library_;
    std::vector<HostMessage> messages_;
};

}  // namespace testsupport
