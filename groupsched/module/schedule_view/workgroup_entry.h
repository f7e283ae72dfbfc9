// CWorkgroupEntry: one line of the schedule view's workgroup list, a workgroup or one of its
// users or resources, with that member's appointments of the loaded day. Line i of the list and
// row i of the grid stand for entry i of the view's array.
#pragma once

#include <string>
#include <vector>

#include "groupsched/data/records/wg_appointment.h"
#include "win/windows.h"

constexpr SHORT kEntryUser = 0;
constexpr SHORT kEntryWorkgroup = 1;
constexpr SHORT kEntryResource = 2;

// The states of a workgroup line.
constexpr SHORT kWorkgroupCollapsed = 0;
constexpr SHORT kWorkgroupExpanded = 1;
constexpr SHORT kWorkgroupNotAvailable = 2;  // added while the user was not logged in
// The states of a member line.
constexpr SHORT kMemberNotConnected = 0;
constexpr SHORT kMemberConnected = 2;

constexpr int kEntryNameSize = 32;
constexpr int kEntryMemberNameSize = 66;

class CWorkgroupEntry {
public:
    // A new entry: state 0, access level 1 (read-only), no appointments. The name is cut to 31
    // characters; memberName may be null (a workgroup line).
    CWorkgroupEntry(int workgroupIndex, const char* name, const char* memberName, SHORT kind);
    virtual ~CWorkgroupEntry();
    CWorkgroupEntry(const CWorkgroupEntry&) = delete;
    CWorkgroupEntry& operator=(const CWorkgroupEntry&) = delete;

    // Deletes every appointment.
    virtual void ClearAppointments();
    // Under the site lock taken without waiting or a message: the member's site appointments of
    // the day, then his recurring ones expanded for it. When the lock is not had the array stays
    // as it was. Returns 0.
    virtual int LoadAppointments(LONG day);
    // The last shown appointment covering the slot (an appointment of length 0 covers one slot);
    // its index to *index when given; null when none.
    virtual WGAPPOINTMENT* AppointmentAtSlot(int slot, int* index);
    // Null outside the array.
    virtual WGAPPOINTMENT* AppointmentAt(int index);
    virtual WGAPPOINTMENT* AppointmentByHostId(LONG hostId);
    // Stores both and writes them as the entry's pair in WGCONECT.WGC.
    virtual void SetState(SHORT state, SHORT access);
    // "%3d%s" of workgroup index and name in one module-wide buffer.
    virtual const char* ListText();

    bool IsWorkgroup() const { return kind == kEntryWorkgroup; }
    bool IsMember() const { return kind != kEntryWorkgroup; }
    // Hidden appointments are neither drawn nor hit: the hidden byte set or the private kind bit.
    static bool IsHidden(const WGAPPOINTMENT& appointment);

    SHORT kind;
    char name[kEntryNameSize];
    char memberName[kEntryMemberNameSize];  // empty for a workgroup
    SHORT state = 0;
    SHORT workgroupIndex;
    SHORT accessLevel = 1;
    std::vector<WGAPPOINTMENT*> appointments;  // owned
};

// The text of a list line: the workgroup index three places wide, then the name. The list sorts
// by it, so the fixed width keeps workgroup 2 before workgroup 10 and a name that starts with a
// digit among its own workgroup's lines; a workgroup's own line has an empty name and so comes
// before its members.
std::string ListLineText(int workgroupIndex, const char* name);

// The schedule view's entries, in the order of the list's lines; the view owns them.
using WorkgroupEntries = std::vector<CWorkgroupEntry*>;
