// Memo files, by data set and name, and the table of those open.
#include "memo_files.h"

#include "data_sets.h"
#include "global_blocks.h"
#include "host/kvapi.h"
#include "win/handle_table.h"
#include "win/layer.h"

namespace kvapi {

namespace {

struct MemoFileTag {
    static constexpr bool isGdiObject = false;
};
using MemoHandle = Handle16<MemoFileTag>;

layer::HandleTable<MemoHandle, MemoStore>& Table() {
    static layer::HandleTable<MemoHandle, MemoStore> table;
    return table;
}

const layer::ResetPart reset{[] { Table().Clear(); }};

MemoHandle HandleOf(DWORD handle) {
    return handle > 0xFFFF ? MemoHandle{} : MemoHandle::FromValue(static_cast<WORD>(handle));
}

// Gives both handles out: the one file serves as both.
int HandOut(std::unique_ptr<MemoStore> store, DWORD* handle1, DWORD* handle2) {
    const DWORD handle = AddMemoStore(std::move(store));
    if (handle1 != nullptr) *handle1 = handle;
    if (handle2 != nullptr) *handle2 = handle;
    return handle != 0 ? 1 : 0;
}

}  // namespace

DWORD AddMemoStore(std::unique_ptr<MemoStore> store) {
    if (store == nullptr || Table().size() >= 0xFFFE) return 0;
    return Table().Add(std::move(store)).value();
}

MemoStore* FindMemoStore(DWORD handle) { return Table().Find(HandleOf(handle)); }

void CloseMemoStore(DWORD handle) { Table().Remove(HandleOf(handle)); }

}  // namespace kvapi

extern "C" {

int kvapi_create_memo_file(WORD dataSet, const char* name, const char*, DWORD* handle1, DWORD* handle2) {
    return kvapi::HandOut(kvapi::MemoStore::Create(engine::PathInDataSet(dataSet, name)), handle1, handle2);
}

int kvapi_open_memo_file(WORD dataSet, const char* name, const char*, DWORD* handle1, DWORD* handle2) {
    return kvapi::HandOut(kvapi::MemoStore::Open(engine::PathInDataSet(dataSet, name)), handle1, handle2);
}

LONG kvapi_write_memo(WORD, DWORD handle1, DWORD, HGLOBAL block, LONG length) {
    kvapi::MemoStore* store = kvapi::FindMemoStore(handle1);
    std::optional<std::vector<std::uint8_t>> bytes = kvapi::BytesOf(block, length);
    if (store == nullptr || !bytes) return KVAPI_NO_MEMO;
    return store->Write(bytes->data(), static_cast<std::uint32_t>(bytes->size())).value_or(KVAPI_NO_MEMO);
}

HGLOBAL kvapi_read_memo(WORD, DWORD handle1, LONG id, LONG* length) {
    if (length != nullptr) *length = 0;
    kvapi::MemoStore* store = kvapi::FindMemoStore(handle1);
    std::optional<std::vector<std::uint8_t>> bytes = store == nullptr ? std::nullopt : store->Read(id);
    if (!bytes) return HGLOBAL{};
    HGLOBAL block = kvapi::BlockOf(*bytes);
    if (block && length != nullptr) *length = static_cast<LONG>(bytes->size());
    return block;
}

LONG kvapi_memo_length(WORD, DWORD handle1, LONG id) {
    kvapi::MemoStore* store = kvapi::FindMemoStore(handle1);
    return store == nullptr ? 0 : static_cast<LONG>(store->Length(id).value_or(0));
}

void kvapi_delete_memo(WORD, DWORD handle1, DWORD, LONG id) {
    if (kvapi::MemoStore* store = kvapi::FindMemoStore(handle1)) store->Delete(id);
}

void kvapi_close_memo_file(WORD, DWORD handle1, DWORD) { kvapi::CloseMemoStore(handle1); }

}  // extern "C"
