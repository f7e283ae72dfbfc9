// Drafting and sending appointment requests between the users of one site: the organiser Alice
// invites Bob and Carol (Dave joins during edits), and the site's request, appointment and member
// files and Alice's outbox list are read back through the engine.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "afx/afxwin.h"
#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/requests/invitee.h"
#include "groupsched/requests/invitee_list_text.h"
#include "groupsched/requests/load_request_invitees.h"
#include "groupsched/requests/request_draft.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/request_tag.h"
#include "groupsched/requests/send_request.h"
#include "groupsched/requests/store_request.h"
#include "groupsched/data/settings/connect_state.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "child_process.h"
#include "site_records.h"
#include "site_users.h"

namespace {

constexpr LONG kDay = 738000;
constexpr SHORT kSlot = 36;
constexpr SHORT kLength = 4;
constexpr LONG kReview = 41;  // request numbers
constexpr LONG kBudget = 42;

HGLOBAL Block(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(text.size() + 1));
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

std::string BlockText(HGLOBAL block, LONG length) {
    if (!block) return "<none>";
    std::string text(static_cast<const char*>(GlobalLock(block)), static_cast<std::size_t>(length));
    GlobalUnlock(block);
    return text;
}

struct StoredRequest {
    LONG number;
    WGREQUEST record;
};

struct OutboxEntry {
    std::string key;
    WGREQUEST record;
};

// What a new request to one invitee carries.
struct Invitation {
    std::string invitee;
    std::string notes;
    SHORT attendance = kAttendanceMandatory;
};

class SendRequestTest : public testing::Test {
protected:
    void SetUp() override { FreshSite(); }

    // A new site with Alice and her three colleagues; Alice is left active.
    void FreshSite() {
        site_.reset();
        site_ = std::make_unique<testsupport::SharedSite>();
        for (const char* name : {"Bob", "Carol", "Dave"}) site_->AddUser(name);
        alice_ = &site_->AddUser("Alice");
        // Alice's connections: Bob's differs from the level his records carry, Dave's is what a new
        // invitee gets.
        WriteConnectState(0, "Bob", 1, kAccessFull);
        WriteConnectState(0, "Dave", 1, kAccessReadOnly);
        // She typed Bob's full-access password in an earlier session: his key is in her settings.
        teamcal::RememberScheduleKey("Bob", "bobs secret");
        teamcal::ForgetScheduleKeys();
    }

    // Alice's request as the Create Group Appointment dialog sends it: one record per invitee with
    // its flag raised and its site appointment marked requested, then her outbox entry. The entry,
    // which names the first invitee.
    WGREQUEST SendNew(LONG requestNumber, const std::vector<Invitation>& invitations, SHORT accessLevel,
                      const char* description = "Review", const std::string& list = "Bob, Carol") {
        alice_->Activate();
        WGAPPOINTMENT appointment;
        SetField(appointment.member, invitations.front().invitee.c_str());
        SetField(appointment.description, description);
        appointment.date = kDay;
        appointment.startSlot = kSlot;
        appointment.length = kLength;
        appointment.kind = kGroupAppointmentKind;
        appointment.requestNumber = requestNumber;
        const WGREQUEST sent(&appointment, "Alice", "alice@example.org", accessLevel, kAttendanceMandatory,
                             kActionNew, kStatusNew, kNoInviteeList);
        HGLOBAL listBlock = Block(list);
        for (const Invitation& invitation : invitations) {
            WGREQUEST request(&sent);
            SetField(request.appointment.member, invitation.invitee.c_str());
            request.attendance = invitation.attendance;
            HGLOBAL notes = invitation.notes.empty() ? nullptr : Block(invitation.notes);
            const LONG notesLength = notes ? static_cast<LONG>(invitation.notes.size() + 1) : 0;
            const LONG listLength = static_cast<LONG>(list.size() + 1);
            EXPECT_EQ(StoreRequest(0, &request, notes, notesLength, listBlock, listLength, 1), 1);
            if (notes) GlobalFree(notes);
            WGAPPOINTMENT requested(&request.appointment);
            requested.requested = 1;
            EXPECT_TRUE(SaveWorkgroupAppointment(0, &requested));
        }
        GlobalFree(listBlock);
        std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
        EXPECT_NE(outbox, nullptr);
        char key[kOutboxKeyLength + 1];
        CopyKey(OutboxKey(sent), key, sizeof key);
        LONG recordNumber = 0;
        EXPECT_EQ(outbox->AddRecord(&recordNumber, &sent, key), ACCESS_OK);
        return sent;
    }
    WGREQUEST SendReview() {
        return SendNew(kReview, {{"Bob", "Agenda"}, {"Carol", "Agenda"}}, kAccessViewOnly);
    }

