#include "groupsched/data/settings/workgroup_names.h"

#include <cstdio>
#include <string>

#include "groupsched/data/settings/ignore_case.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/settings/site_path.h"
#include "secrets/password_hash.h"

namespace {

constexpr int kNameSize = 64;
constexpr const char* kLoginPasswordKey = "PASSWORD";
// Long enough for the stored hash form.
constexpr int kStoredHashSize = 256;

std::string NameKey(int index) { return "WORKGROUPNAME#" + std::to_string(index); }


}  // namespace

int GetWorkgroupCount() { return ReadIntegerSetting(kNumWorkgroups); }

int GetWorkgroupSetting(int index, char* sitePath, int sitePathSize, char* name, int nameSize) {
    int pathLength = GetSitePath(sitePath, sitePathSize);
    if (name == nullptr) return pathLength;
    return ReadTextSetting(NameKey(index).c_str(), "", name, nameSize);
}

int FindWorkgroupIndex(const char* name) {
    if (name == nullptr) return -1;
    for (int index = GetWorkgroupCount() - 1; index >= 0; --index) {
        char stored[kNameSize];
        ReadTextSetting(NameKey(index).c_str(), "", stored, sizeof stored);
        if (EqualIgnoringCase(stored, name)) return index;
    }
    return -1;
}

int AppendWorkgroupName(const char* name) {
    int count = GetWorkgroupCount();
    WriteTextSetting(NameKey(count).c_str(), name);
    WriteIntegerSetting(kNumWorkgroups, count + 1);
    return count + 1;
}

void ClearWorkgroupNames() {
    int count = GetWorkgroupCount();
    for (int index = 0; index < count; ++index) WriteTextSetting(NameKey(index).c_str(), "");
    WriteIntegerSetting(kNumWorkgroups, 0);
}

int GetLoginName(int, char* buffer, int size) { return ReadTextSetting("LOGINNAME", "", buffer, size); }

std::string LoginNameText() {
    char name[33] = {};
    GetLoginName(0, name, sizeof name);
    return name;
}

BOOL SaveLoginName(int, const char* name) { return WriteTextSetting("LOGINNAME", name); }

BOOL SaveLoginPassword(int, const char* password) {
    if (password == nullptr || password[0] == '\0') return SaveLoginPasswordHash("");
    auto hash = secrets::HashPassword(password, secrets::PasswordCase::IgnoreCase);
    return hash && SaveLoginPasswordHash(hash->c_str());
}

BOOL SaveLoginPasswordHash(const char* stored) { return WriteTextSetting(kLoginPasswordKey, stored ? stored : ""); }

std::string SavedLoginPasswordHash() {
    char stored[kStoredHashSize] = {};
    ReadTextSetting(kLoginPasswordKey, "", stored, sizeof stored);
    return stored;
}
