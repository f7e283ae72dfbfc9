// The host's notice that one of the user's own appointments changed (1074): the loaded module
// publishes the change to the site under his name while it can have the site lock at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "byte_holder.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/site/site_lock.h"
#include "host/kvhost.h"
#include "site_directory.h"
#include "site_lock_probe.h"
#include "site_user_host.h"
#include "test_host.h"

namespace {

using testsupport::InChild;
using testsupport::TestHost;

// All appointments of these tests fall on this one day, because Published loads no other.
constexpr LONG kDay = 46010;

class HostAppointmentChanged : public testsupport::SiteUserTest {
protected:
    // The user's entries of the day in the site, as "description@slot".
    std::vector<std::string> Published() {
        // LoadMemberAppointments fills the vector with allocated records that the caller owns, so
        // each is deleted once its text is taken.
        std::vector<WGAPPOINTMENT*> loaded;
        LoadMemberAppointments(0, testsupport::kUser, kDay, loaded);
        std::vector<std::string> texts;
        for (WGAPPOINTMENT* appointment : loaded) {
            texts.push_back(std::string(appointment->description) + "@" + std::to_string(appointment->startSlot));
            delete appointment;
        }
        return texts;
    }

    // Fields not set here stay zero, the id among them. The description is cut to fit its field
    // and always terminated, and a length of 2 is half an hour in quarter-hour slots.
    TAGAPPOINTSTRUCT Appointment(const char* description, BYTE slot, BYTE kind = HOST_APPOINTMENT_KIND_NORMAL) {
        TAGAPPOINTSTRUCT record{};
        std::snprintf(record.description, sizeof record.description, "%s", description);
        record.date = kDay;
        record.startSlot = slot;
        record.length = 2;
        record.kind = kind;
        return record;
    }

    // The message carries only the address of the notice, so the notice must outlive the Notify
    // call.
    static LPARAM Told(APPTCHANGENOTIFY& told) { return reinterpret_cast<LPARAM>(&told); }
};

// Takes one appointment through its life, with the host's database changed first and the module
// told afterwards, each time with the notice that the host call filled in.
TEST_F(HostAppointmentChanged, AddedChangedAndDeletedAppointmentsArePublished) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        TAGAPPOINTSTRUCT record = Appointment("Budget", 36);
        APPTCHANGENOTIFY told{};
        ASSERT_TRUE(kvhost_user_add_appointment(Database(), &record, &told));
        EXPECT_EQ(host.Notify(MM_APPOINTMENTCHANGED, 0, Told(told)), 0u);
        EXPECT_EQ(Published(), (std::vector<std::string>{"Budget@36"}));

        // The copy starts from the host's record in the notice, not from the local one, because it
        // carries the id by which the change and the later deletion find the appointment.
        TAGAPPOINTSTRUCT moved = told.current;
        moved.startSlot = 40;
        ASSERT_TRUE(kvhost_user_change_appointment(Database(), &moved, &told));
        host.Notify(MM_APPOINTMENTCHANGED, 0, Told(told));
        // The list holds the new slot alone, so the entry at 36 was replaced and not joined by a
        // second one.
        EXPECT_EQ(Published(), (std::vector<std::string>{"Budget@40"}));

        ASSERT_TRUE(kvhost_user_delete_appointment(Database(), moved.id, &told));
        host.Notify(MM_APPOINTMENTCHANGED, 0, Told(told));
        EXPECT_EQ(Published(), std::vector<std::string>{});
    });
}

// The notice is built by hand and the appointment is never added to the database, so the module
// has to publish from the notice alone.
TEST_F(HostAppointmentChanged, ARecordIsPublishedWhateverItsLeadingWordAndTheHostsCopyStaysAsItWas) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        APPTCHANGENOTIFY told{};
        told.current = Appointment("Review", 44);
        told.current.state = 0x51;
        told.current.id = 99;
        told.changeKind = APPOINTMENT_ADDED;
        host.Notify(MM_APPOINTMENTCHANGED, 0, Told(told));
        EXPECT_EQ(Published(), (std::vector<std::string>{"Review@44"}));
        // The notice belongs to the host, so whatever the module sets for publishing must go into
        // a copy of its own.
        EXPECT_EQ(told.current.state, 0x51);
    });
}

