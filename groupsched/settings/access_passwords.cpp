#include "groupsched/settings/access_passwords.h"

#include <cstdio>
#include <optional>

#include "groupsched/module/module_state.h"
#include "groupsched/settings/group_settings.h"
#include "groupsched/settings/group_schedule_section.h"
#include "secrets/protected_text.h"

namespace {

constexpr const char* kCodeKeys[] = {"CODE1", "CODE2", "CODE3"};
constexpr int kKeyFilePathSize = 261;

std::string Complemented(const std::string& text) {
    std::string back = text;
    for (char& c : back) c = static_cast<char>(255 - static_cast<unsigned char>(c));
    return back;
}

// The stored form of one password under its key name; nullopt when it cannot be protected.
std::optional<std::string> StoredForm(const char* key, const char* password) {
    if (password == nullptr || password[0] == '\0') return std::string();
    return secrets::ProtectText(password, AccessKeyFilePath(), key);
}

void LoadOne(const char* key, char* out) {
    if (out == nullptr) return;
    char stored[1024];
    ReadTextSetting(key, "", stored, sizeof stored);
    std::string text;
    if (secrets::IsProtectedText(stored)) {
        text = secrets::UnprotectText(stored, AccessKeyFilePath(), key).value_or("");
    } else {
        text = Complemented(stored);
    }
    std::snprintf(out, kAccessPasswordSize, "%s", text.c_str());
}

}  // namespace

std::string AccessKeyFilePath() {
    char named[kKeyFilePathSize];
    if (ReadTextSetting("KEYFILE", "", named, sizeof named) > 0) return layer::MapPath(named);
    std::string directory = teamcal::LocalDirectory();
    if (directory.empty()) return "";
    if (directory.back() != '\\' && directory.back() != '/') directory += '\\';
    return layer::MapPath((directory + "TEAMCAL.KEY").c_str());
}

BOOL SaveAccessPasswords(const char* viewOnly, const char* readOnly, const char* fullAccess, BOOL notifyOfChanges) {
    const char* passwords[] = {viewOnly, readOnly, fullAccess};
    std::string forms[3];
    for (int i = 0; i < 3; ++i) {
        auto form = StoredForm(kCodeKeys[i], passwords[i]);
        if (!form) return FALSE;
        forms[i] = *form;
    }
    BOOL written = TRUE;
    for (int i = 0; i < 3; ++i) written = WriteTextSetting(kCodeKeys[i], forms[i].c_str()) && written;
    char notify[16];
    std::snprintf(notify, sizeof notify, "%d", notifyOfChanges);
    return WriteTextSetting("NOTIFYOFCHANGES", notify) && written;
}

BOOL LoadAccessPasswords(char* viewOnly, char* readOnly, char* fullAccess, BOOL* notify) {
    char* outs[] = {viewOnly, readOnly, fullAccess};
    for (int i = 0; i < 3; ++i) LoadOne(kCodeKeys[i], outs[i]);
    if (notify == nullptr) return FALSE;
    *notify = GetNotifyOfChanges();
    return *notify;
}
