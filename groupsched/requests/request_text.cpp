/*
 * Turns a request into the text a remote invitee reads, and a pair of slots into date and time
 * strings. BuildRequestText gathers its lines in a std::string and copies them at the end into one
 * global block, which then belongs to the caller. The notes and the invitee list pass through
 * PlainText, which converts a copy, so the caller's own blocks stay as they were.
 */
#include "groupsched/requests/request_text.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "groupsched/core/slot_texts.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/requests/global_block_copy.h"
#include "host/kvapi.h"

namespace {

constexpr int kSlotsPerDay = 96;

// The block's text as plain text, from a copy of its first length bytes; empty for none.
std::string PlainText(HGLOBAL block, LONG length) {
    HGLOBAL copy = CopyGlobalBlock(block, length);
    if (!copy) return {};
    LONG copyLength = length;
    std::string text;
    // The call gets the addresses of the handle and the length, so the lock, the read and the free
    // below must use what it leaves in them, not the values from before.
    if (kvapi_note_to_plain_text(&copy, &copyLength, 0) != 0) {
        const char* bytes = static_cast<const char*>(GlobalLock(copy));
        // strnlen stops at the first NUL or at the length, so the converted text need not end in a
        // NUL.
        if (bytes) text.assign(bytes, strnlen(bytes, static_cast<std::size_t>(copyLength)));
        GlobalUnlock(copy);
    }
    GlobalFree(copy);
    return text;
}

std::string DateText(LONG day) {
    TAGDATESTRUCT date{};
    kvapi_day_to_date(day, &date);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d/%d", date.month, date.day, date.year);
    return text;
}

std::string SlotTime(int slot) {
    char text[kSlotTextSize];
    return FormatSlotTime(slot, text);
}

// The size of out is assumed, not passed: it must have room for kSlotRangeTextSize bytes.
void FormatSlot(LONG day, int slot, char* out) {
    if (slot < 0) slot = 0;  // a damaged record's slot: the day's start
    TAGDATESTRUCT date{};
    // Slots past 95 carry into a later day: start 90 with length 12 ends at slot 102, which is day
    // + 1 and slot 6 of that day, printed as 01:30.
    kvapi_day_to_date(day + slot / kSlotsPerDay, &date);
    const int inDay = slot % kSlotsPerDay;
    std::snprintf(out, kSlotRangeTextSize, "%4d/%02d/%02d %02d:%02d", date.year, date.month, date.day,
                  static_cast<unsigned>(inDay) / 4, (static_cast<unsigned>(inDay) % 4) * 15);
}

}  // namespace

HGLOBAL BuildRequestText(const WGREQUEST* request, HGLOBAL notes, LONG notesLength, HGLOBAL inviteeList,
                         LONG listLength, const char* statement) {
    const WGAPPOINTMENT& appointment = request->appointment;
    std::string text = "Appointment Request:\nDescription:  " + FieldText(appointment.description);
    text += "\nDate:  " + DateText(appointment.date);
    text += "\nTime:  " + SlotTime(appointment.startSlot) + " - " + SlotTime(appointment.startSlot + appointment.length);
    text += std::string("\nAttendance:  ") + (request->attendance == kAttendanceMandatory ? "MANDATORY" : "OPTIONAL");
    if (notes) text += "\n\nNotes:\n" + PlainText(notes, notesLength);
    if (inviteeList) text += "\n\nOther Invitees:\n" + PlainText(inviteeList, listLength);
    if (statement && statement[0] != '\0') text += std::string("\n\n") + statement;

    // The extra byte is for the NUL, which the copy below takes along from c_str().
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(text.size() + 1));
    if (!block) return block;
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

void FormatSlotRange(LONG day, SHORT startSlot, SHORT length, char* startOut, char* endOut) {
    FormatSlot(day, startSlot, startOut);
    FormatSlot(day, startSlot + length, endOut);
}
