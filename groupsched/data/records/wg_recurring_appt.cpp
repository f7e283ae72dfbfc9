/*
 * Joins a host pattern with its member's name, expands it into a dated appointment and builds the
 * record's key. Expansion does not test whether the pattern falls on the date; the caller chooses
 * the days.
 */
#include "groupsched/data/records/wg_recurring_appt.h"

#include <cstdio>
#include <cstring>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"

WGRECURRINGAPPT::WGRECURRINGAPPT() {
    // The host part is zeroed too, so no record ever carries stray bytes to the site.
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

WGRECURRINGAPPT::WGRECURRINGAPPT(const TAGRECURAPPOINTSTRUCT& hostRecord, const char* memberName) : WGRECURRINGAPPT() {
    host = hostRecord;
    SetField(member, memberName, 31);
}

void WGRECURRINGAPPT::TOWGAPPOINTMENT(WGAPPOINTMENT* out, LONG date) const {
    // Clears the entry first, because fields not assigned below, such as the request number, must
    // be 0.
    std::memset(static_cast<void*>(out), 0, sizeof *out);
    SetField(out->member, Member().c_str(), 31);
    // The length is bounded by the array, so a description that fills it without a terminator is
    // not read past its end.
    CopyFieldText(out->description, sizeof out->description, host.description,
                  ::strnlen(host.description, sizeof host.description));
    out->date = date;
    out->startSlot = host.startSlot;
    out->carried74 = host.carried59;
    out->noteId = host.noteId;
    out->startTime = RecurringStartTime(host.startSlot);
    out->length = host.length;
    out->kind = host.privateFlag != 0 ? kPrivateRecurringEntryKind : kRecurringEntryKind;
    out->recurringId = host.id;
}

void WGRECURRINGAPPT::GETKEY(char* buffer) const {
    char id[16];
    // The DWORD cast keeps a negative id within 32 bits: -1 prints as 4294967295, just the ten
    // digits the key has room for.
    std::snprintf(id, sizeof id, "%10lu", static_cast<unsigned long>(static_cast<DWORD>(host.id)));
    CopyKey(PaddedName(Member()) + id, buffer, kRecurringKeyLength + 1);
}

std::string WGRECURRINGAPPT::Member() const { return FieldText(member); }

float RecurringStartTime(SHORT slot) {
    const WORD quarters = static_cast<WORD>(slot);
    const WORD hour = quarters / 4;
    const float minutes = static_cast<float>(quarters % 4 * 15);
    // Slot 37 is hour 9 and quarter 1, giving 9.15; slot 2 has hour 0 and gives 12.30.
    return minutes * 0.01f + static_cast<float>(hour == 0 ? 12 : hour);
}
