#include "appointment_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

#include "host/access.h"
#include "host_databases.h"
#include "serial_store.h"

namespace kvapi {

namespace {

constexpr const char* kAppointmentIdSerial = "appointment id";
constexpr int kRecordsPerRead = 64;

struct AppointmentKey {
    char text[kAppointmentKeyLength + 1];
};

AppointmentKey KeyOf(const TAGAPPOINTSTRUCT& record) {
    AppointmentKey key{};
    std::snprintf(key.text, sizeof key.text, "%6lu%2u%10lu", static_cast<unsigned long>(record.date),
                  static_cast<unsigned>(record.startSlot), static_cast<unsigned long>(record.id));
    return key;
}

// Calls visit with every live appointment, in record order, until it returns false.
void ForEachLive(const HostDatabase& database, const std::function<bool(const StoredAppointment&)>& visit) {
    TAGAPPOINTSTRUCT records[kRecordsPerRead];
    for (LONG first = 1;;) {
        const int read = access_read_records(database.appointments, first, records, kRecordsPerRead);
        if (read <= 0) return;
        for (int i = 0; i < read; ++i) {
            if (records[i].state == 0 && !visit({first + i, records[i]})) return;
        }
        first += read;
    }
}

// The slots an appointment holds: at least one.
int EndSlot(const TAGAPPOINTSTRUCT& record) { return record.startSlot + std::max<int>(record.length, 1); }

bool Overlap(const TAGAPPOINTSTRUCT& a, const TAGAPPOINTSTRUCT& b) {
    return a.date == b.date && a.startSlot < EndSlot(b) && b.startSlot < EndSlot(a);
}

}  // namespace

std::optional<StoredAppointment> FindAppointment(WORD db, LONG id) {
    const HostDatabase* database = FindDatabase(db);
    if (database == nullptr || id == 0) return std::nullopt;
    std::optional<StoredAppointment> found;
    ForEachLive(*database, [&](const StoredAppointment& stored) {
        if (stored.record.id == id) found = stored;
        return !found;
    });
    return found;
}

std::vector<StoredAppointment> AppointmentsOn(WORD db, LONG day) {
    std::vector<StoredAppointment> found;
    const HostDatabase* database = FindDatabase(db);
    if (database == nullptr) return found;
    ForEachLive(*database, [&](const StoredAppointment& stored) {
        if (stored.record.date == day) found.push_back(stored);
        return true;
    });
    std::stable_sort(found.begin(), found.end(), [](const StoredAppointment& a, const StoredAppointment& b) {
        return a.record.startSlot != b.record.startSlot ? a.record.startSlot < b.record.startSlot
                                                        : a.record.id < b.record.id;
    });
    return found;
}

std::optional<StoredAppointment> FindAppointmentOn(WORD db, LONG day, const std::string& description) {
    for (const StoredAppointment& stored : AppointmentsOn(db, day)) {
        const char* text = stored.record.description;
        if (std::string(text, strnlen(text, sizeof stored.record.description)) == description) return stored;
    }
    return std::nullopt;
}

bool OverlapRefused(WORD db, const TAGAPPOINTSTRUCT& record, LONG ignoredId) {
    const HostDatabase* database = FindDatabase(db);
    if (database == nullptr || !database->refuseOverlaps) return false;
    bool overlaps = false;
    ForEachLive(*database, [&](const StoredAppointment& stored) {
        overlaps = stored.record.id != ignoredId && Overlap(stored.record, record);
        return !overlaps;
    });
    return overlaps;
}

bool InsertAppointment(WORD db, TAGAPPOINTSTRUCT& record) {
    const HostDatabase* database = FindDatabase(db);
    if (database == nullptr) return false;
    const LONG id = NextSerialNamed(db, kAppointmentIdSerial);
    if (id == 0) return false;
    TAGAPPOINTSTRUCT stored = record;
    stored.state = 0;
    stored.id = id;
    LONG recordNumber = 0;
    if (access_add_record(database->appointments, &recordNumber, &stored) != ACCESS_OK) return false;
    if (access_add_key(database->appointmentKeys, &recordNumber, KeyOf(stored).text) != ACCESS_OK) {
        access_delete_record(database->appointments, recordNumber);
        return false;
    }
    record = stored;
    return true;
}

bool ReplaceAppointment(WORD db, const StoredAppointment& stored, TAGAPPOINTSTRUCT& record) {
    const HostDatabase* database = FindDatabase(db);
    if (database == nullptr) return false;
    TAGAPPOINTSTRUCT replacement = record;
    replacement.state = stored.record.state;
    replacement.id = stored.record.id;
    LONG recordNumber = stored.recordNumber;
    const AppointmentKey oldKey = KeyOf(stored.record);
    const AppointmentKey newKey = KeyOf(replacement);
    if (access_rewrite_record(database->appointments, recordNumber, &replacement) != ACCESS_OK) return false;
    if (std::string_view(oldKey.text) != newKey.text) {
        access_delete_key(database->appointmentKeys, &recordNumber, oldKey.text);
        access_add_key(database->appointmentKeys, &recordNumber, newKey.text);
    }
    record = replacement;
    return true;
}

bool RemoveAppointment(WORD db, const StoredAppointment& stored) {
    const HostDatabase* database = FindDatabase(db);
    if (database == nullptr) return false;
    LONG recordNumber = stored.recordNumber;
    if (access_delete_record(database->appointments, recordNumber) != ACCESS_OK) return false;
    access_delete_key(database->appointmentKeys, &recordNumber, KeyOf(stored.record).text);
    return true;
}

}  // namespace kvapi
