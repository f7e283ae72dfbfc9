// Recurring appointments: the host's own pattern (first and last day, daily, weekly on chosen
// weekdays, or monthly on a day of the month, every n-th period) and where it falls.
#include "calendar.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "host/kvhost.h"
#include "host_databases.h"
#include "serial_store.h"

namespace {

constexpr const char* kRecurringIdSerial = "recurring appointment id";

bool InRange(LONG day, const TAGRECURAPPOINTSTRUCT& pattern) {
    return day >= pattern.firstDay && (pattern.lastDay == 0 || day <= pattern.lastDay);
}

bool FallsOn(LONG day, const TAGRECURAPPOINTSTRUCT& pattern) {
    const LONG interval = pattern.interval == 0 ? 1 : pattern.interval;
    switch (pattern.repeatKind) {
        case RECUR_DAILY:
            return (day - pattern.firstDay) % interval == 0;
        case RECUR_WEEKLY: {
            // Weeks run Sunday to Saturday and are counted from the first day's week.
            const LONG firstWeekStart = pattern.firstDay - kvapi::WeekdayOf(pattern.firstDay);
            const LONG week = (day - firstWeekStart) / 7;
            return (pattern.weekdays & (1 << kvapi::WeekdayOf(day))) != 0 && week % interval == 0;
        }
        case RECUR_MONTHLY_BY_DAY: {
            const kvapi::CalendarDate first = kvapi::DateOfDay(pattern.firstDay);
            const kvapi::CalendarDate date = kvapi::DateOfDay(day);
            const LONG months = (date.year - first.year) * 12 + (date.month - first.month);
            return date.day == pattern.dayOfMonth && months % interval == 0;
        }
        default:
            return false;
    }
}

}  // namespace

extern "C" {

int kvapi_occurs_on_day(LONG day, const TAGRECURAPPOINTSTRUCT* record) {
    return record != nullptr && record->state == 0 && InRange(day, *record) && FallsOn(day, *record) ? 1 : 0;
}

int kvhost_add_recurring_appointment(WORD db, TAGRECURAPPOINTSTRUCT* record) {
    const kvapi::HostDatabase* database = kvapi::FindDatabase(db);
    if (database == nullptr || record == nullptr) return 0;
    TAGRECURAPPOINTSTRUCT stored = *record;
    stored.state = 0;
    stored.id = kvapi::NextSerialNamed(db, kRecurringIdSerial);
    LONG recordNumber = 0;
    if (stored.id == 0 || access_add_record(database->recurring, &recordNumber, &stored) != ACCESS_OK) return 0;
    *record = stored;
    return 1;
}

}  // extern "C"
