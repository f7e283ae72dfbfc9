// The host organiser: its MDI frame with menu bar, module icons and status bar, the user's
// database, and the modules its settings name, spoken to through the module contract.
//
// Start() opens the database, makes the frame and loads each module of [SDKModules] in order:
// load, GETCOMPATIBILITYVERSION (17 or refused), GETMODULEINFO, GETMENUHANDLE, GETICONHANDLE;
// the module is told its icon button (MN_SETMODULEBUTTON); then OPENMODULE, with the layer's
// current directory set to the user's module directory first. Module windows are made on demand,
// one at a time per module. Shutdown() closes the open module windows, calls CLOSEMODULE,
// unloads the libraries, and only then destroys the frame.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/kvapi.h"
#include "host_home.h"
#include "host_module.h"
#include "win/types.h"

namespace corvan {

// The display settings record of MM_COLORSCHANGED: the host's colour table 24 bytes in.
#pragma pack(push, 1)
struct HostDisplaySettings {
    BYTE reserved[24];
    COLORREF colours[KVAPI_COLOUR_COUNT];
};
#pragma pack(pop)
static_assert(offsetof(HostDisplaySettings, colours) == kDisplaySettingsColourOffset);

class OrganiserHost {
public:
    explicit OrganiserHost(HostHome home);
    ~OrganiserHost();
    OrganiserHost(const OrganiserHost&) = delete;
    OrganiserHost& operator=(const OrganiserHost&) = delete;

    // False, with the reason, when the database or the frame cannot be had. Modules that cannot
    // be loaded are reported (recorded, kind "host") and left out; the host runs on without them.
    bool Start(std::string& error);
    void Shutdown();

    HWND frame() const { return frame_; }
    HWND mdiClient() const { return mdiClient_; }
    WORD database() const { return database_; }
    const HostHome& home() const { return home_; }
    const std::vector<HostModule>& modules() const { return modules_; }
    // The loaded module of number k, null when none.
    HostModule* ModuleNumber(int k);

    // Opens module k's window (WM_COMMAND 613 + k); an open one is activated instead. False when
    // there is no such module or it made no window.
    bool OpenModuleWindow(int k);
    // The module window that is the active MDI child, NULL when none.
    HWND ActiveModuleWindow() const;
    // Shows the active module's menu bar in the frame, or the host's own when no module window
    // is active.
    void SyncMenuBar();

    // The host's current date: kvhost_set_today, the status bar's date pane and the day window,
    // then MM_DATECHANGED to every open module window.
    void SetCurrentDate(LONG day);
    // Shows the change in the day window and tells every module of a change the user made to a
    // host appointment: the notification
    // MM_APPOINTMENTCHANGED, then the window message 0x432 to every open module window.
    void TellAppointmentChanged(APPTCHANGENOTIFY& told);
    // Sends MM_COLORSCHANGED with the host's display settings to every open module window.
    void SendColours();

    void SetStatusText(const std::string& text);
    std::string StatusText() const;
    // The text of the status bar's date pane.
    std::string DateShown() const;

    // The frame's window procedure hands its messages here.
    LRESULT FrameMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool MakeFrame(std::string& error);
    void LoadModules();
    void Report(const std::string& text);
    HostModule* ModuleOfWindow(HWND window);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnHostCommand(UINT id);
    void OnMenuSelect(WPARAM wParam, LPARAM lParam);
    void OnMenuHelp();
    void OnModuleWindowClosed(int k);
    void RefreshIcons();
    void Layout();

    HostHome home_;
    WORD database_ = 0;
    HWND frame_;
    HWND mdiClient_;
    HWND statusBar_;
    HWND datePane_;
    HMENU hostMenu_;
    std::vector<HostModule> modules_;
    UINT highlightedCommand_ = 0;  // the menu command last highlighted, for F1
};

}  // namespace corvan
