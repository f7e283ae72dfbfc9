// The predicates that tell whether two records stand for the same request and the same invitee.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/same_request.h"

namespace {

// Copies the text into the field byte for byte, with no NUL of its own: the caller says where
// the field ends.
template <std::size_t N>
void Fill(char (&field)[N], const std::string& text) {
    // Clearing the whole field first removes the rest of a longer earlier text, so refilling Carol
    // with Dave leaves no stray letter behind.
    std::memset(field, 0, N);
    // A text as long as the field or longer is cut to the field's size and leaves no NUL, which is
    // how the cases below get names that run to the last byte.
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N);
}

// The common starting record: each case changes a copy of it, so a differing answer comes from
// that change alone.
WGREQUEST Request() {
    WGAPPOINTMENT appointment;
    Fill(appointment.member, "Carol");
    Fill(appointment.description, "Budget review");
    appointment.date = 740000;
    appointment.startSlot = 36;
    appointment.length = 4;
    appointment.requestNumber = 7;
    return WGREQUEST(&appointment, "Alice", "", kAccessFull, kAttendanceMandatory, kActionNew, kStatusNew,
                     kNoInviteeList);
}

// One added letter is therefore the 31st character, just past what the maker key keeps, and two
// make 32, which fill the whole name field.
const std::string kLongName = "Christopher Montgomery-Smythe1";  // 30 characters

using Change = std::function<void(WGREQUEST&)>;

// SameRequest goes by the request number alone, SameRequestAndSlot also by day, start slot and
// description, and SameInvitee by the invitee's name alone. A row that changes one of these must
// turn exactly the predicates that compare it.
TEST(SameRequestPredicates, TellRecordsApartByWhatEachCompares) {
    struct Case {
        const char* what;
        Change change;
        bool sameRequest;
        bool sameRequestAndSlot;
        bool sameInvitee;
    };
    // Carol takes bytes 0 to 4 and its NUL byte 5, so junk written from 6 on lies past the end of
    // the name. Likewise the description has 13 characters and its NUL at 13, and the junk starts
    // at 14. Such bytes must not count.
    const Case cases[] = {
        {"the same record", [](WGREQUEST&) {}, true, true, true},
        {"another request number", [](WGREQUEST& r) { r.appointment.requestNumber = 8; }, false, false, true},
        {"another invitee", [](WGREQUEST& r) { Fill(r.appointment.member, "Dave"); }, true, true, false},
        {"the invitee with a trailing blank", [](WGREQUEST& r) { Fill(r.appointment.member, "Carol "); }, true, true,
         false},
        {"other bytes after the invitee's NUL",
         [](WGREQUEST& r) { std::memcpy(r.appointment.member + 6, "junk", 4); }, true, true, true},
        {"another day", [](WGREQUEST& r) { r.appointment.date += 1; }, true, false, true},
        {"another start slot", [](WGREQUEST& r) { r.appointment.startSlot += 1; }, true, false, true},
        {"another description", [](WGREQUEST& r) { Fill(r.appointment.description, "Lunch"); }, true, false, true},
        {"other bytes after the description's NUL",
         [](WGREQUEST& r) { std::memcpy(r.appointment.description + 14, "junk", 4); }, true, true, true},
        // The maker is fixed by the key a record is found under, not compared here.
        {"another maker", [](WGREQUEST& r) { Fill(r.maker, "Bob"); }, true, true, true},
        {"another length, action and status",
         [](WGREQUEST& r) {
             // The slot means the start only: a record lengthened from 4 to 8 and already
             // confirmed still matches in all three predicates.
             r.appointment.length = 8;
             r.action = kActionChange;
             r.status = kStatusConfirmed;
         },
         true, true, true},
    };
    const WGREQUEST request = Request();
    for (const Case& c : cases) {
        WGREQUEST other(&request);
        c.change(other);
        // Each predicate is asked in both directions, since the answer must not depend on which
        // record comes first.
        EXPECT_EQ(SameRequest(other, request), c.sameRequest) << c.what;
        EXPECT_EQ(SameRequest(request, other), c.sameRequest) << c.what;
        EXPECT_EQ(SameRequestAndSlot(other, request), c.sameRequestAndSlot) << c.what;
        EXPECT_EQ(SameRequestAndSlot(request, other), c.sameRequestAndSlot) << c.what;
        EXPECT_EQ(SameInvitee(other, request), c.sameInvitee) << c.what;
        EXPECT_EQ(SameInvitee(request, other), c.sameInvitee) << c.what;
    }
}

// Finding a record by its maker key is not enough to identify the invitee, because long names can
// share a key. SameInvitee has to compare the full field.
TEST(SameRequestPredicates, TellApartInviteesThatShareTheMakerKey) {
    struct Case {
        const char* what;
        std::string first;
        std::string second;
        bool sameInvitee;
    };
    const Case cases[] = {
        {"alike but for the 31st character", kLongName + "A", kLongName + "B", false},
        {"one a character longer", kLongName, kLongName + "A", false},
        {"alike over the whole field", kLongName + "AB", kLongName + "AB", true},
        {"alike but for the field's last byte", kLongName + "AB", kLongName + "AC", false},
    };
    for (const Case& c : cases) {
        WGREQUEST first = Request();
        // Copied before the names are set, so the two records differ in the invitee at most.
        WGREQUEST second(&first);
        Fill(first.appointment.member, c.first);
        Fill(second.appointment.member, c.second);
        // The maker index keeps only 30 characters of the invitee: the key cannot tell these apart.
        EXPECT_EQ(MakerKey(first), MakerKey(second)) << c.what;
        EXPECT_EQ(SameInvitee(first, second), c.sameInvitee) << c.what;
        // Both still carry request number 7, so they remain one request even when the invitees
        // differ.
        EXPECT_TRUE(SameRequest(first, second)) << c.what;
    }
}

