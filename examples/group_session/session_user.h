// One user of the session as the workgroup data library sees him: his corvan home's settings
// file, module directory and host database, made the process's current user as his module would
// be at OPENMODULE.
#pragma once

#include <string>

#include "win/windows.h"

struct SessionUser {
    std::string name;      // the member name, also LOGINNAME
    std::string home;      // the corvan home
    std::string password;  // the log-in password
};

class ActiveUser {
public:
    // Makes the home's TORVEX.INI, its modules/ directory and its database/ host database the
    // data library's; Ok() is false when the host database cannot be opened.
    explicit ActiveUser(const std::string& home);
    ~ActiveUser();
    ActiveUser(const ActiveUser&) = delete;
    ActiveUser& operator=(const ActiveUser&) = delete;

    bool Ok() const { return database_ != 0; }
    WORD Database() const { return database_; }
    const std::string& SettingsFile() const { return settingsFile_; }

private:
    std::string settingsFile_;
    WORD database_ = 0;
};
