#include "schedule_report.h"

#include <cstdio>
#include <string>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/wg_resource_appt.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "host/kvhost.h"
#include "session_user.h"

namespace {

constexpr int kMinutesPerSlot = 15;

std::string NoteText(WORD db, LONG noteId) {
    if (noteId == 0) return "";
    LONG length = 0;
    HGLOBAL block = kvapi_load_note(db, kvhost_notes_file(db), noteId, &length);
    if (!block) return "";
    std::string text(static_cast<const char*>(GlobalLock(block)), static_cast<std::size_t>(length));
    GlobalUnlock(block);
    GlobalFree(block);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

// The text with its line feeds shown as \n, so that it stays one transcript line.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

// The bookings of the day in the user's list of the resources he owns.
void ReportBookings(WORD db, LONG day) {
    WORD handle = access_open_data_file(db, "WGRESAPT FIL", sizeof(WGRESOURCEAPPT));
    if (handle == 0) return;
    for (LONG number = 1; number < access_record_count(handle); ++number) {
        WGRESOURCEAPPT booking;
        if (access_read_record(handle, number, &booking) != ACCESS_OK || booking.appointment.state != 0 ||
            booking.appointment.date != day) {
            continue;
        }
        const int start = booking.appointment.startSlot * kMinutesPerSlot;
        std::printf("booking of %s: %02d:%02d for %d minutes \"%s\"\n", booking.ResourceName().c_str(), start / 60,
                    start % 60, booking.appointment.length * kMinutesPerSlot,
                    FieldText(booking.appointment.description).c_str());
    }
    access_close_data_file(handle);
}

}  // namespace

bool ReportSchedule(const std::string& home, LONG day) {
    ActiveUser user(home);
    if (!user.Ok()) return false;
    const std::string name = LoginNameText();
    WORD handle = access_open_data_file(user.Database(), "appoint fil", sizeof(TAGAPPOINTSTRUCT));
    if (handle == 0) return false;
    int found = 0;
    for (LONG number = 1; number < access_record_count(handle); ++number) {
        TAGAPPOINTSTRUCT record{};
        if (access_read_record(handle, number, &record) != ACCESS_OK || record.state != 0 || record.date != day) continue;
        const int start = record.startSlot * kMinutesPerSlot;
        std::printf("schedule of %s: %02d:%02d for %d minutes \"%s\", notes \"%s\"\n", name.c_str(), start / 60,
                    start % 60, record.length * kMinutesPerSlot, FieldText(record.description).c_str(),
                    OneLine(NoteText(user.Database(), record.noteId)).c_str());
        ++found;
    }
    access_close_data_file(handle);
    if (found == 0) std::printf("schedule of %s: nothing on the day\n", name.c_str());
    ReportBookings(user.Database(), day);
    return found > 0;
}