// The overload for a draft's invitee must follow the same rules as the one for two records:
// trailing blanks count, and so does every character up to the end of the field.
TEST(SameRequestPredicates, MatchAnInviteeOfTheDraftAgainstItsRecord) {
    struct Case {
        const char* what;
        std::string recordName;
        std::string inviteeName;
        bool sameInvitee;
    };
    const Case cases[] = {
        {"the same name", "Carol", "Carol", true},
        {"another name", "Carol", "Dave", false},
        {"a trailing blank", "Carol", "Carol ", false},
        {"alike but for the 31st character", kLongName + "A", kLongName + "B", false},
        {"alike over the whole field", kLongName + "AB", kLongName + "AB", true},
    };
    for (const Case& c : cases) {
        WGREQUEST record = Request();
        Fill(record.appointment.member, c.recordName);
        SInvitee invitee("", 0, kAttendanceMandatory, 12);
        // The name goes in through Fill rather than the constructor, so that a 32-character name
        // can occupy the field without a NUL.
        Fill(invitee.name, c.inviteeName);
        EXPECT_EQ(SameInvitee(record, invitee), c.sameInvitee) << c.what;
    }
}

// Here both sides have leftovers after the NUL, and different ones, so comparing the fields byte
// for byte over their full width would wrongly tell them apart.
TEST(SameRequestPredicates, MatchAnInviteeWhoseNameHasBytesAfterItsNul) {
    WGREQUEST record = Request();
    std::memcpy(record.appointment.member + 6, "xyz", 3);
    SInvitee invitee("Carol", 0, kAttendanceMandatory, 12);
    std::memcpy(invitee.name + 6, "abc", 3);
    EXPECT_TRUE(SameInvitee(record, invitee));
}

TEST(SameRequestPredicates, MatchAnAppointmentByItsRequestNumber) {
    const WGREQUEST request = Request();
    WGAPPOINTMENT appointment(&request.appointment);
    // With the name and the day changed, the request number is what still ties the appointment to
    // the request.
    Fill(appointment.member, "Somebody else");
    appointment.date += 3;
    EXPECT_TRUE(SameRequest(request, appointment));
    // An appointment that belongs to no request must not match one that has a number.
    appointment.requestNumber = kNoRequestNumber;
    EXPECT_FALSE(SameRequest(request, appointment));
}

// Unlike SameRequest, this predicate also compares the maker, exactly and up to its NUL, so a
// trailing blank makes another maker. Day and invitee play no part.
TEST(SameRequestPredicates, MatchAnAppliedRecordByNumberAndMaker) {
    struct Case {
        const char* what;
        AppliedRequest applied;
        Change change;
        bool same;
    };
    const Case cases[] = {
        {"the same number and maker", {7, "Alice"}, [](WGREQUEST&) {}, true},
        {"another number", {8, "Alice"}, [](WGREQUEST&) {}, false},
        {"another maker", {7, "Bob"}, [](WGREQUEST&) {}, false},
        {"the maker with a trailing blank", {7, "Alice "}, [](WGREQUEST&) {}, false},
        {"other bytes after the maker's NUL", {7, "Alice"},
         [](WGREQUEST& r) { std::memcpy(r.maker + 6, "junk", 4); }, true},
        {"another day and invitee", {7, "Alice"},
         [](WGREQUEST& r) {
             r.appointment.date += 1;
             Fill(r.appointment.member, "Dave");
         },
         true},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so one row's change does not reach the next.
        WGREQUEST request = Request();
        c.change(request);
        EXPECT_EQ(SameRequestAndMaker(c.applied, request), c.same) << c.what;
    }
}

// Names are compared as if padded with blanks and cut to 32 characters. Trailing blanks and
// anything past the 32nd character are ignored, while case and leading blanks count.
TEST(SameRequestPredicates, CompareNamesAsTheKeysHoldThem) {
    const std::string full = kLongName + "AB";  // 32 characters, the key's width
    struct Case {
        std::string first;
        std::string second;
        bool same;
    };
    // The full name matches itself with more text added, because the addition lies past the width,
    // but not the name ending in AC, which differs at the 32nd character. An empty name equals one
    // of blanks only.
    const Case cases[] = {
        {"Carol", "Carol", true},
        {"Carol", "Carol   ", true},
        {"Carol", "carol", false},
        {"Carol", " Carol", false},
        {full, full + "beyond the key", true},
        {full, kLongName + "AC", false},
        {"", "    ", true},
    };
    for (const Case& c : cases) {
        // The message puts both names in quotes, so that trailing blanks can be seen when a row
        // fails.
        EXPECT_EQ(SameKeyedName(c.first, c.second), c.same) << '"' << c.first << "\" \"" << c.second << '"';
        EXPECT_EQ(SameKeyedName(c.second, c.first), c.same) << '"' << c.first << "\" \"" << c.second << '"';
    }
}

}  // namespace
