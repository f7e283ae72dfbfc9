#include "keyed_records.h"

#include <vector>

#include "open_files.h"
#include "operation.h"

namespace engine {
namespace {

struct KeyStep {
    KeyFile* file;
    const char* key;
};

// The key files of the keys, all open and in the data file's directory, and every key given.
int KeySteps(const DataFile& data, const ACCESSKEY* keys, int count, std::vector<KeyStep>* out) {
    if (count < 0 || (count > 0 && keys == nullptr)) return ACCESS_BAD_ARGUMENT;
    for (int i = 0; i < count; ++i) {
        KeyFile* file = FindKeyFile(keys[i].keyFile);
        if (file == nullptr) return ACCESS_BAD_HANDLE;
        if (keys[i].key == nullptr || DirectoryOf(file->path()) != DirectoryOf(data.path())) return ACCESS_BAD_ARGUMENT;
        out->push_back(KeyStep{file, keys[i].key});
    }
    return ACCESS_OK;
}

// Runs body(op, data, oldSteps, newSteps) as one operation and commits it when it succeeds.
template <class Body>
int RunKeyed(WORD dataHandle, const ACCESSKEY* oldKeys, int oldCount, const ACCESSKEY* newKeys, int newCount,
             Body body) {
    DataFile* data = FindDataFile(dataHandle);
    if (data == nullptr) return ACCESS_BAD_HANDLE;
    std::vector<KeyStep> oldSteps, newSteps;
    if (int r = KeySteps(*data, oldKeys, oldCount, &oldSteps); r != ACCESS_OK) return r;
    if (int r = KeySteps(*data, newKeys, newCount, &newSteps); r != ACCESS_OK) return r;
    Operation op(DirectoryOf(data->path()));
    if (!op.ok()) return ACCESS_IO_ERROR;
    return Finish(op, body(op, *data, NameOf(data->path()), oldSteps, newSteps));
}

}  // namespace

int AddKeyedRecord(WORD dataFile, LONG* recordNumber, const void* record, const ACCESSKEY* keys, int keyCount) {
    return RunKeyed(dataFile, nullptr, 0, keys, keyCount,
                    [&](Operation& op, const DataFile& data, const std::string& name, const std::vector<KeyStep>&,
                        const std::vector<KeyStep>& steps) {
                        int r = data.AddIn(op, record, recordNumber);
                        for (const KeyStep& step : steps) {
                            if (r != ACCESS_OK) break;
                            r = step.file->AddIn(op, *recordNumber, step.key, name, false);
                        }
                        return r;
                    });
}

int RewriteKeyedRecord(WORD dataFile, LONG recordNumber, const void* record, const ACCESSKEY* oldKeys,
                       int oldKeyCount, const ACCESSKEY* newKeys, int newKeyCount) {
    return RunKeyed(dataFile, oldKeys, oldKeyCount, newKeys, newKeyCount,
                    [&](Operation& op, const DataFile& data, const std::string& name,
                        const std::vector<KeyStep>& oldSteps, const std::vector<KeyStep>& newSteps) {
                        int r = data.RewriteIn(op, recordNumber, record);
                        for (const KeyStep& step : oldSteps) {
                            if (r != ACCESS_OK) break;
                            r = step.file->DeleteIn(op, recordNumber, step.key, name, true);
                        }
                        for (const KeyStep& step : newSteps) {
                            if (r != ACCESS_OK) break;
                            r = step.file->AddIn(op, recordNumber, step.key, name, true);
                        }
                        return r;
                    });
}

int DeleteKeyedRecord(WORD dataFile, LONG recordNumber, const ACCESSKEY* keys, int keyCount) {
    return RunKeyed(dataFile, keys, keyCount, nullptr, 0,
                    [&](Operation& op, const DataFile& data, const std::string& name,
                        const std::vector<KeyStep>& steps, const std::vector<KeyStep>&) {
                        int r = data.DeleteIn(op, recordNumber);
                        for (const KeyStep& step : steps) {
                            if (r != ACCESS_OK) break;
                            r = step.file->DeleteIn(op, recordNumber, step.key, name, true);
                        }
                        return r;
                    });
}

}  // namespace engine
