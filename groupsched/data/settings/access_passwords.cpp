/*
 * Saves and loads the three access passwords and the per-member schedule keys as protected text in
 * the settings section. Saving and loading pass the same key file path and the same setting name
 * to the protection calls, so changing either on one side only would break the match with stored
 * values. AccessKeyFilePath is worked out anew on each use, so a changed KEYFILE applies to the
 * next call.
 */
#include "groupsched/data/settings/access_passwords.h"

#include <cstdio>
#include <optional>

#include "groupsched/data/state/module_state.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/settings/group_schedule_section.h"
#include "secrets/protected_text.h"

namespace {

constexpr const char* kCodeKeys[] = {"CODE1", "CODE2", "CODE3"};
constexpr int kKeyFilePathSize = 261;

// The same step converts both ways: 'A' is 65 and becomes 190, and 190 becomes 65 again.
std::string Complemented(const std::string& text) {
    std::string back = text;
    for (char& c : back) c = static_cast<char>(255 - static_cast<unsigned char>(c));
    return back;
}

// The stored form of one password under its key name; nullopt when it cannot be protected.
std::optional<std::string> StoredForm(const char* key, const char* password) {
    // An empty password needs no key file: it is stored as empty text, which is a success and not
    // nullopt.
    if (password == nullptr || password[0] == '\0') return std::string();
    return secrets::ProtectText(password, AccessKeyFilePath(), key);
}

void LoadOne(const char* key, char* out) {
    if (out == nullptr) return;
    char stored[1024];
    ReadTextSetting(key, "", stored, sizeof stored);
    std::string text;
    if (secrets::IsProtectedText(stored)) {
        // A value that does not open with the key reads as empty, so the caller cannot tell it
        // from a missing password.
        text = secrets::UnprotectText(stored, AccessKeyFilePath(), key).value_or("");
    } else {
        text = Complemented(stored);
    }
    // Cuts the text to 254 characters and a terminator, so out must hold kAccessPasswordSize
    // bytes.
    std::snprintf(out, kAccessPasswordSize, "%s", text.c_str());
}

// The setting of a member's schedule key: the name in hex, so that no name can break the file.
std::string ScheduleKeySetting(const std::string& member) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string setting = "FULLKEY.";
    for (unsigned char c : member) {
        // Each byte gives two digits, so "Al" becomes FULLKEY.416C. The unsigned type keeps bytes
        // above 127 from giving a negative index.
        setting += kDigits[c >> 4];
        setting += kDigits[c & 0x0F];
    }
    return setting;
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
    // All three forms are made before the first write, so a password that cannot be protected
    // leaves every stored setting as it was.
    for (int i = 0; i < 3; ++i) {
        auto form = StoredForm(kCodeKeys[i], passwords[i]);
        if (!form) return FALSE;
        forms[i] = *form;
    }
    BOOL written = TRUE;
    // The write stands before && so that the remaining passwords are still written after one
    // fails.
    for (int i = 0; i < 3; ++i) written = WriteTextSetting(kCodeKeys[i], forms[i].c_str()) && written;
    char notify[16];
    std::snprintf(notify, sizeof notify, "%d", notifyOfChanges);
    return WriteTextSetting("NOTIFYOFCHANGES", notify) && written;
}

BOOL LoadAccessPasswords(char* viewOnly, char* readOnly, char* fullAccess, BOOL* notify) {
    char* outs[] = {viewOnly, readOnly, fullAccess};
    for (int i = 0; i < 3; ++i) LoadOne(kCodeKeys[i], outs[i]);
    // The result is the notify setting, not success: it is FALSE without notify even when the
    // passwords were loaded.
    if (notify == nullptr) return FALSE;
    *notify = GetNotifyOfChanges();
    return *notify;
}

BOOL SaveScheduleKey(const std::string& member, const std::string& key) {
    const std::string setting = ScheduleKeySetting(member);
    auto form = StoredForm(setting.c_str(), key.c_str());
    return form && WriteTextSetting(setting.c_str(), form->c_str());
}

std::string LoadScheduleKey(const std::string& member) {
    const std::string setting = ScheduleKeySetting(member);
    char stored[1024];
    ReadTextSetting(setting.c_str(), "", stored, sizeof stored);
    // Schedule keys have no legacy form, so unprotected text counts as no key.
    if (!secrets::IsProtectedText(stored)) return "";
    return secrets::UnprotectText(stored, AccessKeyFilePath(), setting).value_or("");
}
