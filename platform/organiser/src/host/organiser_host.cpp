// The host organiser's life: starting, loading and opening the modules, shutting down.
#include "organiser_host.h"

#include <algorithm>
#include <cstdlib>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "day_window.h"
#include "host_menus.h"
#include "host_window_class.h"
#include "module_buttons.h"
#include "status_bar.h"
#include "win/windows.h"

namespace corvan {
namespace {

constexpr char kFrameClass[] = "CorvanFrame";
constexpr char kHostProperty[] = "CorvanHost";
constexpr char kFrameTitle[] = "Corvan";

LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* host = reinterpret_cast<OrganiserHost*>(GetProp(frame, kHostProperty));
    if (host == nullptr || !host->mdiClient()) return DefWindowProc(frame, message, wParam, lParam);
    return host->FrameMessage(message, wParam, lParam);
}

constexpr char kClientProcProperty[] = "CorvanClientProc";

// The MDI client is the host's own, subclassed so that every change of the active module window
// (made, activated, destroyed, by the host, the module or the person) brings its menu bar.
LRESULT CALLBACK ClientProc(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    auto original = reinterpret_cast<WNDPROC>(GetProp(client, kClientProcProperty));
    LRESULT result = CallWindowProc(original, client, message, wParam, lParam);
    if (message == WM_MDICREATE || message == WM_MDIACTIVATE || message == WM_MDIDESTROY || message == WM_MDINEXT) {
        auto* host = reinterpret_cast<OrganiserHost*>(GetProp(GetParent(client), kHostProperty));
        if (host != nullptr) host->SyncMenuBar();
    }
    return result;
}

}  // namespace

OrganiserHost::OrganiserHost(HostHome home) : home_(std::move(home)) {}

OrganiserHost::~OrganiserHost() { Shutdown(); }

bool OrganiserHost::Start(std::string& error) {
    kvhost_set_user_directory(home_.moduleDir.c_str());
    database_ = kvhost_open_database(home_.databaseDir.c_str());
    if (database_ == 0) {
        error = "cannot open the host database in " + home_.databaseDir;
        return false;
    }
    if (!MakeFrame(error)) return false;
    LoadModules();
    ShowDate(datePane_, kvhost_today());
    SyncMenuBar();
    Layout();
    return true;
}

bool OrganiserHost::MakeFrame(std::string& error) {
    RegisterHostWindowClass(kFrameClass, FrameProc);
    frame_ = CreateWindow(kFrameClass, kFrameTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 800, 560, HWND(),
                          HMENU(), GetModuleHandle(nullptr), nullptr);
    if (!frame_) {
        error = "cannot make the frame window";
        return false;
    }
    CLIENTCREATESTRUCT ccs;
    ccs.idFirstChild = 0xFF00;
    mdiClient_ = CreateWindow(WC_MDICLIENT, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER, 0, 0, 0, 0, frame_,
                              HMENU(), GetModuleHandle(nullptr), &ccs);
    statusBar_ = CreateStatusBar(frame_);
    datePane_ = CreateDatePane(frame_);
    if (!mdiClient_ || !statusBar_ || !datePane_) {
        error = "cannot make the frame's MDI client and status bar";
        return false;
    }
    SetProp(frame_, kHostProperty, reinterpret_cast<LONG_PTR>(this));
    SetProp(mdiClient_, kClientProcProperty, GetWindowLongPtr(mdiClient_, GWL_WNDPROC));
    SetWindowLongPtr(mdiClient_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&ClientProc));
    ShowWindow(frame_, SW_SHOW);
    return true;
}

void OrganiserHost::Report(const std::string& text) {
    layer::RecordedEvent event;
    event.kind = "host";
    event.window = frame_;
    event.text = text;
    layer::Record(std::move(event));
}

void OrganiserHost::LoadModules() {
    const HINSTANCE hostInstance = GetModuleHandle(nullptr);
    // The organiser's environment names its home, where modules find TORVEX.INI.
    setenv("CORVAN", home_.directory.c_str(), 1);
    std::vector<std::string> names = ConfiguredModules(home_);
    for (int k = 1; k <= static_cast<int>(names.size()); ++k) {
        const std::string& name = names[static_cast<std::size_t>(k - 1)];
        if (name.empty()) continue;
        HostModule module;
        std::string why;
        if (!LoadHostModule(k, name, hostInstance, module, why)) {
            Report("Module#" + std::to_string(k) + " " + name + " not loaded: " + why);
            continue;
        }
        module.params.frame = frame_;
        module.params.mdiClient = mdiClient_;
        module.params.database = static_cast<SHORT>(database_);
        if (module.menu) AddDayMenu(module.menu);
        module.button = CreateModuleButton(frame_, k, static_cast<int>(modules_.size()), module.icon);
        modules_.push_back(module);
        Report("Module#" + std::to_string(k) + " " + name + " loaded: \"" + module.title + "\"");
    }
    hostMenu_ = BuildHostMenu(modules_);
    for (HostModule& m : modules_) m.exports.notify(&m.params, MN_SETMODULEBUTTON, m.button.value(), 0);
    for (HostModule& m : modules_) {
        // The module takes the current directory at opening as its local directory.
        layer::SetCurrentDirectory(home_.moduleDir);
        m.exports.openModule(&m.params);
        m.opened = true;
    }
}

