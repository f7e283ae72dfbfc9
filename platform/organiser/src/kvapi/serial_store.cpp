#include "serial_store.h"

#include <cstring>

#include "host/access.h"
#include "host/kvapi.h"
#include "host_databases.h"

namespace kvapi {

namespace {

#pragma pack(push, 1)
struct SerialRecord {
    LONG state = 0;
    char name[32] = {};
    DWORD next = 1;
};
#pragma pack(pop)
static_assert(sizeof(SerialRecord) == kSerialRecordLength);

WORD SerialFile(WORD db) {
    const HostDatabase* database = FindDatabase(db);
    return database == nullptr ? 0 : database->serials;
}

}  // namespace

LONG SerialTypeOf(WORD db, const char* name) {
    const WORD file = SerialFile(db);
    if (file == 0 || name == nullptr || std::strlen(name) >= sizeof(SerialRecord::name)) return 0;
    const LONG count = access_record_count(file);
    for (LONG n = 1; n < count; ++n) {
        SerialRecord record;
        if (access_read_record(file, n, &record) != ACCESS_OK) return 0;
        if (record.state == 0 && std::strncmp(record.name, name, sizeof record.name) == 0) return n;
    }
    SerialRecord record;
    std::strncpy(record.name, name, sizeof record.name - 1);
    LONG type = 0;
    return access_add_record(file, &type, &record) == ACCESS_OK ? type : 0;
}

LONG NextSerialOf(WORD db, LONG type) {
    const WORD file = SerialFile(db);
    SerialRecord record;
    if (file == 0 || type <= 0 || access_read_record(file, type, &record) != ACCESS_OK || record.state != 0 ||
        record.next == 0 || record.next > 0x7FFFFFFFu) {
        return 0;
    }
    const LONG serial = static_cast<LONG>(record.next);
    ++record.next;
    return access_rewrite_record(file, type, &record) == ACCESS_OK ? serial : 0;
}

LONG NextSerialNamed(WORD db, const char* name) { return NextSerialOf(db, SerialTypeOf(db, name)); }

}  // namespace kvapi

extern "C" {

LONG kvapi_serial_type(WORD db, const char* name) { return kvapi::SerialTypeOf(db, name); }

LONG kvapi_next_serial(WORD db, LONG type) { return kvapi::NextSerialOf(db, type); }

}  // extern "C"
