// Reading the shown schedules again: every connected row for the host's day (also from the
// network update), every connected row for another day, and only the user's own rows.
#include <gtest/gtest.h>

#include "groupsched/module/network_update/network_update.h"
#include "site_directory.h"
#include "view_fixture.h"

namespace {

using viewtest::kToday;
using viewtest::ViewTest;

// Publishes appointments to the database and checks which rows of the view take them up at each
// kind of reload. SetUp connects Bob and leaves Cal unconnected, so one reload can show both
// outcomes. A published appointment appears in a row only after a reload, which is why each case
// publishes first, reloads and then counts with Shown.
class Reloads : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        MakeView();
        ListExpanded();
        view_->ConnectToUser(EntryNamed("Bob"), true, false, &module_);
        ASSERT_EQ(EntryNamed("Bob")->state, kMemberConnected);
    }
    size_t Shown(const char* name) const { return EntryNamed(name)->appointments.size(); }
};

TEST_F(Reloads, AllSchedulesReloadTheConnectedRowsOnly) {
    Publish("Bob", 20, 2, 1);
    Publish("Cal", 20, 2, 1);
    Publish(viewtest::kUser, 30, 2, 1);
    view_->ReloadAllSchedules();
    EXPECT_EQ(Shown("Bob"), 1u);
    EXPECT_EQ(Shown("Cal"), 0u) << "not connected";
    EXPECT_EQ(Shown(viewtest::kUser), 1u);
}

TEST_F(Reloads, WhatAnotherUsersProcessPublishesShowsAtTheNextReload) {
    // The child process saves under Bob's name and returns its result as the exit status, 0 for
    // success.
    const pid_t bob = testsupport::RunChild([] {
        WGAPPOINTMENT appointment;
        SetField(appointment.member, "Bob");
        SetField(appointment.description, "Call");
        appointment.date = kToday;
        appointment.startSlot = 50;
        appointment.length = 2;
        return SaveWorkgroupAppointment(0, &appointment) ? 0 : 1;
    });
    // The wait ensures that the record is written before the reload; the zero count after it shows
    // that nothing arrives without one.
    ASSERT_EQ(testsupport::WaitForChild(bob), 0);
    EXPECT_EQ(Shown("Bob"), 0u);
    view_->ReloadAllSchedules();
    ASSERT_EQ(Shown("Bob"), 1u);
    EXPECT_EQ(FieldText(EntryNamed("Bob")->appointments[0]->description), "Call");
}

TEST_F(Reloads, TheNetworkUpdateReloadsTheSchedulesOfTheRegisteredView) {
    EXPECT_EQ(teamcal::RegisteredShownSchedules(), view_.get());
    Publish("Bob", 20, 2, 1);
    teamcal::NetworkUpdate();
    EXPECT_EQ(Shown("Bob"), 1u);
    DropView();
    EXPECT_EQ(teamcal::RegisteredShownSchedules(), nullptr) << "the view goes from the registry with its window";
}

TEST_F(Reloads, ADateChangeLoadsThatDayAndClearsTheSelectionOfAReloadedRow) {
    Publish(viewtest::kUser, 4, 2, kGroupAppointmentKind, kToday, 0, 9);
    // Bob's appointment is on the next day and the user's on today, so the change of date must
    // fill one row and empty the other.
    Publish("Bob", 20, 2, 1, kToday + 1);
    view_->ReloadAllSchedules();
    // Slot 4 is 1:00 in the night and may be out of view after the scroll to the present time; the
    // click needs it shown.
    ScrollToStart();
    ClickCell(IndexOf(viewtest::kUser), 4);
    ASSERT_TRUE(view_->Grid()->HasSelectedCell());
    view_->ReloadDate(kToday + 1);
    EXPECT_EQ(Shown("Bob"), 1u);
    EXPECT_EQ(Shown(viewtest::kUser), 0u);
    EXPECT_FALSE(view_->Grid()->HasSelectedCell());
}

TEST_F(Reloads, TheOwnRowReloadsAloneAndKeepsASelectionThatStillExists) {
    Publish(viewtest::kUser, 4, 2, kGroupAppointmentKind, kToday, 0, 9);
    view_->ReloadAllSchedules();
    ScrollToStart();
    ClickCell(IndexOf(viewtest::kUser), 4);
    ASSERT_TRUE(view_->Grid()->HasSelectedCell());
    // Both rows get something new, so Bob's count of 0 shows that his row was left alone, while
    // the user's goes from 1 to 2.
    Publish("Bob", 20, 2, 1);
    Publish(viewtest::kUser, 30, 2, 1);
    view_->ReloadOwnRow();
    EXPECT_EQ(Shown(viewtest::kUser), 2u);
    EXPECT_EQ(Shown("Bob"), 0u) << "another member's row is not read";
    EXPECT_TRUE(view_->Grid()->HasSelectedCell()) << "its appointment is still there";
}

}  // namespace
