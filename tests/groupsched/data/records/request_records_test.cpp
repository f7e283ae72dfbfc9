/*
 * Checks requests from the record up to the files they are stored in. The first tests build
 * records in memory and compare their bytes, keys and tags. The RequestFiles tests then store and
 * delete requests on a shared site and read back records, index keys, memos and the members'
 * newRequests flags through the fixture's helpers. While logged out, the same calls must write to
 * logs instead. The last tests follow the signing key, from a connection or from the settings, to
 * the tag that the invitee checks. Request files are held by one opener at a time, so a test must
 * release them before it reads them back.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "golden_bytes.h"
#include "groupsched/data/settings/access_passwords.h"
#include "groupsched/data/workgroup.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/request_tag.h"
#include "groupsched/requests/store_request.h"
#include "key_listing.h"
#include "module_window.h"
#include "script_checks.h"
#include "site_users.h"
#include "win/layer.h"
#include "win/scripted_user.h"

namespace {

using testsupport::AllKeyEntries;
using testsupport::AllKeys;
using testsupport::GoldenBytes;
using testsupport::RecordBytes;

// The expected keys spell this day out as 738000, followed by slot 36, so a change here has to be
// made in those texts too.
constexpr LONG kDay = 738000;

// Fills the record straight from the fixture's bytes, so what the constructors do has no part in
// it. The cast to void pointer tells the compiler that overwriting an object with constructors is
// intended.
WGAPPOINTMENT GoldenAppointment(const char* fixture) {
    WGAPPOINTMENT appointment;
    std::string bytes = GoldenBytes(fixture);
    std::memcpy(static_cast<void*>(&appointment), bytes.data(), sizeof appointment);
    return appointment;
}

// The request of the golden record: "Review" from Alice to Bob, signed with Bob's password.
WGREQUEST GoldenRequest() {
    WGAPPOINTMENT appointment;
    std::strcpy(appointment.member, "Bob");
    std::strcpy(appointment.description, "Review");
    appointment.date = kDay;
    appointment.startSlot = 36;
    appointment.noteId = 12;
    appointment.startTime = 9.0f;
    appointment.length = 8;
    appointment.kind = kGroupAppointmentKind;
    appointment.requestNumber = 41;
    appointment.requested = 1;
    WGREQUEST request(&appointment, "Alice", "alice@example.com", kAccessFull, 1, kActionNew, kStatusNew, 7);
    // Signing comes last because the tag is computed from the record's fields; changing a covered
    // field afterwards would make it invalid. The tag test derives its key from "Secret" and still
    // accepts this record.
    SignRequest(request, *DeriveRequestTagKey("secret", "Bob"));  // the password is compared ignoring case
    return request;
}

TEST(RequestRecordLayout, RecordTagAndKeysMatchTheirGoldenBytes) {
    WGREQUEST request = GoldenRequest();
    EXPECT_EQ(RecordBytes(request), GoldenBytes("wgrequest"));
    EXPECT_EQ(MakerKey(request), GoldenBytes("wgrequest_maker_key"));
    EXPECT_EQ(InviteeKey(request), GoldenBytes("wgrequest_invitee_key"));
    EXPECT_EQ(OutboxKey(request), GoldenBytes("outbox_key"));
}

TEST(RequestRecordLayout, NewCopiedAndInboxRecords) {
    WGREQUEST empty;
    EXPECT_EQ(+empty.inviteeListId, kNoInviteeList);
    EXPECT_EQ(+empty.appointment.noteId, kNoSiteNote);
    std::string bytes = RecordBytes(empty);
    // The appointment stands at the start of the request, so its noteId is at offset 76 here as
    // well. The invitee list id takes bytes 415 to 418. With both cleared, the rest of the 435
    // bytes must be zero.
    bytes.replace(76, 4, 4, '\0');
    bytes.replace(415, 4, 4, '\0');
    EXPECT_EQ(bytes, std::string(435, '\0'));

    std::string longMaker(40, 'm');
    // A null appointment and a null address are accepted, and the address becomes an empty text.
    // The 2 lands in action, which is why kActionChange is expected below.
    WGREQUEST cut(nullptr, longMaker.c_str(), nullptr, 1, 0, 2, 3, 5);
    EXPECT_EQ(std::string(cut.maker), std::string(31, 'm'));
    EXPECT_EQ(cut.makerAddress[0], '\0');
    EXPECT_EQ(+cut.action, kActionChange);

    WGREQUEST golden = GoldenRequest();
    EXPECT_EQ(RecordBytes(WGREQUEST(&golden)), RecordBytes(golden));
    WGINBOXITEM item(&golden, 0, 9);
    EXPECT_EQ(RecordBytes(item.request), RecordBytes(golden));
    EXPECT_EQ(+item.recordNumber, 9);
}

// The key is 32 characters of maker, 6 of date, 2 of slot and 30 of invitee, 70 in all. A
// 31-character invitee loses his last letter, so two long names can share a key. The prefix is the
// first 40 characters, without the invitee.
TEST(RequestRecordLayout, MakerKeyCutsTheInviteeToThirtyCharacters) {
    WGREQUEST request = GoldenRequest();
    std::strcpy(request.appointment.member, "A name of thirty-one characters");
    EXPECT_EQ(MakerKey(request), "Alice" + std::string(27, ' ') + "73800036A name of thirty-one character");
    EXPECT_EQ(MakerKey(request).size(), 70u);
    EXPECT_EQ(MakerKeyPrefix(request), "Alice" + std::string(27, ' ') + "73800036");
}

TEST(RequestRecordLayout, TagCoversTheFieldsThatDecideTheAppointment) {
    // Name and password both go into the key: below, changing either one alone gives a key that
    // rejects the tag.
    const auto key = *DeriveRequestTagKey("Secret", "Bob");
    WGREQUEST signed_ = GoldenRequest();
    EXPECT_TRUE(HasValidTag(signed_, key));
    EXPECT_FALSE(HasValidTag(signed_, *DeriveRequestTagKey("Secret", "Carol")));
    EXPECT_FALSE(HasValidTag(signed_, *DeriveRequestTagKey("", "Bob")));

    // The invitee's answers (status, access level after a conflict, host id) keep the tag valid.
    WGREQUEST answered(&signed_);
    answered.status = kStatusConfirmed;
    answered.accessLevel = kAccessReadOnly;
    answered.appointment.hostId = 77;
    answered.appointment.requested = 0;
    EXPECT_TRUE(HasValidTag(answered, key));

    // Each entry alters one thing, so a tag that still passes points to the field left out of it.
    // The last entry leaves the fields alone and flips one bit in the tag's byte 15, which shows
    // that the comparison reaches that far.
    std::vector<void (*)(WGREQUEST&)> changes = {
        [](WGREQUEST& r) { r.appointment.requestNumber = 42; },
        [](WGREQUEST& r) { std::strcpy(r.appointment.member, "Bobby"); },
        [](WGREQUEST& r) { std::strcpy(r.maker, "Mallory"); },
        [](WGREQUEST& r) { r.appointment.date += 1; },
        [](WGREQUEST& r) { r.appointment.startSlot = 37; },
        [](WGREQUEST& r) { r.appointment.length = 9; },
        [](WGREQUEST& r) { r.action = kActionChange; },
        [](WGREQUEST& r) { r.tag[15] ^= 1; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy for each change keeps an earlier change from causing the failure expected
        // of a later one.
        WGREQUEST changed(&signed_);
        changes[i](changed);
        EXPECT_FALSE(HasValidTag(changed, key)) << "change " << i;
    }
}

// Requests between users of one site, checked through the site's files.
class RequestFiles : public testing::Test {
protected:
    // The pointer to Bob is taken before three more users are added, so SharedSite has to keep its
    // users at fixed addresses. Tests that never call Activate act as Alice Maker, who is added
    // last. The member Alice has a name that begins hers, which would expose a match on part of a
    // name.
    void SetUp() override {
        bob_ = &site_.AddUser("Bob");
        site_.AddUser("Carol");
        site_.AddUser("Alice");
        alice_ = &site_.AddUser("Alice Maker");
    }

    WGREQUEST Request(const char* invitee, LONG requestNumber, SHORT slot = 36) const {
        WGAPPOINTMENT appointment;
        std::strcpy(appointment.member, invitee);
        std::strcpy(appointment.description, "Review");
        appointment.date = kDay;
        appointment.startSlot = slot;
        appointment.length = 4;
        appointment.kind = kGroupAppointmentKind;
        appointment.requestNumber = requestNumber;
        return WGREQUEST(&appointment, "Alice Maker", "", kAccessReadOnly, 0, kActionNew, kStatusNew, kNoInviteeList);
    }

    // The block includes the terminator, and callers pass that length on: "Bring the figures" has
    // 17 characters and is stored with length 18. The block stays the caller's, who frees it after
    // the store calls.
    static HGLOBAL Block(const std::string& text) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1);
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        return block;
    }

    // Opens the request files itself and releases them on return, so nobody else may be holding
    // them. Files that can't be opened also give an empty list, and tests that index the result
    // check its size first.
    std::vector<WGREQUEST> Records() const {
        std::vector<WGREQUEST> records;
        std::unique_ptr<CREQUESTFILES> files(OPENREQUESTFILES(site_.Site().c_str()));
        if (!files) return records;
        // Record numbers start at 1, and the count takes in number 0, hence the strict comparison.
        // Numbers that ReadRequest refuses are skipped, so a position in the result need not match
        // a record number.
        for (LONG number = 1; number < access_record_count(files->Requests()->DataHandle()); ++number) {
            WGREQUEST record;
            if (files->ReadRequest(number, &record)) records.push_back(record);
        }
        return records;
    }
    std::vector<std::string> MakerKeys() const { return AllKeys(site_.Site() + "wgreqmak.k1", kMakerKeyLength, 1); }
    std::vector<std::string> InviteeKeys() const {
        return AllKeys(site_.Site() + "wgreqinv.k1", kInviteeKeyLength, 1);
    }
    std::string SiteMemo(LONG id) const {
        std::unique_ptr<CLockingMemoFile> memo(OpenMemoFile(site_.Site().c_str()));
        LONG length = 0;
        HGLOBAL block = memo ? kvapi_read_memo(0, memo->MemoHandle1(), id, &length) : nullptr;
        if (!block) return "<none>";
        std::string text(static_cast<const char*>(GlobalLock(block)), static_cast<std::size_t>(length));
        GlobalUnlock(block);
        GlobalFree(block);
        // Going through c_str drops the stored terminator; with it the text would be one character
        // longer than the literals it is compared with.
        return text.c_str();
    }

    testsupport::SharedSite site_;
    testsupport::SiteUser* bob_ = nullptr;
    testsupport::SiteUser* alice_ = nullptr;
};

TEST_F(RequestFiles, StoreWritesTheRecordItsKeysItsOwnMemosAndRaisesTheFlag) {
    HGLOBAL notes = Block("Bring the figures");
    HGLOBAL list = Block("Bob, Carol");
    // The same two blocks serve both invitees, so StoreRequest must neither free nor change them.
    // The final 1 asks for the invitee's newRequests flag to be raised.
    for (const char* invitee : {"Bob", "Carol"}) {
        WGREQUEST request = Request(invitee, 41);
        ASSERT_EQ(StoreRequest(0, &request, notes, 18, list, 11, 1), 1);
    }
    GlobalFree(notes);
    GlobalFree(list);

    std::vector<WGREQUEST> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(+records[0].appointment.noteId, +records[1].appointment.noteId);  // each invitee has his own copy
    for (const WGREQUEST& record : records) {
        EXPECT_EQ(+record.appointment.requestNumber, 41);
        EXPECT_EQ(SiteMemo(record.appointment.noteId), "Bring the figures");
        EXPECT_EQ(SiteMemo(record.inviteeListId), "Bob, Carol");
    }
    const std::string maker = "Alice Maker" + std::string(21, ' ') + "73800036";
    EXPECT_EQ(MakerKeys(), (std::vector<std::string>{maker + "Bob", maker + "Carol"}));
    EXPECT_EQ(InviteeKeys(), (std::vector<std::string>{"Bob" + std::string(29, ' ') + "73800036",
                                                       "Carol" + std::string(27, ' ') + "73800036"}));
    EXPECT_EQ(+site_.Member("Bob").newRequests, 1);
    EXPECT_EQ(+site_.Member("Carol").newRequests, 1);
    EXPECT_EQ(+site_.Member("Alice").newRequests, 0);
}

TEST_F(RequestFiles, StoreWithoutBlocksLeavesNoStaleMemoIdsAndRaisesNoPhantomMember) {
    WGREQUEST request = Request("Dave", 41);  // no member of that name
    request.appointment.noteId = 5;           // left over from another invitee
    request.inviteeListId = 6;
    // Without blocks the ids 5 and 6 must be replaced by the "none" values, or the record would
    // point at memos of another request. The flag is asked for as well, but Dave is no member, and
    // the store must succeed without creating him.
    ASSERT_EQ(StoreRequest(0, &request, nullptr, 0, nullptr, 0, 1), 1);
    std::vector<WGREQUEST> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(+records[0].appointment.noteId, kNoSiteNote);
    EXPECT_EQ(+records[0].inviteeListId, kNoInviteeList);
    WGMEMBER none;
    EXPECT_FALSE(GETWORKGROUPMEMBER(site_.Site().c_str(), "Dave", &none));
}

TEST_F(RequestFiles, StoreRefusesARequestWithoutANumberAndBusyFiles) {
    WGREQUEST unnumbered = Request("Bob", kNoRequestNumber);
    EXPECT_EQ(StoreRequest(0, &unnumbered, nullptr, 0, nullptr, 0, 1), 0);

    std::unique_ptr<CREQUESTFILES> held(OPENREQUESTFILES(site_.Site().c_str()));
    ASSERT_NE(held, nullptr);
    WGREQUEST request = Request("Bob", 41);
    EXPECT_EQ(StoreRequest(0, &request, nullptr, 0, nullptr, 0, 1), 0);  // waits, then gives up
    // The files must be released before Records opens them. Otherwise it would get no files, and
    // its empty list would prove nothing about the refused store.
    held.reset();
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(+site_.Member("Bob").newRequests, 0);
}

TEST_F(RequestFiles, SecondOpenerInTheSameProgramWaitsAndIsToldTheFilesAreBusy) {
    HWND window = testsupport::MakeModuleWindow();
    std::unique_ptr<CREQUESTFILES> first(OPENREQUESTFILES(site_.Site().c_str()));
    ASSERT_NE(first, nullptr);
    // The box opens inside the second OPENREQUESTFILES call, so its answer has to be scripted
    // beforehand.
    layer::script::ExpectBox("Workgroup Busy, request file locked").Then(layer::script::Answer(IDOK));
    const DWORD before = GetTickCount();
    EXPECT_EQ(OPENREQUESTFILES(site_.Site().c_str()), nullptr);
    // Ticks are milliseconds, so the second opener must have waited at least 9 seconds. The
    // unsigned subtraction also holds when the counter wraps: from 0xFFFFFF00 to 0x2300 it gives
    // 0x2400, which is 9216.
    EXPECT_GE(GetTickCount() - before, 9000u);
    EXPECT_SCRIPT_DONE();
    DestroyWindow(window);
}

TEST_F(RequestFiles, NoSiteGivesNoFilesQuietly) {
    EXPECT_EQ(OPENREQUESTFILES((site_.Site() + "nowhere/").c_str()), nullptr);
    SetSitePath("");
    EXPECT_EQ(OpenRequestFilesForWorkgroup(0), nullptr);
    // Unlike busy files, a missing site is no reason to show a message: both calls return null and
    // no box is recorded.
    EXPECT_TRUE(layer::RecordedOf("box").empty());
}

TEST_F(RequestFiles, DeleteRemovesOnlyTheRecordOfItsRequestNumberAndInvitee) {
    // This start has exactly 30 characters, so the names ending in X and Y differ only in the
    // letter that the maker key cuts off. Bob's two requests share a maker key too, having the
    // same day and slot. Deletion therefore has to look into the record for the request number and
    // the full name.
    const std::string sharedStart = "A name of thirty characters ab";
    HGLOBAL notes = Block("n");
    std::vector<WGREQUEST> stored = {Request("Bob", 41), Request("Bob", 42),
                                     Request((sharedStart + "X").c_str(), 41),
                                     Request((sharedStart + "Y").c_str(), 41)};
    // The loop goes by reference because StoreRequest writes the new memo id into the request, and
    // the checks below look the memos up by it.
    for (WGREQUEST& request : stored) ASSERT_EQ(StoreRequest(0, &request, notes, 2, nullptr, 0, 0), 1);
    GlobalFree(notes);
    const std::string bobsNoteOf42 = SiteMemo(stored[1].appointment.noteId);

    EXPECT_EQ(DeleteRequestRecord(0, &stored[0]), 1);  // Bob's of request 41, not of 42
    EXPECT_EQ(DeleteRequestRecord(0, &stored[3]), 1);  // the Y invitee, though his maker key equals X's
    // A repeated delete finds nothing and returns 0; it must not fall back on X's record, which
    // has the same maker key.
    EXPECT_EQ(DeleteRequestRecord(0, &stored[3]), 0);

    std::vector<WGREQUEST> left = Records();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(+left[0].appointment.requestNumber, 42);
    EXPECT_EQ(left[1].appointment.Member(), sharedStart + "X");
    EXPECT_EQ(SiteMemo(stored[0].appointment.noteId), "<none>");
    EXPECT_EQ(SiteMemo(stored[3].appointment.noteId), "<none>");
    EXPECT_EQ(SiteMemo(stored[1].appointment.noteId), bobsNoteOf42);
    EXPECT_EQ(AllKeyEntries(site_.Site() + "wgreqmak.k1", kMakerKeyLength, 1).size(), 2u);
    // Keys come in sorted order, so the long name stands before Bob although it was stored later.
    // It has 31 characters and gets one blank to fill its 32.
    EXPECT_EQ(InviteeKeys(), (std::vector<std::string>{sharedStart + "X " + "73800036", "Bob" + std::string(29, ' ') + "73800036"}));
}

TEST_F(RequestFiles, OfflineStoreGoesToTheRequestLogWithHostNotes) {
    // Logged out, the store still returns 1 but leaves the site alone: no request file appears and
    // Bob's flag stays down. The wish to raise it is kept in the log record as raiseFlag.
    teamcal::SetLoggedIn(false);
    HGLOBAL notes = Block("Offline notes");
    WGREQUEST request = Request("Bob", 41);
    EXPECT_EQ(StoreRequest(0, &request, notes, 14, nullptr, 0, 1), 1);
    GlobalFree(notes);
    EXPECT_FALSE(std::filesystem::exists(site_.Site() + "wgreques.fil"));
    EXPECT_EQ(+site_.Member("Bob").newRequests, 0);

    std::unique_ptr<CIndexedDataFile> log(OpenRequestLog());
    ASSERT_NE(log, nullptr);
    WGREQLOGRECORD logged;
    ASSERT_EQ(access_read_record(log->DataHandle(), 1, &logged), ACCESS_OK);
    EXPECT_EQ(+logged.request.appointment.requestNumber, 41);
    EXPECT_EQ(std::string(logged.workgroup), testsupport::kSiteWorkgroup);
    EXPECT_EQ(+logged.raiseFlag, 1);
    // A missing list is logged as 0, whereas a record stored on the site gets kNoInviteeList.
    EXPECT_EQ(+logged.request.inviteeListId, 0);
    // The logged noteId numbers a note in the maker's own host database, not a memo of the site.
    EXPECT_EQ(alice_->HostNote(logged.request.appointment.noteId), "Offline notes");
}

TEST_F(RequestFiles, OfflineSiteAppointmentGoesToTheAppointmentLog) {
    teamcal::SetLoggedIn(false);
    WGAPPOINTMENT appointment = Request("Bob", 41).appointment;
    EXPECT_TRUE(SaveWorkgroupAppointment(0, &appointment));
    EXPECT_FALSE(std::filesystem::exists(site_.Site() + "wgappt.fil"));
    std::unique_ptr<CIndexedDataFile> log(OpenAppointmentLog());
    ASSERT_NE(log, nullptr);
    WGLOGRECORD logged;
    ASSERT_EQ(access_read_record(log->DataHandle(), 1, &logged), ACCESS_OK);
    EXPECT_EQ(+logged.action, kLogActionAdd);
    EXPECT_EQ(RecordBytes(logged.appointment), RecordBytes(appointment));
}

TEST_F(RequestFiles, LogRecordsMatchTheirGoldenBytes) {
    WGAPPOINTMENT appointment = GoldenAppointment("wgappointment");
    // The time is passed in as a fixed number, so the record's bytes are the same on every run.
    EXPECT_EQ(RecordBytes(WGLOGRECORD(&appointment, 0, kLogActionAdd, 1700000000)), GoldenBytes("wglogrecord"));
    WGREQUEST request = GoldenRequest();
    EXPECT_EQ(RecordBytes(WGREQLOGRECORD(&request, "Sales", 1, 1700000000)), GoldenBytes("wgreqlogrecord"));
}

TEST_F(RequestFiles, StoreSignsWithTheKeyOfTheConnectionAndTheInviteeChecksWithHisOwn) {
    bob_->SetFullAccessPassword("Open Sesame");
    // The connection gives Alice the key for Bob, and typing the password in another case must
    // lead to the same key. She has no connection to Carol, so that request is stored with a tag
    // of zeros.
    alice_->ConnectWithFullAccess("Bob", "open sesame");
    std::vector<WGREQUEST> requests = {Request("Bob", 41), Request("Carol", 41), Request("Alice Maker", 41)};
    for (WGREQUEST& request : requests) ASSERT_EQ(StoreRequest(0, &request, nullptr, 0, nullptr, 0, 0), 1);
    std::vector<WGREQUEST> records = Records();
    ASSERT_EQ(records.size(), 3u);

    std::string zeroTag(kRequestTagSize, '\0');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(records[1].tag), kRequestTagSize), zeroTag);  // no key for Carol
    EXPECT_TRUE(HasValidTag(records[2], *teamcal::OwnRequestKey()));  // Alice to herself, from her own CODE3

    // Activate changes whose key OwnRequestKey returns. Bob's key now accepts the request made for
    // him and rejects the one Alice signed for herself.
    bob_->Activate();  // Bob's own module now
    EXPECT_TRUE(HasValidTag(records[0], *teamcal::OwnRequestKey()));
    EXPECT_FALSE(HasValidTag(records[2], *teamcal::OwnRequestKey()));
}

// A key kept in the settings is used only when it reads back as a key: 64 lower-case hex digits.
TEST_F(RequestFiles, AKeptKeyIsUsedOnlyWhenItReadsAsOne) {
    const secrets::TagKey key = *DeriveRequestTagKey("open sesame", "Bob");
    std::string text;
    for (unsigned char byte : key) {
        char digits[3];
        // The two-digit format keeps leading zeros, so byte 0x0a becomes "0a" and the text has two
        // digits for every byte.
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    struct Case {
        const char* what;
        std::string kept;
        bool used;
    };
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Case cases[] = {
        {"the key", text, true},
        {"none", "", false},
        {"one digit short", text.substr(1), false},
        {"one digit more", text + "0", false},
        {"upper case", upper, upper == text},
        {"not hex", "zz" + text.substr(2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new session, the key remembered from an earlier case could answer for the text
        // saved in this one.
        alice_->Activate();  // a new session: nothing in memory
        // Saving succeeds for malformed text as well; the check takes place when the key is read
        // back, and refused text yields no key at all.
        ASSERT_TRUE(SaveScheduleKey("Bob", c.kept));
        EXPECT_EQ(teamcal::RequestKeyFor("Bob"), c.used ? std::optional(key) : std::nullopt);
    }
}

}  // namespace