// One normal appointment is published first, so that each later notice could show itself either by
// adding an entry or by losing this one.
TEST_F(HostAppointmentChanged, WhatIsNeverPublishedOrNotGivenLeavesTheSiteAlone) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        TAGAPPOINTSTRUCT published = Appointment("Standup", 32);
        APPTCHANGENOTIFY told{};
        ASSERT_TRUE(kvhost_user_add_appointment(Database(), &published, &told));
        host.Notify(MM_APPOINTMENTCHANGED, 0, Told(told));
        const std::vector<std::string> before = Published();
        ASSERT_EQ(before, (std::vector<std::string>{"Standup@32"}));

        TAGAPPOINTSTRUCT privately = Appointment("Dentist", 50, HOST_APPOINTMENT_KIND_PRIVATE);
        ASSERT_TRUE(kvhost_user_add_appointment(Database(), &privately, &told));
        host.Notify(MM_APPOINTMENTCHANGED, 0, Told(told));
        EXPECT_EQ(Published(), before) << "an appointment of kind 2 is not published";

        // A published appointment changed into one of kind 2 leaves its published entry alone too.
        APPTCHANGENOTIFY hidden{};
        hidden.previous = told.current;
        hidden.current = told.current;
        hidden.previous.kind = HOST_APPOINTMENT_KIND_PRIVATE;
        hidden.current.kind = HOST_APPOINTMENT_KIND_PRIVATE;
        hidden.changeKind = APPOINTMENT_DELETED;
        host.Notify(MM_APPOINTMENTCHANGED, 0, Told(hidden));
        EXPECT_EQ(Published(), before);

        // The record is an ordinary one that would be published if added; only the change kind 4
        // gives a reason to ignore it.
        APPTCHANGENOTIFY unknown{};
        unknown.current = Appointment("Other", 60);
        unknown.changeKind = 4;
        host.Notify(MM_APPOINTMENTCHANGED, 0, Told(unknown));
        EXPECT_EQ(Published(), before) << "an unknown kind of change";

        // A null notice is answered with 0, like a handled one, and must not be read through.
        EXPECT_EQ(host.Notify(MM_APPOINTMENTCHANGED, 0, 0), 0u);
        EXPECT_EQ(Published(), before) << "a null change";
        // Asked while the module is still loaded, so the lock must have been released after each
        // notice and not merely at unloading.
        EXPECT_EQ(testsupport::OtherProcessTakesSiteLock(site_.Site()), 0) << "the site lock was released";
    });
}

// A notice that meets a taken lock is dropped: the host still gets 0 as its answer, and its
// database has the appointment while the site does not.
TEST_F(HostAppointmentChanged, AChangeIsNotPublishedWhileAnotherProcessHoldsTheSiteLock) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        testsupport::ByteHolder holder(site_.Site(), kSiteLockByte);  // another process holds the site lock
        ASSERT_TRUE(holder.Held());
        TAGAPPOINTSTRUCT record = Appointment("Lunch", 48);
        APPTCHANGENOTIFY told{};
        ASSERT_TRUE(kvhost_user_add_appointment(Database(), &record, &told));
        EXPECT_EQ(host.Notify(MM_APPOINTMENTCHANGED, 0, Told(told)), 0u);
        // The general notice of a changed schedule comes while the lock is still held, and it does
        // not publish the skipped appointment either.
        EXPECT_EQ(host.Notify(MM_SCHEDULECHANGED), 0u);
        // The site is read after the release with no further notice sent, so an empty list also
        // shows that freeing the lock sets off no late publishing.
        EXPECT_TRUE(holder.Release());
        EXPECT_EQ(Published(), std::vector<std::string>{}) << "skipped without a word, and not retried";
    });
}

}  // namespace
