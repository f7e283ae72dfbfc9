#include "groupsched/core/slot_texts.h"

#include <cstdio>

namespace {

constexpr int kNoonSlot = 48;
constexpr int kEndOfDaySlot = 96;
// The start-time item whose text carries a second blank before its suffix.
constexpr int kOneAmSlot = 4;

// 12 for midnight, noon and the end of the day, else the hour past them.
int HourOnTwelveHourClock(int slot) {
    const unsigned hour = static_cast<unsigned>(slot) / 4 % 12;
    return hour == 0 ? 12 : static_cast<int>(hour);
}

int MinutesOf(int slot) { return (slot % 4) * 15; }

bool IsMorning(int slot) { return slot < kNoonSlot || slot >= kEndOfDaySlot; }

}  // namespace

char* FormatSlotTime(int slot, char* buffer) {
    std::snprintf(buffer, kSlotTextSize, "%d:%02d%s", HourOnTwelveHourClock(slot), MinutesOf(slot),
                  IsMorning(slot) ? "am" : "pm");
    return buffer;
}

void FormatSlotTimeString(int slot, CString& string) {
    char buffer[kSlotTextSize];
    string = FormatSlotTime(slot, buffer);
}

void FormatSlotLength(int slots, CString& string) {
    const int count = slots <= 0 ? 1 : slots;
    if (count < 4) {
        string.Format(":%02d", count * 15);
    } else {
        string.Format("%d:%02d", count / 4, (count % 4) * 15);
    }
}

char* FormatStartTimeItem(int slot, char* buffer) {
    if (slot == 0) {
        std::snprintf(buffer, kSlotTextSize, "Midnight");
    } else if (slot == kNoonSlot) {
        std::snprintf(buffer, kSlotTextSize, "Noon");
    } else {
        std::snprintf(buffer, kSlotTextSize, "%d:%02d%s%s", HourOnTwelveHourClock(slot), MinutesOf(slot),
                      slot == kOneAmSlot ? "  " : " ", IsMorning(slot) ? "am" : "pm");
    }
    return buffer;
}
