/*
 * Pins the byte layout of stored records and the text format of their keys. Records are built from
 * fixed values, turned into raw bytes by RecordBytes and compared with the hex fixtures that
 * GoldenBytes reads, so a moved, resized or differently filled field shows as a mismatch. Other
 * tests cover texts too long for their field, the defaults of new records and the conversion to
 * and from the host's appointment. The key tests compare fixed-width text, with names padded by
 * blanks and numbers right-aligned.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "golden_bytes.h"
#include "groupsched/data/records/wg_resource_appt.h"
#include "groupsched/data/workgroup.h"

namespace {

using testsupport::GoldenBytes;
using testsupport::RecordBytes;

WGMEMBER UserAlice() {
    WGMEMBER member("alice@example.com", "Alice", "view", "read", "full", kMemberUser);
    std::strcpy(member.loginPassword, "login");
    std::strcpy(member.user.title, "Manager");
    std::strcpy(member.user.phone, "555-0100");
    std::strcpy(member.user.location, "Room 4");
    member.newRequests = 1;
    return member;
}

// The values differ from field to field, so two fields swapped in a conversion change the bytes.
TAGAPPOINTSTRUCT HostBudgetReview() {
    TAGAPPOINTSTRUCT host{};
    std::strcpy(host.description, "Budget review");
    host.date = 738000;
    host.startSlot = 5;
    host.carried40 = 7;
    host.noteId = 12;
    host.startTime = 1.15f;
    host.length = 4;
    host.kind = 1;
    host.carried51 = 9;
    host.recurringId = 33;
    host.id = 4242;
    return host;
}

TEST(RecordLayout, MembersAndCaptureMatchTheirGoldenBytes) {
    // For a resource the second text is the owner, so the resource's own name is set afterwards
    // with SetName.
    WGMEMBER resource("", "Alice", "v", "r", "f", kMemberResource);
    resource.SetName("Projector");
    std::strcpy(resource.resource.resourceType, "Equipment");

    EXPECT_EQ(RecordBytes(UserAlice()), GoldenBytes("wgmember_user"));
    EXPECT_EQ(RecordBytes(resource), GoldenBytes("wgmember_resource"));
    EXPECT_EQ(RecordBytes(WGCAPTURE(UserAlice(), "Sales")), GoldenBytes("wgcapture"));
    EXPECT_EQ(resource.Name(), "Projector");
    EXPECT_EQ(resource.Owner(), "Alice");
    EXPECT_EQ(UserAlice().Name(), "Alice");
}

TEST(RecordLayout, MemberConstructorCutsEachTextToItsField) {
    std::string longText(300, 'x');
    WGMEMBER member(longText.c_str(), longText.c_str(), longText.c_str(), longText.c_str(), longText.c_str(),
                    kMemberUser);
    EXPECT_EQ(std::strlen(member.address), 255u);
    EXPECT_EQ(member.Name(), std::string(31, 'x'));
    EXPECT_EQ(std::strlen(member.viewOnlyPassword), 15u);
    EXPECT_EQ(std::strlen(member.fullAccessPassword), 15u);
    EXPECT_EQ(member.loginPassword[0], '\0');
}

TEST(RecordLayout, MembershipRecordsMatchTheirGoldenBytes) {
    EXPECT_EQ(RecordBytes(SWGMEMBERLISTRECORD("Sales", "Alice")), GoldenBytes("memberlist_assignment"));
    EXPECT_EQ(RecordBytes(SWGMEMBERLISTRECORD("Sales", kWorkgroupOwnMember)), GoldenBytes("memberlist_workgroup"));
}

TEST(RecordLayout, AppointmentCopiedFromTheHostMatchesItsGoldenBytesAndConvertsBack) {
    WGAPPOINTMENT appointment(HostBudgetReview(), "Alice");
    EXPECT_EQ(RecordBytes(appointment), GoldenBytes("wgappointment"));

    TAGAPPOINTSTRUCT back;
    // The 0xAA fill makes a byte that GETAPPOINT fails to write differ from the fixture instead of
    // passing as a zero.
    std::memset(&back, 0xAA, sizeof back);
    appointment.GETAPPOINT(&back);
    EXPECT_EQ(RecordBytes(back), GoldenBytes("host_appointment"));
}

TEST(RecordLayout, ResourceBookingMatchesItsGoldenBytesAndKey) {
    WGAPPOINTMENT appointment(HostBudgetReview(), "Alice");
    WGRESOURCEAPPT booking("Projector", appointment);
    EXPECT_EQ(RecordBytes(booking), GoldenBytes("wgresourceappt"));
    char key[kResourceApptKeyLength + 1];
    // The buffer is filled with x up to its last byte, so the comparison holds only if GETKEY
    // writes the terminator itself.
    std::memset(key, 'x', sizeof key);
    booking.GETKEY(key);
    EXPECT_EQ(std::string(key), GoldenBytes("wgresourceappt_key"));
    EXPECT_EQ(WGRESOURCEAPPT(std::string(40, 'r').c_str(), appointment).ResourceName(), std::string(31, 'r'));
}

TEST(RecordLayout, AppointmentDescriptionOfThirtyOneCharactersGoesBackAsThirty) {
    WGAPPOINTMENT appointment;
    std::memset(appointment.description, 'd', 31);
    TAGAPPOINTSTRUCT host;
    appointment.GETAPPOINT(&host);
    EXPECT_EQ(std::string(host.description), std::string(30, 'd'));
}

TEST(RecordLayout, NewAndCopiedAppointments) {
    WGAPPOINTMENT empty;
    EXPECT_EQ(+empty.noteId, kNoSiteNote);
    std::string bytes = RecordBytes(empty);
    // Bytes 76 to 79 hold noteId, whose default is checked above; with them cleared, the other 115
    // of the 119 bytes must be zero.
    bytes.replace(76, 4, 4, '\0');
    EXPECT_EQ(bytes, std::string(119, '\0'));

    WGAPPOINTMENT original(HostBudgetReview(), "Alice");
    original.requestNumber = 17;
    WGAPPOINTMENT copy(&original);
    EXPECT_EQ(RecordBytes(copy), RecordBytes(original));
}

struct KeyCase {
    const char* member;
    LONG date;
    SHORT slot;
    const char* key;
};

class AppointmentKey : public testing::TestWithParam<KeyCase> {};

TEST_P(AppointmentKey, PadsTheNameAndRightAlignsDateAndSlot) {
    WGAPPOINTMENT appointment;
    std::strcpy(appointment.member, GetParam().member);
    appointment.date = GetParam().date;
    appointment.startSlot = GetParam().slot;
    // 32 characters of name, 6 of date and 2 of slot make 40, plus the terminator. Too large a
    // number keeps its last digits: 1234567 gives 234567, and slot 101 gives 1 with a blank before
    // it, not 01.
    char key[41];
    std::memset(key, '#', sizeof key);
    appointment.GETKEY(key);
    EXPECT_EQ(std::string(key), GetParam().key);
    EXPECT_EQ(std::strlen(key), 40u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AppointmentKey,
    testing::Values(KeyCase{"Alice", 738000, 5, "Alice                           738000 5"},
                    KeyCase{"Bob", 42, 95, "Bob                                 4295"},
                    KeyCase{"A name of thirty-one characters", 0, 0, "A name of thirty-one characters      0 0"},
                    // Out-of-range values never lengthen the key.
                    KeyCase{"Carol", 1234567, 101, "Carol                           234567 1"}));

// Both halves of a pair key take 32 characters, so a 40-character name is cut and the key stays 64
// long. WalkPart pads to 31. The day prefix is the first 38 characters of an appointment key: name
// and date without the slot.
TEST(SiteKeys, PairAndWalkFormats) {
    EXPECT_EQ(PairKey("Sales", "Alice"), "Sales                           Alice                           ");
    EXPECT_EQ(PairKey("Sales", kWorkgroupOwnMember), "Sales" + std::string(59, ' '));
    EXPECT_EQ(WalkPart("Sales"), "Sales" + std::string(26, ' '));
    EXPECT_EQ(PairKey(std::string(40, 'n'), "m").size(), 64u);
    EXPECT_EQ(AppointmentDayPrefix("Alice", 738000), "Alice" + std::string(27, ' ') + "738000");
}

}  // namespace
