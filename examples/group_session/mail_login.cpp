#include <filesystem>

#include "host/kvhost.h"
#include "mailsvc/email.h"
#include "session_mail.h"

bool SaveMailLogin(const std::string& home, const std::string& mailbox, const std::string& password) {
    const std::filesystem::path modules = std::filesystem::path(home) / "modules";
    std::error_code error;
    std::filesystem::create_directories(modules, error);
    if (error) return false;
    kvhost_set_user_directory(modules.c_str());
    SETLOGINPARAMS(kMapiServiceId, mailbox.c_str(), password.c_str(), 1);
    char saved[64] = {};
    char savedPassword[64] = {};
    SHORT startup = 0;
    GETLOGINPARAMS(kMapiServiceId, saved, sizeof saved, savedPassword, sizeof savedPassword, &startup);
    return mailbox == saved && password == savedPassword && startup == 1;
}
