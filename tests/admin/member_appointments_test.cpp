#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "admin_site.h"

namespace {

using testsupport::AdminSite;
using testsupport::Names;
using testsupport::User;

constexpr LONG kDay = 738000;

// The member's schedule as the site holds it: what the group-scheduling users see.
class MemberAppointments : public AdminSite {
protected:
    void SetUp() override {
        AdminSite::SetUp();
        AddUsers({"Alice", "Bob"});
        Publish("Alice", "Budget review");
        Publish("Bob", "Dentist");
    }
    void Publish(const char* member, const char* description) {
        WGAPPOINTMENT appointment;
        std::strcpy(appointment.member, member);
        std::strcpy(appointment.description, description);
        appointment.date = kDay;
        appointment.startSlot = 40;
        appointment.length = 4;
        appointment.kind = 1;
        appointment.hostId = 7;
        appointment.requestNumber = kNoRequestNumber;
        ASSERT_TRUE(SaveWorkgroupAppointment(0, &appointment));
    }
    Names Schedule(const char* member) {
        std::vector<WGAPPOINTMENT*> loaded;
        LoadMemberAppointments(0, member, kDay, loaded);
        Names descriptions;
        for (WGAPPOINTMENT* appointment : loaded) {
            descriptions.emplace_back(appointment->description);
            delete appointment;
        }
        return descriptions;
    }
};

TEST_F(MemberAppointments, EditingAMemberKeepsHisSchedule) {
    WGMEMBER alice;
    ASSERT_TRUE(doc_.GetMember("Alice", &alice));
    std::strcpy(alice.user.location, "Room 4");
    ASSERT_EQ(doc_.UpdateMember("Alice", &alice), kNameDone);
    EXPECT_EQ(Schedule("Alice"), Names{"Budget review"});
    ASSERT_TRUE(doc_.GetMember("Alice", &alice));
    EXPECT_STREQ(alice.user.location, "Room 4");
}

TEST_F(MemberAppointments, RenamingOrDeletingClearsOnlyThatMembersEntries) {
    WGMEMBER alicia = User("Alicia");
    ASSERT_EQ(doc_.UpdateMember("Alice", &alicia), kNameDone);
    // Left under the old name they would pass to whoever is added under it later.
    EXPECT_EQ(Schedule("Alice"), Names{});
    EXPECT_EQ(Schedule("Bob"), Names{"Dentist"});
    ASSERT_TRUE(doc_.DeleteMember("Bob"));
    EXPECT_EQ(Schedule("Bob"), Names{});
}

}  // namespace