void OrganiserHost::Shutdown() {
    if (!frame_ && database_ == 0) return;
    // The day window goes first, with the drag state it holds.
    if (HWND day = DayWindow()) DestroyWindow(day);
    for (HostModule& m : modules_)
        if (m.window && IsWindow(m.window)) SendMessage(mdiClient_, WM_MDIDESTROY, m.window.value(), 0);
    if (frame_) SetMenu(frame_, hostMenu_);
    for (HostModule& m : modules_)
        if (m.opened) m.exports.closeModule(&m.params), m.opened = false;
    for (HostModule& m : modules_) UnloadHostModule(m);
    modules_.clear();
    if (frame_ && IsWindow(frame_)) {
        RemoveProp(frame_, kHostProperty);
        SetMenu(frame_, HMENU());
        DestroyWindow(frame_);
    }
    if (hostMenu_ && IsMenu(hostMenu_)) DestroyMenu(hostMenu_);
    frame_ = mdiClient_ = statusBar_ = datePane_ = HWND();
    hostMenu_ = HMENU();
    kvhost_close_database(database_);
    database_ = 0;
}

HostModule* OrganiserHost::ModuleNumber(int k) {
    for (HostModule& m : modules_)
        if (m.number == k) return &m;
    return nullptr;
}

HostModule* OrganiserHost::ModuleOfWindow(HWND window) {
    if (!window) return nullptr;
    for (HostModule& m : modules_)
        if (m.window == window) return &m;
    return nullptr;
}

bool OrganiserHost::OpenModuleWindow(int k) {
    HostModule* m = ModuleNumber(k);
    if (m == nullptr || !m->opened) return false;
    if (m->window && IsWindow(m->window)) {
        SendMessage(mdiClient_, WM_MDIACTIVATE, m->window.value(), 0);
    } else {
        RECT area{};
        GetClientRect(mdiClient_, &area);
        m->params.style = 0;
        m->params.left = 0;
        m->params.top = 0;
        m->params.right = static_cast<SHORT>(area.right);
        m->params.bottom = static_cast<SHORT>(area.bottom);
        m->window = m->exports.createModuleWindow(&m->params);
        if (!m->window) return false;
        RefreshModuleIcon(*m, GetModuleHandle(nullptr));
        SetModuleButtonIcon(m->button, m->icon);
    }
    SyncMenuBar();
    return true;
}

HWND OrganiserHost::ActiveModuleWindow() const {
    if (!mdiClient_) return HWND();
    HWND active = HWND::FromValue(LOWORD(SendMessage(mdiClient_, WM_MDIGETACTIVE, 0, 0)));
    for (const HostModule& m : modules_)
        if (m.window && m.window == active) return active;
    return HWND();
}

void OrganiserHost::SyncMenuBar() {
    if (!frame_) return;
    HostModule* active = ModuleOfWindow(ActiveModuleWindow());
    HMENU wanted = active && active->menu ? active->menu : hostMenu_;
    if (GetMenu(frame_) != wanted) SetMenu(frame_, wanted);
}

void OrganiserHost::OnModuleWindowClosed(int k) {
    HostModule* m = ModuleNumber(k);
    if (m == nullptr) return;
    m->window = HWND();
    RefreshModuleIcon(*m, GetModuleHandle(nullptr));
    SetModuleButtonIcon(m->button, m->icon);
    SyncMenuBar();
}

void OrganiserHost::RefreshIcons() {
    for (HostModule& m : modules_) {
        RefreshModuleIcon(m, GetModuleHandle(nullptr));
        SetModuleButtonIcon(m.button, m.icon);
    }
}

void OrganiserHost::SetCurrentDate(LONG day) {
    kvhost_set_today(day);
    ShowDate(datePane_, kvhost_today());
    RefreshDayWindow();
    for (const HostModule& m : modules_)
        if (m.window) SendMessage(m.window, MM_DATECHANGED, 0, kvhost_today());
}

void OrganiserHost::TellAppointmentChanged(APPTCHANGENOTIFY& told) {
    RefreshDayWindow();
    for (HostModule& m : modules_)
        m.exports.notify(&m.params, MM_APPOINTMENTCHANGED, 0, reinterpret_cast<LPARAM>(&told));
    for (const HostModule& m : modules_)
        if (m.window) SendMessage(m.window, MM_APPOINTMENTCHANGED, 0, reinterpret_cast<LPARAM>(&told));
}

void OrganiserHost::SendColours() {
    HostDisplaySettings settings{};
    kvapi_colour_table(database_, settings.colours, 0, 0);
    for (const HostModule& m : modules_)
        if (m.window) SendMessage(m.window, MM_COLORSCHANGED, 0, reinterpret_cast<LPARAM>(&settings));
}

void OrganiserHost::SetStatusText(const std::string& text) { ShowStatusText(statusBar_, text); }

std::string OrganiserHost::StatusText() const { return StatusTextOf(statusBar_); }

std::string OrganiserHost::DateShown() const { return StatusTextOf(datePane_); }

void OrganiserHost::Layout() {
    RECT area{};
    GetClientRect(frame_, &area);
    const int top = modules_.empty() ? 0 : kModuleRowHeight;
    MoveWindow(mdiClient_, 0, top, area.right, std::max(0, static_cast<int>(area.bottom) - top - kStatusBarHeight), TRUE);
    const int dateLeft = std::max(0, static_cast<int>(area.right) - kDatePaneWidth);
    MoveWindow(statusBar_, 0, area.bottom - kStatusBarHeight, dateLeft, kStatusBarHeight, TRUE);
    MoveWindow(datePane_, dateLeft, area.bottom - kStatusBarHeight, area.right - dateLeft, kStatusBarHeight, TRUE);
}

}  // namespace corvan