    // Every live record of the site request file.
    std::vector<StoredRequest> Records() const {
        std::vector<StoredRequest> records;
        std::unique_ptr<CREQUESTFILES> files(OPENREQUESTFILES(site_->Site().c_str()));
        if (!files) return records;
        for (LONG number = 1; number < access_record_count(files->Requests()->DataHandle()); ++number) {
            WGREQUEST record;
            if (files->ReadRequest(number, &record)) records.push_back({number, record});
        }
        return records;
    }
    std::vector<StoredRequest> RecordsOf(LONG requestNumber) const {
        std::vector<StoredRequest> of;
        for (const StoredRequest& stored : Records()) {
            if (stored.record.appointment.requestNumber == requestNumber) of.push_back(stored);
        }
        return of;
    }
    // The one live record of the invitee in the request; fails the test when there is not exactly one.
    StoredRequest RecordOf(LONG requestNumber, const std::string& invitee) const {
        std::vector<StoredRequest> found;
        for (const StoredRequest& stored : RecordsOf(requestNumber)) {
            if (stored.record.appointment.Member() == invitee) found.push_back(stored);
        }
        EXPECT_EQ(found.size(), 1u) << invitee << " in request " << requestNumber;
        return found.empty() ? StoredRequest{0, WGREQUEST()} : found.front();
    }
    void ChangeRecord(LONG requestNumber, const std::string& invitee, void (*change)(WGREQUEST&)) const {
        StoredRequest stored = RecordOf(requestNumber, invitee);
        change(stored.record);
        std::unique_ptr<CREQUESTFILES> files(OPENREQUESTFILES(site_->Site().c_str()));
        ASSERT_TRUE(files && files->RewriteRequest(stored.number, stored.record));
    }

    // The live entries of wgappt.fil.
    std::vector<WGAPPOINTMENT> SiteAppointments() const { return testsupport::SiteAppointments(site_->Site()); }
    void SetSiteHostId(LONG requestNumber, const std::string& member, LONG hostId) const {
        WORD handle = access_open_data_file(0, (site_->Site() + "wgappt.fil").c_str(), sizeof(WGAPPOINTMENT));
        ASSERT_NE(handle, 0);
        for (LONG number = 1; number < access_record_count(handle); ++number) {
            WGAPPOINTMENT entry;
            if (access_read_record(handle, number, &entry) == ACCESS_OK && entry.requestNumber == requestNumber &&
                entry.Member() == member) {
                entry.hostId = hostId;
                EXPECT_EQ(access_rewrite_record(handle, number, &entry), ACCESS_OK);
            }
        }
        access_close_data_file(handle);
    }
    // "day/slot requested" of each of the member's site appointments of the request.
    std::vector<std::string> SiteAppointmentsOf(LONG requestNumber, const std::string& member) const {
        std::vector<std::string> found;
        for (const WGAPPOINTMENT& entry : SiteAppointments()) {
            if (entry.requestNumber == requestNumber && entry.Member() == member) {
                found.push_back(std::to_string(entry.date) + "/" + std::to_string(entry.startSlot) + " " +
                                std::to_string(entry.requested));
            }
        }
        return found;
    }

