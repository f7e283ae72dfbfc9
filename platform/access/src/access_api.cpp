// The engine's entry points as callers bind them, by name or by ordinal. Nothing thrown inside
// leaves them: a failure inside becomes the call's failure result.
#include "host/access.h"

#include "damage_notice.h"
#include "data_sets.h"
#include "keyed_records.h"
#include "open_files.h"
#include "win/library.h"

namespace {

template <class Result, class Body>
Result Guarded(Result failure, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

template <class Body>
int OnDataFile(WORD handle, Body body) noexcept {
    return Guarded(int{ACCESS_IO_ERROR}, [&] {
        engine::DataFile* file = engine::FindDataFile(handle);
        return file == nullptr ? int{ACCESS_BAD_HANDLE} : body(*file);
    });
}

template <class Body>
int OnKeyFile(WORD handle, Body body) noexcept {
    return Guarded(int{ACCESS_IO_ERROR}, [&] {
        engine::KeyFile* file = engine::FindKeyFile(handle);
        return file == nullptr ? int{ACCESS_BAD_HANDLE} : body(*file);
    });
}

}  // namespace

extern "C" {

void access_register_data_set(WORD dataSet, const char* directory) {
    Guarded(0, [&] {
        engine::RegisterDataSet(dataSet, directory);
        return 0;
    });
}

void access_register_host_file(WORD dataSet, const char* logicalName, WORD handle) {
    Guarded(0, [&] {
        engine::RegisterHostFile(dataSet, logicalName, handle);
        return 0;
    });
}

WORD access_host_file_by_name(WORD dataSet, const char* logicalName, WORD) {
    return Guarded(WORD{0}, [&] { return engine::HostFileByName(dataSet, logicalName); });
}

WORD access_create_data_file(WORD dataSet, const char* name, WORD recordLength) {
    return Guarded(WORD{0}, [&] {
        return engine::AddDataFile(engine::DataFile::Create(engine::PathInDataSet(dataSet, name), recordLength));
    });
}

WORD access_open_data_file(WORD dataSet, const char* name, WORD recordLength) {
    return Guarded(WORD{0}, [&] {
        return engine::AddDataFile(engine::OpenInDataSet(
            dataSet, name, [&](const std::string& path) { return engine::DataFile::Open(path, recordLength); }));
    });
}

void access_close_data_file(WORD handle) {
    Guarded(0, [&] {
        engine::CloseDataFile(handle);
        return 0;
    });
}

int access_add_record(WORD handle, LONG* recordNumber, const void* record) {
    return OnDataFile(handle, [&](engine::DataFile& file) { return file.Add(record, recordNumber); });
}

int access_rewrite_record(WORD handle, LONG recordNumber, const void* record) {
    return OnDataFile(handle, [&](engine::DataFile& file) { return file.Rewrite(recordNumber, record); });
}

int access_read_record(WORD handle, LONG recordNumber, void* buffer) {
    return OnDataFile(handle, [&](engine::DataFile& file) { return file.Read(recordNumber, buffer); });
}

int access_delete_record(WORD handle, LONG recordNumber) {
    return OnDataFile(handle, [&](engine::DataFile& file) { return file.Delete(recordNumber); });
}

LONG access_record_count(WORD handle) {
    return Guarded(LONG{0}, [&] {
        engine::DataFile* file = engine::FindDataFile(handle);
        return file == nullptr ? 0 : file->Count();
    });
}

int access_read_records(WORD handle, LONG firstRecord, void* buffer, int count) {
    return Guarded(0, [&] {
        engine::DataFile* file = engine::FindDataFile(handle);
        return file == nullptr ? 0 : file->ReadMany(firstRecord, buffer, count);
    });
}

int access_rebuild_data_file(WORD handle, HWND) {
    return Guarded(0, [&] {
        engine::DataFile* file = engine::FindDataFile(handle);
        return file != nullptr && file->Rebuild() ? 1 : 0;
    });
}

WORD access_create_key_file(WORD dataSet, const char* name, WORD keyLength, WORD keyFlag) {
    return Guarded(WORD{0}, [&] {
        return engine::AddKeyFile(engine::KeyFile::Create(engine::PathInDataSet(dataSet, name), keyLength, keyFlag));
    });
}

WORD access_open_key_file(WORD dataSet, const char* name, WORD keyLength, WORD) {
    return Guarded(WORD{0}, [&] {
        return engine::AddKeyFile(engine::OpenInDataSet(
            dataSet, name, [&](const std::string& path) { return engine::KeyFile::Open(path, keyLength); }));
    });
}

void access_close_key_file(WORD handle) {
    Guarded(0, [&] {
        engine::CloseKeyFile(handle);
        return 0;
    });
}

int access_find_key_at_or_after(WORD handle, LONG* recordNumber, char* keyBuffer) {
    return OnKeyFile(handle, [&](engine::KeyFile& file) { return file.FindAtOrAfter(recordNumber, keyBuffer); });
}

int access_find_key(WORD handle, LONG* recordNumber, const char* key) {
    return OnKeyFile(handle, [&](engine::KeyFile& file) { return file.Find(recordNumber, key); });
}

int access_next_key(WORD handle, LONG* recordNumber, char* keyBuffer) {
    return OnKeyFile(handle, [&](engine::KeyFile& file) { return file.Next(recordNumber, keyBuffer); });
}

int access_add_key(WORD handle, LONG* recordNumber, const char* key) {
    if (recordNumber == nullptr) return ACCESS_BAD_ARGUMENT;
    return OnKeyFile(handle, [&](engine::KeyFile& file) { return file.Add(*recordNumber, key); });
}

int access_delete_key(WORD handle, LONG* recordNumber, const char* key) {
    if (recordNumber == nullptr) return ACCESS_BAD_ARGUMENT;
    return OnKeyFile(handle, [&](engine::KeyFile& file) { return file.Delete(*recordNumber, key); });
}

int access_add_keyed_record(WORD dataFile, LONG* recordNumber, const void* record, const ACCESSKEY* keys,
                            int keyCount) {
    return Guarded(int{ACCESS_IO_ERROR},
                   [&] { return engine::AddKeyedRecord(dataFile, recordNumber, record, keys, keyCount); });
}

int access_rewrite_keyed_record(WORD dataFile, LONG recordNumber, const void* record, const ACCESSKEY* oldKeys,
                                int oldKeyCount, const ACCESSKEY* newKeys, int newKeyCount) {
    return Guarded(int{ACCESS_IO_ERROR}, [&] {
        return engine::RewriteKeyedRecord(dataFile, recordNumber, record, oldKeys, oldKeyCount, newKeys, newKeyCount);
    });
}

int access_delete_keyed_record(WORD dataFile, LONG recordNumber, const ACCESSKEY* keys, int keyCount) {
    return Guarded(int{ACCESS_IO_ERROR}, [&] { return engine::DeleteKeyedRecord(dataFile, recordNumber, keys, keyCount); });
}

ACCESSDAMAGEHOOK access_set_damage_hook(ACCESSDAMAGEHOOK hook) { return engine::SetDamageHook(hook); }

}  // extern "C"

#define ACCESS_ENTRY(ordinal, function) OrdinalEntry{ordinal, #function}
LAYER_ORDINAL_TABLE(access, ACCESS_ENTRY(2, access_rewrite_record), ACCESS_ENTRY(3, access_read_record),
                    ACCESS_ENTRY(4, access_create_data_file), ACCESS_ENTRY(5, access_open_data_file),
                    ACCESS_ENTRY(6, access_close_data_file), ACCESS_ENTRY(7, access_add_record),
                    ACCESS_ENTRY(8, access_delete_record), ACCESS_ENTRY(9, access_record_count),
                    ACCESS_ENTRY(11, access_create_key_file), ACCESS_ENTRY(12, access_open_key_file),
                    ACCESS_ENTRY(13, access_close_key_file), ACCESS_ENTRY(20, access_find_key_at_or_after),
                    ACCESS_ENTRY(21, access_find_key), ACCESS_ENTRY(23, access_next_key),
                    ACCESS_ENTRY(25, access_add_key), ACCESS_ENTRY(26, access_delete_key),
                    ACCESS_ENTRY(27, access_read_records), ACCESS_ENTRY(30, access_host_file_by_name),
                    ACCESS_ENTRY(38, access_rebuild_data_file));
