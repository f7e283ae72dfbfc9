// One table for both kinds of file, so a handle names one file whatever it is passed to.
#include "open_files.h"

#include "win/handle_table.h"
#include "win/layer.h"

namespace engine {

struct AccessFileTag {
    static constexpr bool isGdiObject = false;
};

namespace {

using AccessHandle = Handle16<AccessFileTag>;

struct OpenFile {
    std::unique_ptr<DataFile> data;
    std::unique_ptr<KeyFile> key;
};

layer::HandleTable<AccessHandle, OpenFile>& Table() {
    static layer::HandleTable<AccessHandle, OpenFile> table;
    return table;
}

const layer::ResetPart reset{[] { Table().Clear(); }};

WORD Add(std::unique_ptr<OpenFile> file) {
    if (Table().size() >= 0xFFFEu) return 0;
    return Table().Add(std::move(file)).value();
}

OpenFile* Find(WORD handle) { return Table().Find(AccessHandle::FromValue(handle)); }

}  // namespace

WORD AddDataFile(std::unique_ptr<DataFile> file) {
    if (!file) return 0;
    return Add(std::make_unique<OpenFile>(OpenFile{std::move(file), nullptr}));
}

WORD AddKeyFile(std::unique_ptr<KeyFile> file) {
    if (!file) return 0;
    return Add(std::make_unique<OpenFile>(OpenFile{nullptr, std::move(file)}));
}

DataFile* FindDataFile(WORD handle) {
    OpenFile* file = Find(handle);
    return file == nullptr ? nullptr : file->data.get();
}

KeyFile* FindKeyFile(WORD handle) {
    OpenFile* file = Find(handle);
    return file == nullptr ? nullptr : file->key.get();
}

void CloseDataFile(WORD handle) {
    if (FindDataFile(handle) != nullptr) Table().Remove(AccessHandle::FromValue(handle));
}

void CloseKeyFile(WORD handle) {
    if (FindKeyFile(handle) != nullptr) Table().Remove(AccessHandle::FromValue(handle));
}

}  // namespace engine
