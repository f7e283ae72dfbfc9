#include "session_user.h"

#include <filesystem>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/state/module_state.h"
#include "host/kvhost.h"

ActiveUser::ActiveUser(const std::string& home) {
    const std::filesystem::path root = std::filesystem::absolute(home);
    std::filesystem::create_directories(root / "database");
    std::filesystem::create_directories(root / "modules");
    settingsFile_ = (root / "TORVEX.INI").string();
    const std::string modules = (root / "modules").string() + "/";
    teamcal::SetHostSettingsFile(settingsFile_);
    teamcal::SetLocalDirectory(modules);
    kvhost_set_user_directory(modules.c_str());
    database_ = kvhost_open_database((root / "database").string().c_str());
    SetHostNotesDatabase(database_);
}

ActiveUser::~ActiveUser() {
    SetHostNotesDatabase(0);
    kvhost_close_database(database_);
}