    // Alice's outbox list in key order (activates her).
    std::vector<OutboxEntry> Outbox() const {
        alice_->Activate();
        std::vector<OutboxEntry> entries;
        std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
        if (!outbox) return entries;
        char key[kOutboxKeyLength + 1] = {};
        LONG number = 0;
        for (int result = access_find_key_at_or_after(outbox->KeyHandle(), &number, key); result == ACCESS_OK;
             result = access_next_key(outbox->KeyHandle(), &number, key)) {
            WGREQUEST record;
            EXPECT_EQ(access_read_record(outbox->DataHandle(), number, &record), ACCESS_OK);
            entries.push_back({key, record});
        }
        return entries;
    }
    // Alice's outbox record of the request, as a draft edits it.
    WGREQUEST OutboxRecord(LONG requestNumber) const {
        for (const OutboxEntry& entry : Outbox()) {
            if (entry.record.appointment.requestNumber == requestNumber) return entry.record;
        }
        ADD_FAILURE() << "no outbox entry for " << requestNumber;
        return WGREQUEST();
    }

    std::string SiteMemo(LONG id) const {
        std::unique_ptr<CLockingMemoFile> memo(OpenMemoFile(site_->Site().c_str()));
        LONG length = 0;
        HGLOBAL block = memo ? kvapi_read_memo(0, memo->MemoHandle1(), id, &length) : nullptr;
        std::string text = BlockText(block, length);
        if (block) GlobalFree(block);
        return text;
    }

    void ClearFlags() const {
        for (const char* name : {"Bob", "Carol", "Dave", "Alice"}) {
            WGMEMBER member = site_->Member(name);
            WGMEMBER old = member;
            member.newRequests = 0;
            ASSERT_TRUE(SAVEWORKGROUPMEMBER(site_->Site().c_str(), &member, &old, FALSE));
            ASSERT_EQ(Flag(name), 0);
        }
    }
    SHORT Flag(const char* name) const { return site_->Member(name).newRequests; }

    static std::vector<std::string> InviteeNames(const CPtrArray& invitees) {
        std::vector<std::string> names;
        for (int index = 0; index < invitees.GetSize(); ++index) {
            names.push_back(FieldText(CRequestDraft::InviteeAt(invitees, index)->name));
        }
        return names;
    }
    static void MoveToRemoved(CRequestDraft& draft, const std::string& name) {
        CPtrArray& invitees = *draft.Invitees();
        for (int index = 0; index < invitees.GetSize(); ++index) {
            if (FieldText(CRequestDraft::InviteeAt(invitees, index)->name) == name) {
                draft.RemovedInvitees()->Add(invitees.GetAt(index));
                invitees.RemoveAt(index);
                return;
            }
        }
        ADD_FAILURE() << name << " is not an invitee";
    }

    std::unique_ptr<testsupport::SharedSite> site_;
    testsupport::SiteUser* alice_ = nullptr;
};

// --- Invitees and the invitee-list text ---------------------------------------------------------

TEST(Invitee, ConstructorsFillTheirKindsFieldsAndCutLongTexts) {
    const std::string longName(40, 'n');
    SInvitee member("Bob", 2, 1, 17);
    EXPECT_EQ(member.kind, kInviteeMember);
    EXPECT_STREQ(member.name, "Bob");
    EXPECT_EQ(member.attendance, 1);
    EXPECT_EQ(member.member.workgroupIndex, 2);
    EXPECT_EQ(member.member.recordNumber, 17);

    SInvitee remote(longName.c_str(), "eve@example.org", 1, nullptr);
    EXPECT_EQ(remote.kind, kInviteeRemote);
    EXPECT_EQ(std::string(remote.name), longName.substr(0, 31));
    EXPECT_EQ(remote.attendance, kAttendanceMandatory);
    EXPECT_STREQ(remote.remote.address, "eve@example.org");
    EXPECT_EQ(remote.remote.mailService, 1);
    EXPECT_STREQ(remote.remote.statement, "");

    SInvitee general(kInviteeMember, nullptr, 3, "ignored");
    EXPECT_TRUE(general.IsMember());
    EXPECT_STREQ(general.name, "");
    EXPECT_EQ(general.member.workgroupIndex, 3);
    EXPECT_EQ(general.member.recordNumber, 0);
    SInvitee mailed(kInviteeRemote, "Eve", 3, "eve@example.org");
    EXPECT_FALSE(mailed.IsMember());
    EXPECT_STREQ(mailed.remote.address, "eve@example.org");
    EXPECT_EQ(mailed.attendance, kAttendanceMandatory);
}

TEST(InviteeListText, JoinsAllInviteesInOrderAndCountsTheZero) {
    struct Case {
        std::vector<const char*> names;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{"Bob"}, "Bob"},
        {{"Bob", "Eve", "Carol"}, "Bob, Eve, Carol"},
    };
    for (const Case& c : cases) {
        WGREQUEST request;
        CRequestDraft draft(&request, nullptr);
        for (const char* name : c.names) {
            draft.Invitees()->Add(std::string(name) == "Eve" ? new SInvitee(name, "eve@example.org", 0, "")
                                                              : new SInvitee(name, 0, 0, 0));
        }
        HGLOBAL text = nullptr;
        LONG length = -1;
        BuildInviteeListText(&text, &length, &draft);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(length, static_cast<LONG>(c.text.size() + 1));
        EXPECT_EQ(BlockText(text, length), c.text + '\0');
        GlobalFree(text);
    }
}

