// For the tests of processing requests at the invitee: a recording stand-in for the inbox and
// outbox panes, the maker's side of sending (as the maker's module delivers a request), and
// readers of what the site's files and the users' host databases hold.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/members/member_files.h"
#include "groupsched/data/settings/group_schedule_section.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/store_request.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "host/kvhost.h"
#include "key_listing.h"
#include "module_window.h"
#include "site_records.h"
#include "site_users.h"
#include "win/windows.h"

namespace testsupport {

inline constexpr LONG kRequestDay = 740000;
inline constexpr SHORT kMorning = 36;  // 9:00
inline constexpr SHORT kNoon = 48;
inline constexpr SHORT kAfternoon = 60;

// The inbox and outbox panes as a list of the items shown and counts of the calls.
class RecordingPanes : public teamcal::RequestPanes {
public:
    void ClearInbox() override {
        inbox.clear();
        ++clears;
    }
    void AddInboxItem(const WGINBOXITEM& item) override {
        inbox.push_back(item);
        if (onAdd) onAdd();
    }
    void RemoveInboxMatch(const WGREQUEST& request) override {
        for (auto entry = inbox.rbegin(); entry != inbox.rend(); ++entry) {
            if (teamcal::IsInboxMatch(entry->request, request)) {
                inbox.erase(std::next(entry).base());
                return;
            }
        }
    }
    void ReloadOutbox() override { ++reloads; }

    // The request numbers listed, in order.
    std::vector<LONG> InboxNumbers() const {
        std::vector<LONG> numbers;
        for (const WGINBOXITEM& item : inbox) numbers.push_back(LONG{item.request.appointment.requestNumber});
        return numbers;
    }

