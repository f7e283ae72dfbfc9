/*
 * Keeps two small numbers per member, or per workgroup as a whole, in a profile file. The
 * workgroup index is first turned into a name, which becomes the section, and an index without a
 * name ends the call with FALSE. Section and key pass through ProfileName both when reading and
 * when writing, so the two must stay alike. The expanded flag is the first number of the
 * workgroup's own entry.
 */
#include "groupsched/data/settings/connect_state.h"

#include <cstdio>
#include <string>

#include "groupsched/data/settings/ignore_case.h"
#include "groupsched/data/settings/profile_name.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/state/module_state.h"

namespace {

constexpr int kNameSize = 64;
constexpr int kFullAccess = 2;

std::string ConnectFile() {
    std::string directory = teamcal::LocalDirectory();
    if (directory.empty() || (directory.back() != '\\' && directory.back() != '/')) directory += '\\';
    return directory + "WGCONECT.WGC";
}

// Anything but a digit counts as 0, so damaged text reads as no access.
int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }


// An empty login name matches nobody, so without a login no member gets full access by this path.
bool IsLoggedInUser(const char* member) {
    char login[kNameSize];
    GetLoginName(0, login, sizeof login);
    return member != nullptr && login[0] != '\0' && EqualIgnoringCase(member, login);
}

// The workgroup's name, false when the index has none.
bool WorkgroupName(int workgroupIndex, char (&name)[kNameSize]) {
    return GetWorkgroupSetting(workgroupIndex, nullptr, 0, name, kNameSize) > 0;
}

}  // namespace

BOOL ReadConnectState(int workgroupIndex, const char* member, int* first, int* second) {
    char workgroup[kNameSize];
    if (!WorkgroupName(workgroupIndex, workgroup)) return FALSE;
    int a = kFullAccess;
    int b = kFullAccess;
    if (!IsLoggedInUser(member)) {
        char value[16];
        GetPrivateProfileString(ProfileName(workgroup).c_str(), ProfileName(member ? member : workgroup).c_str(),
                                "0 0", value, sizeof value, ConnectFile().c_str());
        a = Digit(value[0]);
        // The first two characters are tested before the third is read: "1" ends early and gives
        // 0, while "2 1" gives 1.
        b = value[0] != '\0' && value[1] != '\0' ? Digit(value[2]) : 0;
    }
    if (first) *first = a;
    if (second) *second = b;
    return TRUE;
}

BOOL WriteConnectState(int workgroupIndex, const char* member, int first, int second) {
    char workgroup[kNameSize];
    if (!WorkgroupName(workgroupIndex, workgroup)) return FALSE;
    char value[32];
    // Only values from 0 to 9 read back as written, since the reader takes one character for each.
    std::snprintf(value, sizeof value, "%d %d", first, second);
    std::string file = ConnectFile();
    BOOL written = WritePrivateProfileString(ProfileName(workgroup).c_str(),
                                             ProfileName(member ? member : workgroup).c_str(), value, file.c_str());
    // The result of the flush is ignored; the caller gets that of the write above.
    WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str());  // flush the profile cache
    return written;
}

BOOL IsWorkgroupExpanded(int workgroupIndex) {
    int first = 0;
    return ReadConnectState(workgroupIndex, nullptr, &first, nullptr) && first != 0;
}

BOOL SetWorkgroupExpanded(int workgroupIndex, BOOL expanded) {
    // Replaces the whole entry, so the second number becomes 0.
    return WriteConnectState(workgroupIndex, nullptr, expanded ? 1 : 0, 0);
}