// --- Loading a draft ----------------------------------------------------------------------------

TEST_F(SendRequestTest, LoadListsTheRequestsLiveInviteesWithTheirAnswersAndItsNotesOnce) {
    SendNew(kReview, {{"Bob", "Agenda"}, {"Carol", "Other notes"}, {"Dave", "Agenda"}}, kAccessViewOnly);
    // Another request of Alice at the same day, slot and description, to Bob only.
    SendNew(kBudget, {{"Bob", "", 1}}, kAccessFull, "Review", "Bob");
    ChangeRecord(kReview, "Carol", [](WGREQUEST& r) { r.status = kStatusConfirmed; });
    ChangeRecord(kReview, "Dave", [](WGREQUEST& r) { r.action = kActionDelete; });

    struct Case {
        LONG requestNumber;
        std::vector<std::string> invitees;
        std::vector<DWORD_PTR> statuses;
        SHORT accessLevel;  // copied from the record the invitee key finds
        SHORT attendance;
        std::string list;
        std::string notes;
    };
    const std::vector<Case> cases = {
        {kReview, {"Bob", "Carol"}, {kStatusNew, kStatusConfirmed}, kAccessViewOnly, 0, "Bob, Carol",
         std::string("Agenda") + '\0'},
        {kBudget, {"Bob"}, {kStatusNew}, kAccessFull, 1, "Bob", "<none>"},
    };
    for (const Case& c : cases) {
        WGREQUEST request = OutboxRecord(c.requestNumber);
        SetField(request.maker, "");  // filled from the site
        SetField(request.makerAddress, "stale@example.org");
        CWnd parent;
        ASSERT_TRUE(
            parent.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPED, 0, 0, 300, 200, HWND(), HMENU()));
        CComboBox workgroups;
        ASSERT_TRUE(workgroups.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &parent, 11));
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &parent, 12));

        CRequestDraft draft(&request, &parent);
        LoadRequestInvitees(&workgroups, &list, &draft);

        ASSERT_EQ(workgroups.GetCount(), 1);
        CString workgroup;
        workgroups.GetLBText(0, workgroup);
        EXPECT_EQ(std::string(static_cast<LPCSTR>(workgroup)), testsupport::kSiteWorkgroup);
        EXPECT_EQ(InviteeNames(*draft.Invitees()), c.invitees) << c.requestNumber;
        ASSERT_EQ(list.GetCount(), static_cast<int>(c.invitees.size()));
        for (int item = 0; item < list.GetCount(); ++item) {
            CString text;
            list.GetText(item, text);
            EXPECT_EQ(std::string(static_cast<LPCSTR>(text)), c.invitees[item]);
            EXPECT_EQ(list.GetItemData(item), c.statuses[item]);
            const SInvitee& invitee = *CRequestDraft::InviteeAt(*draft.Invitees(), item);
            EXPECT_EQ(invitee.kind, kInviteeMember);
            EXPECT_EQ(invitee.member.workgroupIndex, 0);
            EXPECT_EQ(invitee.member.recordNumber, RecordOf(c.requestNumber, c.invitees[item]).number);
        }
        EXPECT_STREQ(request.maker, "Alice");
        EXPECT_STREQ(request.makerAddress, "alice@example.org");
        EXPECT_EQ(+request.accessLevel, c.accessLevel) << c.requestNumber;
        EXPECT_EQ(+request.attendance, c.attendance) << c.requestNumber;
        EXPECT_EQ(SiteMemo(request.inviteeListId), c.list + '\0');
        // The first record in maker order that has notes gives them, with the memo's own length.
        EXPECT_EQ(BlockText(draft.Notes(), draft.NotesLength()), c.notes) << c.requestNumber;
    }
}