    std::vector<WGINBOXITEM> inbox;
    int clears = 0;
    int reloads = 0;
    std::function<void()> onAdd;  // runs after each item added
};

inline HGLOBAL TextBlock(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

// One invitee's record of a request from the maker, as the maker's module builds it.
inline WGREQUEST RequestFor(const std::string& maker, const std::string& invitee, LONG requestNumber,
                            SHORT slot = kMorning, SHORT accessLevel = kAccessFull,
                            const char* description = "Budget review") {
    WGAPPOINTMENT appointment;
    std::strncpy(appointment.member, invitee.c_str(), sizeof appointment.member - 1);
    std::strncpy(appointment.description, description, sizeof appointment.description - 1);
    appointment.date = kRequestDay;
    appointment.startSlot = slot;
    appointment.length = 4;
    appointment.kind = kGroupAppointmentKind;
    appointment.hostId = 0;
    appointment.requestNumber = requestNumber;
    return WGREQUEST(&appointment, maker.c_str(), "", accessLevel, kAttendanceMandatory, kActionNew, kStatusNew,
                     kNoInviteeList);
}

// Delivers the record as the maker's module does: stored (tagged by the maker's keys) with the
// invitee's flag raised, and the slot published as requested in the invitee's schedule. The
// request as stored (its memo ids filled in).
inline WGREQUEST Deliver(SiteUser& maker, WGREQUEST request, const std::string& notes = "",
                         const std::string& invitees = "") {
    maker.Activate();
    HGLOBAL notesBlock = notes.empty() ? nullptr : TextBlock(notes);
    HGLOBAL listBlock = invitees.empty() ? nullptr : TextBlock(invitees);
    // The lengths leave the NUL out: a memo need not end with one.
    EXPECT_EQ(StoreRequest(0, &request, notesBlock, static_cast<LONG>(notes.size()), listBlock,
                           static_cast<LONG>(invitees.size()), 1),
              1);
    if (notesBlock) GlobalFree(notesBlock);
    if (listBlock) GlobalFree(listBlock);
    WGAPPOINTMENT requested(&request.appointment);
    requested.requested = 1;
    SaveWorkgroupAppointment(0, &requested);
    return request;
}

// Sends a change of the stored record as the maker's module does: the record replaced by one for
// the new slot (keeping its access level and host id), the old site entry replaced by a requested
// one. The new record as stored.
inline WGREQUEST DeliverChange(SiteUser& maker, const WGREQUEST& stored, SHORT newSlot, const std::string& notes = "") {
    maker.Activate();
    WGREQUEST changed(&stored);
    changed.appointment.startSlot = newSlot;
    changed.appointment.requested = 0;
    changed.action = kActionChange;
    changed.status = kStatusNew;
    HGLOBAL notesBlock = notes.empty() ? nullptr : TextBlock(notes);
    EXPECT_EQ(ReplaceRequest(0, &stored, &changed, notesBlock, static_cast<LONG>(notes.size()), nullptr, 0, 1), 1);
    if (notesBlock) GlobalFree(notesBlock);
    DeleteWorkgroupAppointment(0, &stored.appointment);
    WGAPPOINTMENT requested(&changed.appointment);
    requested.requested = 1;
    SaveWorkgroupAppointment(0, &requested);
    return changed;
}

// The request as the maker's outbox list keeps it.
inline void AddToOutbox(SiteUser& maker, const WGREQUEST& request) {
    maker.Activate();
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    ASSERT_TRUE(outbox);
    char key[kOutboxKeyLength + 1] = {};
    std::strncpy(key, OutboxKey(request).c_str(), kOutboxKeyLength);
    LONG recordNumber = 0;
    ASSERT_EQ(outbox->AddRecord(&recordNumber, &request, key), ACCESS_OK);
}

// The requests of the active user's outbox list, in key order.
inline std::vector<WGREQUEST> OutboxRequests() {
    std::vector<WGREQUEST> requests;
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    if (!outbox) return requests;
    char key[kOutboxKeyLength + 1] = {};
    LONG recordNumber = 0;
    for (int result = access_find_key_at_or_after(outbox->KeyHandle(), &recordNumber, key); result == ACCESS_OK;
         result = access_next_key(outbox->KeyHandle(), &recordNumber, key)) {
        WGREQUEST sent;
        if (access_read_record(outbox->DataHandle(), recordNumber, &sent) == ACCESS_OK) requests.push_back(sent);
    }
    return requests;
}

// The request numbers of the active user's outbox list, in key order.
inline std::vector<LONG> OutboxNumbers() {
    std::vector<LONG> numbers;
    for (const WGREQUEST& sent : OutboxRequests()) numbers.push_back(LONG{sent.appointment.requestNumber});
    return numbers;
}

// The live records addressed to the invitee.
inline std::vector<SiteRequestRecord> SiteRequestsFor(const std::string& site, const std::string& invitee) {
    std::vector<SiteRequestRecord> records;
    for (const SiteRequestRecord& record : SiteRequests(site)) {
        if (record.request.appointment.Member() == invitee) records.push_back(record);
    }
    return records;
}

// The record of one request to the invitee; fails the test when there is not exactly one.
inline WGREQUEST SiteRequest(const std::string& site, const std::string& invitee, LONG requestNumber) {
    std::vector<WGREQUEST> found;
    for (const SiteRequestRecord& record : SiteRequestsFor(site, invitee)) {
        if (record.request.appointment.requestNumber == requestNumber) found.push_back(record.request);
    }
    EXPECT_EQ(found.size(), 1u) << invitee << " #" << requestNumber;
    return found.empty() ? WGREQUEST() : found.front();
}

// Changes a stored record in place, as something other than the module would.
inline void RewriteSiteRequest(const std::string& site, const std::string& invitee, LONG requestNumber,
                               const std::function<void(WGREQUEST&)>& change) {
    for (SiteRequestRecord record : SiteRequestsFor(site, invitee)) {
        if (record.request.appointment.requestNumber != requestNumber) continue;
        change(record.request);
        std::unique_ptr<CREQUESTFILES> files(OPENREQUESTFILES(site.c_str()));
        ASSERT_TRUE(files);
        ASSERT_TRUE(files->RewriteRequest(record.number, record.request));
    }
}

// The bytes of wgreques.fil and its two key files.
inline std::string RequestFileBytes(const std::string& site) {
    std::string bytes;
    for (const char* name : {"wgreques.fil", "wgreqmak.k1", "wgreqinv.k1"}) {
        std::FILE* file = std::fopen((site + name).c_str(), "rb");
        if (!file) continue;
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes.push_back(static_cast<char>(c));
        std::fclose(file);
    }
    return bytes;
}

inline std::vector<KeyEntry> InviteeKeys(const std::string& site) {
    return AllKeyEntries(site + "wgreqinv.k1", kInviteeKeyLength, 1);
}
inline std::vector<KeyEntry> MakerKeys(const std::string& site) {
    return AllKeyEntries(site + "wgreqmak.k1", kMakerKeyLength, 1);
}

// The length of a memo of the site notes file; 0 when it is gone.
inline LONG SiteMemoLength(const std::string& site, LONG id) {
    std::unique_ptr<CLockingMemoFile> memo(OpenMemoFile(site.c_str()));
    return memo ? kvapi_memo_length(0, memo->MemoHandle1(), id) : -1;
}

inline void SetNewRequestFlag(const std::string& site, const std::string& name, SHORT flag) {
    std::unique_ptr<CWGMEMBERFILES> files(OPENMEMBERFILES(site.c_str(), TRUE));
    ASSERT_TRUE(files);
    LONG recordNumber = files->FindMember(name);
    WGMEMBER member;
    ASSERT_TRUE(files->ReadMember(recordNumber, &member));
    member.newRequests = flag;
    ASSERT_EQ(access_rewrite_record(files->Members()->DataHandle(), recordNumber, &member), ACCESS_OK);
}

// An appointment the user enters in his organiser himself (an ordinary one, kind 1); its id.
inline LONG AddOwnHostAppointment(SiteUser& user, SHORT slot, const char* description = "Dentist") {
    user.Activate();
    TAGAPPOINTSTRUCT record;
    kvapi_new_appointment(user.Database(), kRequestDay, static_cast<WORD>(slot), &record);
    std::strncpy(record.description, description, sizeof record.description - 1);
    record.length = 4;
    record.kind = HOST_APPOINTMENT_KIND_NORMAL;
    EXPECT_TRUE(kvhost_user_add_appointment(user.Database(), &record, nullptr));
    return record.id;
}

inline void SetNotifyOfChanges(bool on) {
    WritePrivateProfileString(kGroupScheduleSection, "NOTIFYOFCHANGES", on ? "1" : "0",
                              teamcal::HostSettingsFile().c_str());
}

// The templates of the queued request dialogs, oldest first.
inline std::vector<SHORT> QueuedTemplates() {
    std::vector<SHORT> ids;
    for (const auto& entry : teamcal::ModuleRequestQueues().Dialogs()) ids.push_back(entry.templateId);
    return ids;
}

// Users A (the maker), B (full access granted to A) and C (none) of one site, with the module
// window and the recording panes.
class RequestUsers : public testing::Test {
protected:
    void SetUp() override {
        a_ = &site_.AddUser("A");
        b_ = &site_.AddUser("B");
        c_ = &site_.AddUser("C");
        b_->SetFullAccessPassword("secret");
        a_->ConnectWithFullAccess("B", "secret");
        MakeModuleWindow();
        teamcal::SetModuleRequestPanes(&panes_);
    }
    void TearDown() override { teamcal::SetModuleRequestPanes(nullptr); }

    const std::string& Site() const { return site_.Site(); }

    SharedSite site_;
    SiteUser* a_ = nullptr;
    SiteUser* b_ = nullptr;
    SiteUser* c_ = nullptr;
    RecordingPanes panes_;
};

}  // namespace testsupport
