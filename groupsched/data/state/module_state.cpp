#include "groupsched/data/state/module_state.h"

#include "win/layer.h"

namespace teamcal {
namespace {

struct ModuleState {
    HWND window;
    bool loggedIn = true;
    std::string settingsFile;
    std::string localDirectory;
};

ModuleState g_state;

const layer::ResetPart reset{[] { g_state = ModuleState{}; }};

}  // namespace

HWND ModuleWindow() { return g_state.window; }
bool HasModuleWindow() { return static_cast<bool>(g_state.window); }
void SetModuleWindow(HWND window) { g_state.window = window; }

bool IsLoggedIn() { return g_state.loggedIn; }
void SetLoggedIn(bool loggedIn) { g_state.loggedIn = loggedIn; }

const std::string& HostSettingsFile() { return g_state.settingsFile; }
void SetHostSettingsFile(const std::string& path) { g_state.settingsFile = path; }

const std::string& LocalDirectory() { return g_state.localDirectory; }
void SetLocalDirectory(const std::string& directory) { g_state.localDirectory = directory; }

}  // namespace teamcal