TEST_F(SendRequestTest, LoadWithoutControlsOrWithoutItsRecordLeavesTheDraftEmpty) {
    SendReview();
    WGREQUEST request = OutboxRecord(kReview);
    request.appointment.requestNumber = kBudget;  // no such request in the site
    CRequestDraft missing(&request, nullptr);
    LoadRequestInvitees(nullptr, nullptr, &missing);
    EXPECT_EQ(missing.Invitees()->GetSize(), 0);
    EXPECT_EQ(missing.Notes(), nullptr);

    WGREQUEST review = OutboxRecord(kReview);
    CRequestDraft draft(&review, nullptr);
    LoadRequestInvitees(nullptr, nullptr, &draft);
    EXPECT_EQ(InviteeNames(*draft.Invitees()), (std::vector<std::string>{"Bob", "Carol"}));
}

// --- Sending a change ---------------------------------------------------------------------------

// Alice edits in a process of her own; the site is read back in the test's process.
TEST_F(SendRequestTest, ChangeMovesEveryRecordAppointmentAndTheOutboxEntryToTheNewSlot) {
    struct Case {
        BOOL sendList;
        const char* description;
        const char* expectedDescription;
    };
    const std::vector<Case> cases = {{TRUE, "Budget talk", "Budget talk"}, {FALSE, "", "Review"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        FreshSite();
        SendReview();
        // Bob confirmed and applied it: his record and his site appointment carry the host id.
        ChangeRecord(kReview, "Bob", [](WGREQUEST& r) {
            r.status = kStatusConfirmed;
            r.appointment.hostId = 77;
        });
        SetSiteHostId(kReview, "Bob", 77);
        ClearFlags();

        const pid_t alice = testsupport::Spawn([&] {
            alice_->Activate();
            WGREQUEST request = OutboxRecord(kReview);
            CRequestDraft draft(&request, nullptr);
            LoadRequestInvitees(nullptr, nullptr, &draft);
            if (draft.Invitees()->GetSize() != 2) return 2;
            draft.Invitees()->Add(new SInvitee("Dave", 0, 1, 0));
            draft.Invitees()->Add(new SInvitee("Eve", "eve@example.org", 0, ""));
            CString description(c.description);
            SendRequest(kDay + 1, 40, 6, c.sendList, &description, &draft);
            return 0;
        });
        ASSERT_EQ(testsupport::ExitCodeOf(alice), 0);

        std::vector<StoredRequest> records = RecordsOf(kReview);
        EXPECT_EQ(records.size(), 3u) << "the old records are replaced, the remote invitee has none";
        for (const char* invitee : {"Bob", "Carol", "Dave"}) {
            SCOPED_TRACE(invitee);
            const WGREQUEST record = RecordOf(kReview, invitee).record;
            EXPECT_EQ(+record.appointment.date, kDay + 1);
            EXPECT_EQ(+record.appointment.startSlot, 40);
            EXPECT_EQ(+record.appointment.length, 6);
            EXPECT_EQ(+record.appointment.kind, kGroupAppointmentKind);
            EXPECT_STREQ(record.appointment.description, c.expectedDescription);
            EXPECT_EQ(+record.action, kActionChange);
            EXPECT_EQ(+record.status, kStatusNew);
            EXPECT_STREQ(record.maker, "Alice");
            EXPECT_EQ(SiteMemo(record.appointment.noteId), std::string("Agenda") + '\0');
            if (c.sendList) {
                EXPECT_EQ(SiteMemo(record.inviteeListId), std::string("Bob, Carol, Dave, Eve") + '\0');
            } else {
                EXPECT_EQ(+record.inviteeListId, kNoInviteeList);
            }
            EXPECT_EQ(SiteAppointmentsOf(kReview, invitee), (std::vector<std::string>{"738001/40 1"}));
            EXPECT_EQ(Flag(invitee), 1);
        }
        // Old invitees keep their level and host id; the new one has Alice's connection level.
        EXPECT_EQ(+RecordOf(kReview, "Bob").record.accessLevel, kAccessViewOnly);
        EXPECT_EQ(+RecordOf(kReview, "Bob").record.appointment.hostId, 77);
        EXPECT_EQ(+RecordOf(kReview, "Carol").record.accessLevel, kAccessViewOnly);
        EXPECT_EQ(+RecordOf(kReview, "Dave").record.accessLevel, kAccessReadOnly);
        EXPECT_EQ(+RecordOf(kReview, "Dave").record.appointment.hostId, 0);
        EXPECT_EQ(+RecordOf(kReview, "Dave").record.attendance, 1);
        EXPECT_EQ(Flag("Alice"), 0);

        std::vector<OutboxEntry> outbox = Outbox();
        ASSERT_EQ(outbox.size(), 1u);
        EXPECT_EQ(outbox[0].key, OutboxKey(kDay + 1, 40, c.expectedDescription));
        EXPECT_EQ(+outbox[0].record.appointment.length, 6);
        EXPECT_EQ(+outbox[0].record.action, kActionChange);
        EXPECT_EQ(+outbox[0].record.status, kStatusNew);
        EXPECT_EQ(+outbox[0].record.appointment.requestNumber, kReview);
    }
}

TEST_F(SendRequestTest, RemovedInviteesGetDeletionsAndLoseTheirSiteAppointments) {
    struct Case {
        std::vector<std::string> removed;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {{{"Carol"}, {"Bob"}}, {{"Bob"}, {"Carol"}}, {{"Bob", "Carol"}, {}}};
    for (const Case& c : cases) {
        FreshSite();
        SendReview();
        ClearFlags();
        alice_->Activate();
        WGREQUEST request = OutboxRecord(kReview);
        CRequestDraft draft(&request, nullptr);
        LoadRequestInvitees(nullptr, nullptr, &draft);
        for (const std::string& name : c.removed) MoveToRemoved(draft, name);
        CString description("Review");
        SendRequest(kDay, 44, kLength, FALSE, &description, &draft);

        for (const std::string& name : c.removed) {
            SCOPED_TRACE(name);
            const WGREQUEST record = RecordOf(kReview, name).record;
            EXPECT_EQ(+record.action, kActionDelete);
            EXPECT_EQ(+record.status, kStatusNew);
            EXPECT_EQ(+record.appointment.startSlot, kSlot) << "a deletion stays where the invitee had it";
            EXPECT_TRUE(SiteAppointmentsOf(kReview, name).empty());
            EXPECT_EQ(Flag(name.c_str()), 1);
        }
        for (const std::string& name : c.kept) {
            EXPECT_EQ(+RecordOf(kReview, name).record.appointment.startSlot, 44);
            EXPECT_EQ(SiteAppointmentsOf(kReview, name), (std::vector<std::string>{"738000/44 1"}));
        }
        std::vector<OutboxEntry> outbox = Outbox();
        ASSERT_EQ(outbox.size(), 1u);
        EXPECT_EQ(outbox[0].key, OutboxKey(kDay, 44, "Review"));

        // The next edit still finds the request, also when the invitee its entry named is gone.
        WGREQUEST again = outbox[0].record;
        CRequestDraft reloaded(&again, nullptr);
        LoadRequestInvitees(nullptr, nullptr, &reloaded);
        EXPECT_EQ(InviteeNames(*reloaded.Invitees()), c.kept);
    }
}

// The tag covers the action, so a deletion is signed again for its invitee.
TEST_F(SendRequestTest, ADeletionCarriesAValidTagForItsInvitee) {
    alice_->ConnectWithFullAccess("Carol", "carols secret");
    SendReview();
    const auto key = DeriveRequestTagKey("carols secret", "Carol");
    ASSERT_TRUE(key);
    ASSERT_TRUE(HasValidTag(RecordOf(kReview, "Carol").record, *key));

    WGREQUEST request = OutboxRecord(kReview);
    CRequestDraft draft(&request, nullptr);
    LoadRequestInvitees(nullptr, nullptr, &draft);
    MoveToRemoved(draft, "Carol");
    CString description("");
    SendRequest(kDay, kSlot, kLength, FALSE, &description, &draft);
    const WGREQUEST carol = RecordOf(kReview, "Carol").record;
    EXPECT_EQ(+carol.action, kActionDelete);
    EXPECT_TRUE(HasValidTag(carol, *key));
}

// New invitees get Alice's stored connection level, but full access only where a key proves it:
// Bob's is kept in her settings from an earlier session; Dave's connection was stored as full
// access but no key for him is kept.
TEST_F(SendRequestTest, FullAccessIsClaimedOnlyWhereAKeyProvesIt) {
    WriteConnectState(0, "Dave", 1, kAccessFull);
    SendNew(kBudget, {{"Carol", ""}}, kAccessViewOnly, "Budget", "Carol");
    const pid_t alice = testsupport::Spawn([&] {
        alice_->Activate();
        WGREQUEST request = OutboxRecord(kBudget);
        CRequestDraft draft(&request, nullptr);
        LoadRequestInvitees(nullptr, nullptr, &draft);
        draft.Invitees()->Add(new SInvitee("Bob", 0, 1, 0));
        draft.Invitees()->Add(new SInvitee("Dave", 0, 1, 0));
        CString description("");
        SendRequest(kDay, kSlot, kLength, FALSE, &description, &draft);
        return 0;
    });
    ASSERT_EQ(testsupport::ExitCodeOf(alice), 0);

    const WGREQUEST bob = RecordOf(kBudget, "Bob").record;
    EXPECT_EQ(+bob.accessLevel, kAccessFull);
    EXPECT_TRUE(HasValidTag(bob, *DeriveRequestTagKey("bobs secret", "Bob")));
    const WGREQUEST dave = RecordOf(kBudget, "Dave").record;
    EXPECT_EQ(+dave.accessLevel, kAccessReadOnly);
    const BYTE zero[kRequestTagSize] = {};
    EXPECT_EQ(std::memcmp(dave.tag, zero, sizeof zero), 0);
}

TEST_F(SendRequestTest, ARequestNoLongerInTheOutboxSendsNothingButStillCancelsTheRemoved) {
    SendReview();
    alice_->Activate();
    WGREQUEST request = OutboxRecord(kReview);
    CRequestDraft draft(&request, nullptr);
    LoadRequestInvitees(nullptr, nullptr, &draft);
    MoveToRemoved(draft, "Carol");
    SetField(request.appointment.description, "Renamed elsewhere");  // its key is not in the outbox
    CString description("Budget");
    SendRequest(kDay + 2, 10, 2, TRUE, &description, &draft);

    EXPECT_EQ(+RecordOf(kReview, "Carol").record.action, kActionDelete);
    const WGREQUEST bob = RecordOf(kReview, "Bob").record;
    EXPECT_EQ(+bob.action, kActionNew);
    EXPECT_EQ(+bob.appointment.date, kDay);
    EXPECT_EQ(SiteAppointmentsOf(kReview, "Bob"), (std::vector<std::string>{"738000/36 1"}));
    std::vector<OutboxEntry> outbox = Outbox();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0].key, OutboxKey(kDay, kSlot, "Review"));
    EXPECT_EQ(+outbox[0].record.action, kActionNew);
}

