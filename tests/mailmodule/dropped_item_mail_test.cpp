// The mail a dropped host record becomes: quarter hours as times, and the subject, text and caption
// of each kind of record, its texts read no further than their fields.
#include <gtest/gtest.h>

#include <cstring>

#include "host/kvapi.h"
#include "mailmodule/dropped_records/dropped_item_mail.h"

namespace {

LONG Day(SHORT year, BYTE month, BYTE day) {
    TAGDATESTRUCT date{0, month, day, year};
    return kvapi_date_to_day(&date);
}

TEST(FormatQuarterHours, QuarterHoursAsHoursAndMinutes) {
    const struct {
        BYTE quarters;
        const char* text;
    } cases[] = {{0, "0:00"}, {2, "0:30"}, {3, "0:45"}, {4, "1:00"}, {36, "9:00"}, {54, "13:30"}, {95, "23:45"}};
    for (const auto& c : cases) EXPECT_EQ(crvmail::FormatQuarterHours(c.quarters), c.text) << int(c.quarters);
}

TEST(DroppedItemMail, AnAppointmentGivesItsTimeDateLengthAndNotes) {
    TAGAPPOINTSTRUCT appointment{};
    std::strcpy(appointment.description, "Review");
    appointment.date = Day(2025, 3, 14);
    appointment.startSlot = 40;
    appointment.length = 6;
    const crvmail::DroppedItemMail mail = crvmail::AppointmentMail(appointment, "Bring the slides\r\n");
    EXPECT_EQ(mail.subject, "Review");
    EXPECT_EQ(mail.text,
              "Appointment Time: 10:00 03/14/2025\r\nTime needed: 1:30\r\n\r\nAppointment notes: \r\nBring the slides\r\n");
    EXPECT_EQ(mail.caption, "Corvan Mail Send Appointment");
    appointment.startSlot = 0;
    std::memset(appointment.description, 0, sizeof appointment.description);
    const crvmail::DroppedItemMail midnight = crvmail::AppointmentMail(appointment, "");
    EXPECT_EQ(midnight.subject, "");
    EXPECT_EQ(midnight.text.substr(0, 23), "Appointment Time: 0:00 ");
    EXPECT_TRUE(midnight.text.ends_with("Appointment notes: \r\n"));
}

TEST(DroppedItemMail, ATaskShowsItsActualTimeOnlyWhenItHasOne) {
    TAGTASKSTRUCT task{};
    std::strcpy(task.description, "Write report");
    std::strcpy(task.priority, "A1");
    task.date = Day(2025, 3, 14);
    EXPECT_EQ(crvmail::TaskMail(task, "").text,
              "Task Date: 03/14/2025\r\nPriority: A1\r\n\r\nTask notes: \r\n");
    task.actualTime = 5;
    const crvmail::DroppedItemMail mail = crvmail::TaskMail(task, "Half done\r\n");
    EXPECT_EQ(mail.text,
              "Task Date: 03/14/2025\r\nPriority: A1\r\nActual time for this task: 1:15\r\n\r\nTask notes: \r\n"
              "Half done\r\n");
    EXPECT_EQ(mail.subject, "Write report");
    EXPECT_EQ(mail.caption, "Corvan Mail Send Task");
}

TEST(DroppedItemMail, AMasterTaskGivesItsOriginalDate) {
    TAGMASTERTASKSTRUCT master{};
    std::strcpy(master.description, "Move office");
    master.originalDate = Day(2025, 1, 2);
    const crvmail::DroppedItemMail mail = crvmail::MasterTaskMail(master, "");
    EXPECT_EQ(mail.text, "Master Task Original Date: 01/02/2025\r\n\r\nMaster Task notes: \r\n");
    EXPECT_EQ(mail.subject, "Move office");
    EXPECT_EQ(mail.caption, "Corvan Mail Send Master Task");
}

TEST(DroppedItemMail, TextsWithoutTheirEndAreReadNoFurtherThanTheirFields) {
    TAGTASKSTRUCT task{};
    std::memset(task.priority, 'P', sizeof task.priority);
    std::memset(task.description, 'D', sizeof task.description);
    task.noteId = 0x41414141;  // what follows the fields is not text
    const crvmail::DroppedItemMail mail = crvmail::TaskMail(task, "");
    EXPECT_EQ(mail.subject, std::string(43, 'D'));
    EXPECT_NE(mail.text.find("Priority: PPPP\r\n"), std::string::npos) << mail.text;
}

}  // namespace
