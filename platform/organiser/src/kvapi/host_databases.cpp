#include "host_databases.h"

#include <sys/stat.h>

#include <memory>
#include <string>

#include "data_sets.h"
#include "host/access.h"
#include "host/host_records.h"
#include "host/kvhost.h"
#include "memo_files.h"
#include "serial_store.h"
#include "win/handle_table.h"
#include "win/layer.h"
#include "win/paths.h"

namespace kvapi {

namespace {

struct DatabaseTag {
    static constexpr bool isGdiObject = false;
};
using DatabaseHandle = Handle16<DatabaseTag>;

layer::HandleTable<DatabaseHandle, HostDatabase>& Table() {
    static layer::HandleTable<DatabaseHandle, HostDatabase> table;
    return table;
}

// The engine and the memo table forget their own handles on reset.
const layer::ResetPart reset{[] { Table().Clear(); }};

bool IsDirectory(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void CloseFiles(WORD db, const HostDatabase& database) {
    access_close_key_file(database.appointmentKeys);
    access_close_data_file(database.appointments);
    access_close_data_file(database.recurring);
    access_close_data_file(database.serials);
    access_register_host_file(db, kNotesFile, 0);
    CloseMemoStore(database.notes);
    access_register_data_set(db, nullptr);
}

bool OpenFiles(WORD db, HostDatabase& database) {
    database.appointments = access_create_data_file(db, kAppointmentFile, sizeof(TAGAPPOINTSTRUCT));
    database.appointmentKeys = access_create_key_file(db, kAppointmentKeyFile, kAppointmentKeyLength, kAppointmentKeyFlag);
    database.recurring = access_create_data_file(db, kRecurringFile, sizeof(TAGRECURAPPOINTSTRUCT));
    database.serials = access_create_data_file(db, kSerialFile, kSerialRecordLength);
    database.notes = AddMemoStore(MemoStore::Create(engine::PathInDataSet(db, kNotesFile)));
    if (database.notes != 0) access_register_host_file(db, kNotesFile, static_cast<WORD>(database.notes));
    return database.appointments != 0 && database.appointmentKeys != 0 && database.recurring != 0 &&
           database.serials != 0 && database.notes != 0;
}

}  // namespace

HostDatabase* FindDatabase(WORD db) { return Table().Find(DatabaseHandle::FromValue(db)); }

}  // namespace kvapi

extern "C" {

WORD kvhost_open_database(const char* directory) {
    if (directory == nullptr || *directory == '\0') return 0;
    const std::string path = layer::MapPath(directory);
    if (!kvapi::IsDirectory(path) || kvapi::Table().size() >= 0xFFFE) return 0;
    const WORD db = kvapi::Table().Add(std::make_unique<kvapi::HostDatabase>()).value();
    kvapi::HostDatabase& database = *kvapi::FindDatabase(db);
    access_register_data_set(db, path.c_str());
    if (!kvapi::OpenFiles(db, database)) {
        kvhost_close_database(db);
        return 0;
    }
    return db;
}

void kvhost_close_database(WORD db) {
    kvapi::HostDatabase* database = kvapi::FindDatabase(db);
    if (database == nullptr) return;
    kvapi::CloseFiles(db, *database);
    kvapi::Table().Remove(kvapi::DatabaseHandle::FromValue(db));
}

WORD kvhost_notes_file(WORD db) {
    const kvapi::HostDatabase* database = kvapi::FindDatabase(db);
    return database == nullptr ? 0 : static_cast<WORD>(database->notes);
}

void kvhost_set_overlap_policy(WORD db, int refuseOverlaps) {
    if (kvapi::HostDatabase* database = kvapi::FindDatabase(db)) database->refuseOverlaps = refuseOverlaps != 0;
}

}  // extern "C"