// Two requests of Alice with the same description, day and slot share their outbox key and
// their invitee keys: each send touches only its own.
TEST_F(SendRequestTest, RequestsSharingDescriptionDayAndSlotAreSentApart) {
    SendReview();
    SendNew(kBudget, {{"Bob", "Budget notes"}}, kAccessReadOnly, "Review", "Bob");
    struct Step {
        LONG edited;
        LONG untouched;
        SHORT slot;
    };
    for (const Step step : {Step{kBudget, kReview, 50}, Step{kReview, kBudget, 60}}) {
        SCOPED_TRACE(step.edited);
        std::vector<StoredRequest> before = RecordsOf(step.untouched);
        const std::vector<std::string> appointmentsBefore = SiteAppointmentsOf(step.untouched, "Bob");
        const WGREQUEST untouchedEntry = OutboxRecord(step.untouched);

        WGREQUEST request = OutboxRecord(step.edited);
        CRequestDraft draft(&request, nullptr);
        LoadRequestInvitees(nullptr, nullptr, &draft);
        CString description("");
        SendRequest(kDay, step.slot, kLength, FALSE, &description, &draft);

        std::vector<StoredRequest> after = RecordsOf(step.untouched);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].number, before[i].number);
            EXPECT_EQ(std::memcmp(&after[i].record, &before[i].record, sizeof(WGREQUEST)), 0);
        }
        EXPECT_EQ(SiteAppointmentsOf(step.untouched, "Bob"), appointmentsBefore);
        EXPECT_EQ(+RecordOf(step.edited, "Bob").record.appointment.startSlot, step.slot);
        EXPECT_EQ(SiteAppointmentsOf(step.edited, "Bob"),
                  (std::vector<std::string>{"738000/" + std::to_string(step.slot) + " 1"}));

        std::vector<OutboxEntry> outbox = Outbox();
        ASSERT_EQ(outbox.size(), 2u);
        for (const OutboxEntry& entry : outbox) {
            if (entry.record.appointment.requestNumber == step.untouched) {
                EXPECT_EQ(std::memcmp(&entry.record, &untouchedEntry, sizeof(WGREQUEST)), 0);
                EXPECT_EQ(entry.key, OutboxKey(untouchedEntry));
            } else {
                EXPECT_EQ(entry.key, OutboxKey(kDay, step.slot, "Review"));
                EXPECT_EQ(+entry.record.action, kActionChange);
            }
        }
    }
}

