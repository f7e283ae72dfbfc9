// The request as a remote invitee reads it: the exact text of a mailed request and the start and
// end of a meeting request.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/requests/request_text.h"
#include "host/kvproc.h"

namespace {

// Worked out once, before any test runs, and used both for the mailed request and for the slot
// ranges.
const LONG kReviewDay = kvproc_date_text_to_day("03/14/2025");

// Makes a movable block holding the text and its NUL. The caller owns it and must free it.
HGLOBAL Block(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(text.size() + 1));
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

// Copies the text up to its NUL and frees the block, so the handle must not be used afterwards.
std::string TakeText(HGLOBAL block) {
    std::string text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return text;
}

// A slot is 15 minutes: start 36 is 36 x 15 = 540 minutes, or 9:00am, and 4 slots end it at
// 10:00am.
WGREQUEST Review(SHORT attendance) {
    WGREQUEST request;
    SetField(request.appointment.description, "Review");
    request.appointment.date = kReviewDay;
    request.appointment.startSlot = 36;
    request.appointment.length = 4;
    request.attendance = attendance;
    return request;
}

// Stops right after the attendance label, so each expected text goes on with MANDATORY (0) or
// OPTIONAL (1).
constexpr char kFixedLines[] =
    "Appointment Request:\nDescription:  Review\nDate:  3/14/2025\nTime:  9:00am - 10:00am\nAttendance:  ";

TEST(RequestText, HoldsTheFixedLinesAndThenWhatTheRequestCarries) {
    struct Case {
        const char* what;
        SHORT attendance;
        const char* notes;
        const char* list;
        const char* statement;
        std::string expected;
    };
    // Parts that are null or empty leave no heading and no blank line. In the third case the
    // control byte 0x01 is dropped from the notes while the CR LF pair is kept.
    const Case cases[] = {
        {"the fixed lines alone", 0, nullptr, nullptr, nullptr, std::string(kFixedLines) + "MANDATORY"},
        {"an empty statement adds nothing", 1, nullptr, nullptr, "", std::string(kFixedLines) + "OPTIONAL"},
        {"notes, invitees and statement", 1, "Bring the\x01 figures.\r\nAnd coffee.", "Ann, Bob, Carol Cole",
         "See you there.",
         std::string(kFixedLines) +
             "OPTIONAL\n\nNotes:\nBring the figures.\r\nAnd coffee.\n\nOther Invitees:\nAnn, Bob, Carol Cole\n\n"
             "See you there."},
        {"the statement alone", 0, nullptr, nullptr, "Please come.",
         std::string(kFixedLines) + "MANDATORY\n\nPlease come."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WGREQUEST request = Review(c.attendance);
        HGLOBAL notes = c.notes ? Block(c.notes) : HGLOBAL();
        HGLOBAL list = c.list ? Block(c.list) : HGLOBAL();
        // The lengths passed on leave out the terminating NUL, although the blocks contain it.
        const LONG notesLength = c.notes ? static_cast<LONG>(std::strlen(c.notes)) : 0;
        const LONG listLength = c.list ? static_cast<LONG>(std::strlen(c.list)) : 0;
        HGLOBAL text = BuildRequestText(&request, notes, notesLength, list, listLength, c.statement);
        ASSERT_NE(text, HGLOBAL());
        EXPECT_EQ(TakeText(text), c.expected);
        if (notes) {
            // The 0x01 byte must still be in the caller's block, so the builder may not strip it
            // in place. The block also stays the caller's to free.
            EXPECT_STREQ(static_cast<const char*>(GlobalLock(notes)), c.notes) << "the caller's notes are left as they were";
            GlobalUnlock(notes);
            GlobalFree(notes);
        }
        if (list) GlobalFree(list);
    }
}

TEST(RequestText, TheMeetingsStartAndEndAreTheSlotsOfTheDay) {
    struct Case {
        SHORT start;
        SHORT length;
        const char* startText;
        const char* endText;
    };
    // Slot 95 starts at 23:45 and ends at slot 96, which is 00:00 of the next day. Start 92 with
    // length 8 ends at slot 100, four past midnight, so at 01:00. The end must carry into the next
    // date.
    const Case cases[] = {
        {36, 4, "2025/03/14 09:00", "2025/03/14 10:00"},
        {0, 1, "2025/03/14 00:00", "2025/03/14 00:15"},
        {95, 1, "2025/03/14 23:45", "2025/03/15 00:00"},
        {92, 8, "2025/03/14 23:00", "2025/03/15 01:00"},
    };
    for (const Case& c : cases) {
        char start[kSlotRangeTextSize] = {};
        char end[kSlotRangeTextSize] = {};
        FormatSlotRange(kReviewDay, c.start, c.length, start, end);
        EXPECT_STREQ(start, c.startText) << c.start << "+" << c.length;
        EXPECT_STREQ(end, c.endText) << c.start << "+" << c.length;
    }
}

}  // namespace
