// Slots and durations as text, and the texts of the start-time lists.
#include <gtest/gtest.h>

#include "afx/cstring.h"
#include "groupsched/core/slot_texts.h"

namespace {

// Item i of a start-time list is slot i.
const char* const kStartTimeItemTexts[kStartTimeItems] = {
    "Midnight", "12:15 am", "12:30 am", "12:45 am", "1:00  am", "1:15 am", "1:30 am", "1:45 am",
    "2:00 am", "2:15 am", "2:30 am", "2:45 am", "3:00 am", "3:15 am", "3:30 am", "3:45 am",
    "4:00 am", "4:15 am", "4:30 am", "4:45 am", "5:00 am", "5:15 am", "5:30 am", "5:45 am",
    "6:00 am", "6:15 am", "6:30 am", "6:45 am", "7:00 am", "7:15 am", "7:30 am", "7:45 am",
    "8:00 am", "8:15 am", "8:30 am", "8:45 am", "9:00 am", "9:15 am", "9:30 am", "9:45 am",
    "10:00 am", "10:15 am", "10:30 am", "10:45 am", "11:00 am", "11:15 am", "11:30 am", "11:45 am",
    "Noon", "12:15 pm", "12:30 pm", "12:45 pm", "1:00 pm", "1:15 pm", "1:30 pm", "1:45 pm",
    "2:00 pm", "2:15 pm", "2:30 pm", "2:45 pm", "3:00 pm", "3:15 pm", "3:30 pm", "3:45 pm",
    "4:00 pm", "4:15 pm", "4:30 pm", "4:45 pm", "5:00 pm", "5:15 pm", "5:30 pm", "5:45 pm",
    "6:00 pm", "6:15 pm", "6:30 pm", "6:45 pm", "7:00 pm", "7:15 pm", "7:30 pm", "7:45 pm",
    "8:00 pm", "8:15 pm", "8:30 pm", "8:45 pm", "9:00 pm", "9:15 pm", "9:30 pm", "9:45 pm",
    "10:00 pm", "10:15 pm", "10:30 pm", "10:45 pm", "11:00 pm", "11:15 pm", "11:30 pm", "11:45 pm",
};

// The clock time of slots 0 to 96 (96 is the end of the day).
const char* const kSlotTimes[97] = {
    "12:00am", "12:15am", "12:30am", "12:45am", "1:00am", "1:15am", "1:30am", "1:45am",
    "2:00am", "2:15am", "2:30am", "2:45am", "3:00am", "3:15am", "3:30am", "3:45am",
    "4:00am", "4:15am", "4:30am", "4:45am", "5:00am", "5:15am", "5:30am", "5:45am",
    "6:00am", "6:15am", "6:30am", "6:45am", "7:00am", "7:15am", "7:30am", "7:45am",
    "8:00am", "8:15am", "8:30am", "8:45am", "9:00am", "9:15am", "9:30am", "9:45am",
    "10:00am", "10:15am", "10:30am", "10:45am", "11:00am", "11:15am", "11:30am", "11:45am",
    "12:00pm", "12:15pm", "12:30pm", "12:45pm", "1:00pm", "1:15pm", "1:30pm", "1:45pm",
    "2:00pm", "2:15pm", "2:30pm", "2:45pm", "3:00pm", "3:15pm", "3:30pm", "3:45pm",
    "4:00pm", "4:15pm", "4:30pm", "4:45pm", "5:00pm", "5:15pm", "5:30pm", "5:45pm",
    "6:00pm", "6:15pm", "6:30pm", "6:45pm", "7:00pm", "7:15pm", "7:30pm", "7:45pm",
    "8:00pm", "8:15pm", "8:30pm", "8:45pm", "9:00pm", "9:15pm", "9:30pm", "9:45pm",
    "10:00pm", "10:15pm", "10:30pm", "10:45pm", "11:00pm", "11:15pm", "11:30pm", "11:45pm",
    "12:00am",
};

// The texts are compared whole, so the words for slots 0 and 48 and the blanks before am and pm
// count, including the two blanks in slot 4. A change in spacing alone fails here.
TEST(FormatStartTimeItem, GivesTheNinetySixItemsOfAStartTimeList) {
    for (int slot = 0; slot < kStartTimeItems; ++slot) {
        // The caller supplies the buffer, and kSlotTextSize has to hold the longest text with its
        // NUL.
        char buffer[kSlotTextSize];
        EXPECT_STREQ(FormatStartTimeItem(slot, buffer), kStartTimeItemTexts[slot]) << "slot " << slot;
    }
}

// Slots are quarter hours: slot 54 is 13 hours and 2 quarters, written 1:30pm. Unlike the list
// items, these texts have no blank before am or pm and no words for midnight and noon.
TEST(FormatSlotTime, GivesTheClockTimeOfEverySlotAndTheEndOfTheDay) {
    // The loop runs one past the last slot of the day, because an appointment may end at 96. That
    // end reads 12:00am, the same as slot 0, so the text alone can't tell the two apart.
    for (int slot = 0; slot <= 96; ++slot) {
        char buffer[kSlotTextSize];
        // The function returns the buffer it was given, which lets a call stand directly inside
        // another expression.
        EXPECT_EQ(FormatSlotTime(slot, buffer), buffer);
        EXPECT_STREQ(buffer, kSlotTimes[slot]) << "slot " << slot;
        CString text;
        // The CString form has to agree with the buffer form on the same slots.
        FormatSlotTimeString(slot, text);
        EXPECT_STREQ(text, kSlotTimes[slot]) << "slot " << slot;
    }
}

TEST(FormatSlotLength, WritesDurationsInHoursAndMinutes) {
    struct LengthCase {
        int slots;
        const char* text;
    };
    // Anything below one slot is written as a quarter hour. Under four slots no hour digit appears
    // before the colon; 5 slots are 75 minutes, so 1:15. Lengths don't wrap at a day as clock
    // times do: 97 slots give 24:15.
    constexpr LengthCase kLengths[] = {{-3, ":15"}, {0, ":15"},   {1, ":15"},   {2, ":30"},    {3, ":45"},
                                       {4, "1:00"}, {5, "1:15"},  {10, "2:30"}, {47, "11:45"}, {48, "12:00"},
                                       {95, "23:45"}, {96, "24:00"}, {97, "24:15"}};
    for (const LengthCase& c : kLengths) {
        // Starting from other text shows that the function replaces the string and doesn't append
        // to it.
        CString text("unchanged");
        FormatSlotLength(c.slots, text);
        EXPECT_STREQ(text, c.text) << c.slots << " slots";
    }
}

}  // namespace