// A remembered record number that no longer names the invitee's record of this request: the
// record there is left alone and the invitee is sent the request as a new one.
TEST_F(SendRequestTest, AStaleRecordNumberIsTreatedAsANewInvitee) {
    struct Case {
        const char* what;
        bool deleteIt;  // the other record is gone as well
    };
    for (const Case& c : {Case{"another request's record", false}, Case{"a deleted record", true}}) {
        SCOPED_TRACE(c.what);
        FreshSite();
        SendReview();
        SendNew(kBudget, {{"Bob", ""}}, kAccessFull, "Budget", "Bob");
        const StoredRequest other = RecordOf(kBudget, "Bob");
        if (c.deleteIt) {
            ASSERT_EQ(DeleteRequestRecord(0, &other.record), 1);
        }

        alice_->Activate();
        WGREQUEST request = OutboxRecord(kReview);
        CRequestDraft draft(&request, nullptr);
        LoadRequestInvitees(nullptr, nullptr, &draft);
        MoveToRemoved(draft, "Carol");
        CRequestDraft::InviteeAt(*draft.RemovedInvitees(), 0)->member.recordNumber = other.number;
        CRequestDraft::InviteeAt(*draft.Invitees(), 0)->member.recordNumber = other.number;
        CString description("");
        SendRequest(kDay, 50, kLength, FALSE, &description, &draft);

        std::vector<StoredRequest> budget = RecordsOf(kBudget);
        if (c.deleteIt) {
            EXPECT_TRUE(budget.empty());
        } else {
            ASSERT_EQ(budget.size(), 1u);
            EXPECT_EQ(std::memcmp(&budget[0].record, &other.record, sizeof(WGREQUEST)), 0);
            EXPECT_EQ(SiteAppointmentsOf(kBudget, "Bob"), (std::vector<std::string>{"738000/36 1"}));
        }
        // Bob's new record carries Alice's connection level, as a new invitee's does.
        std::vector<StoredRequest> bob;
        for (const StoredRequest& stored : RecordsOf(kReview)) {
            if (stored.record.appointment.Member() == "Bob" && stored.record.appointment.startSlot == 50) {
                bob.push_back(stored);
            }
        }
        ASSERT_EQ(bob.size(), 1u);
        EXPECT_EQ(+bob[0].record.accessLevel, kAccessFull);
        EXPECT_EQ(+bob[0].record.appointment.hostId, 0);
        // Carol's stale number cancelled nothing.
        EXPECT_EQ(+RecordOf(kReview, "Carol").record.action, kActionNew);
    }
}

}  // namespace
