// The appointment calls of the modules, and the same changes made as the user, with what the
// modules are told about them.
#include <cstring>

#include "appointment_store.h"
#include "host/kvapi.h"
#include "host/kvhost.h"
#include "host_databases.h"

namespace {

constexpr BYTE kNewAppointmentLength = 4;  // one hour

// The start as hour.minutes (13.30); the hour of midnight reads 12.
float StartTimeOf(WORD slot) {
    const int hour = slot / 4;
    return static_cast<float>((slot % 4) * 15) * 0.01f + static_cast<float>(hour == 0 ? 12 : hour);
}

bool Add(WORD db, TAGAPPOINTSTRUCT& record, HGLOBAL notes, LONG notesLength) {
    const kvapi::HostDatabase* database = kvapi::FindDatabase(db);
    if (database == nullptr || kvapi::OverlapRefused(db, record, 0)) return false;
    // Without a notes block the appointment has no note, whatever id the record carried.
    TAGAPPOINTSTRUCT toStore = record;
    toStore.noteId = 0;
    if (notes && notesLength > 0) {
        const WORD notesFile = static_cast<WORD>(database->notes);
        LONG noteId = 0;
        if (!kvapi_store_note(db, notes, 0, 0, notesLength, &noteId, notesFile, 0, 0)) return false;
        toStore.noteId = noteId;
        if (!kvapi::InsertAppointment(db, toStore)) {
            kvapi_delete_note(db, notesFile, noteId);
            return false;
        }
    } else if (!kvapi::InsertAppointment(db, toStore)) {
        return false;
    }
    record = toStore;
    return true;
}

bool Change(WORD db, const kvapi::StoredAppointment& stored, TAGAPPOINTSTRUCT& record) {
    return !kvapi::OverlapRefused(db, record, stored.record.id) && kvapi::ReplaceAppointment(db, stored, record);
}

bool Delete(WORD db, const kvapi::StoredAppointment& stored) {
    const kvapi::HostDatabase* database = kvapi::FindDatabase(db);
    if (database == nullptr || !kvapi::RemoveAppointment(db, stored)) return false;
    if (stored.record.noteId != 0) kvapi_delete_note(db, static_cast<WORD>(database->notes), stored.record.noteId);
    return true;
}

void Tell(APPTCHANGENOTIFY* told, const TAGAPPOINTSTRUCT* current, const TAGAPPOINTSTRUCT* previous, SHORT kind) {
    if (told == nullptr) return;
    std::memset(told, 0, sizeof *told);
    if (current != nullptr) told->current = *current;
    if (previous != nullptr) told->previous = *previous;
    told->changeKind = kind;
}

}  // namespace

extern "C" {

void kvapi_new_appointment(WORD, LONG day, WORD slot, TAGAPPOINTSTRUCT* record) {
    if (record == nullptr) return;
    std::memset(record, 0, sizeof *record);
    record->date = day;
    record->startSlot = static_cast<BYTE>(slot);
    record->startTime = StartTimeOf(slot);
    record->length = kNewAppointmentLength;
    record->kind = HOST_APPOINTMENT_KIND_NORMAL;
}

int kvapi_read_appointment(WORD db, LONG id, TAGAPPOINTSTRUCT* record) {
    std::optional<kvapi::StoredAppointment> stored = kvapi::FindAppointment(db, id);
    if (!stored || record == nullptr) return 0;
    *record = stored->record;
    return 1;
}

int kvapi_add_appointment(WORD db, TAGAPPOINTSTRUCT* record, LONG, LONG, HGLOBAL notes, LONG notesLength, LONG,
                          LONG) {
    return record != nullptr && Add(db, *record, notes, notesLength) ? 1 : 0;
}

int kvapi_save_appointment(WORD db, TAGAPPOINTSTRUCT* record, LONG, HWND) {
    if (record == nullptr) return 0;
    std::optional<kvapi::StoredAppointment> stored = kvapi::FindAppointment(db, record->id);
    const bool saved = stored ? Change(db, *stored, *record) : Add(db, *record, HGLOBAL{}, 0);
    return saved ? 1 : 0;
}

int kvapi_delete_appointment(WORD db, const TAGAPPOINTSTRUCT* record, LONG) {
    return record == nullptr ? 0 : kvapi_delete_appointment_by_id(db, record->id, HWND{});
}

int kvapi_delete_appointment_by_id(WORD db, LONG id, HWND) {
    std::optional<kvapi::StoredAppointment> stored = kvapi::FindAppointment(db, id);
    return stored && Delete(db, *stored) ? 1 : 0;
}

int kvhost_user_add_appointment(WORD db, TAGAPPOINTSTRUCT* record, APPTCHANGENOTIFY* told) {
    if (record == nullptr || !Add(db, *record, HGLOBAL{}, 0)) return 0;
    Tell(told, record, nullptr, APPOINTMENT_ADDED);
    return 1;
}

int kvhost_user_change_appointment(WORD db, const TAGAPPOINTSTRUCT* record, APPTCHANGENOTIFY* told) {
    if (record == nullptr) return 0;
    std::optional<kvapi::StoredAppointment> stored = kvapi::FindAppointment(db, record->id);
    TAGAPPOINTSTRUCT changed = *record;
    if (!stored || !Change(db, *stored, changed)) return 0;
    Tell(told, &changed, &stored->record, APPOINTMENT_CHANGED);
    return 1;
}

int kvhost_user_delete_appointment(WORD db, LONG id, APPTCHANGENOTIFY* told) {
    std::optional<kvapi::StoredAppointment> stored = kvapi::FindAppointment(db, id);
    if (!stored || !Delete(db, *stored)) return 0;
    Tell(told, nullptr, &stored->record, APPOINTMENT_DELETED);
    return 1;
}

int kvhost_find_appointment(WORD db, LONG day, const char* description, TAGAPPOINTSTRUCT* record) {
    if (description == nullptr || record == nullptr) return 0;
    std::optional<kvapi::StoredAppointment> stored = kvapi::FindAppointmentOn(db, day, description);
    if (!stored) return 0;
    *record = stored->record;
    return 1;
}

int kvhost_day_appointments(WORD db, LONG day, TAGAPPOINTSTRUCT* records, int most) {
    if (records == nullptr || most <= 0) return 0;
    int count = 0;
    for (const kvapi::StoredAppointment& stored : kvapi::AppointmentsOn(db, day)) {
        if (count == most) break;
        records[count++] = stored.record;
    }
    return count;
}

}  // extern "C"
