// Host notes: memos in the database's notes file "memo fil", whose handle the modules get from
// ACCESS ordinal 30.
#include <cstring>

#include "global_blocks.h"
#include "host/kvapi.h"
#include "memo_files.h"
#include "win/global_memory.h"

namespace {

// Text bytes kept by the conversion to plain text; other control bytes are markup.
bool IsPlainTextByte(std::uint8_t byte) { return byte >= 0x20 || byte == '\t' || byte == '\r' || byte == '\n'; }

}  // namespace

extern "C" {

HGLOBAL kvapi_load_note(WORD, WORD notesFile, LONG id, LONG* length) {
    return kvapi_read_memo(0, notesFile, id, length);
}

int kvapi_store_note(WORD, HGLOBAL block, LONG, LONG, LONG length, LONG* id, WORD notesFile, LONG, LONG) {
    const LONG stored = kvapi_write_memo(0, notesFile, notesFile, block, length);
    if (stored == KVAPI_NO_MEMO) return 0;
    if (id != nullptr) *id = stored;
    return 1;
}

int kvapi_delete_note(WORD, WORD notesFile, LONG id) {
    kvapi::MemoStore* store = kvapi::FindMemoStore(notesFile);
    return store != nullptr && store->Delete(id) ? 1 : 0;
}

int kvapi_note_to_plain_text(HGLOBAL* block, LONG* length, LONG) {
    if (block == nullptr || length == nullptr) return 0;
    std::optional<std::vector<std::uint8_t>> bytes = kvapi::BytesOf(*block, *length);
    if (!bytes) return 0;
    std::vector<std::uint8_t> text;
    for (std::uint8_t byte : *bytes) {
        if (IsPlainTextByte(byte)) text.push_back(byte);
    }
    text.push_back(0);
    if (GlobalSize(*block) < text.size() && !GlobalReAlloc(*block, static_cast<DWORD>(text.size()), GMEM_MOVEABLE)) {
        return 0;
    }
    void* memory = GlobalLock(*block);
    if (memory == nullptr) return 0;
    std::memcpy(memory, text.data(), text.size());
    GlobalUnlock(*block);
    *length = static_cast<LONG>(text.size());
    return 1;
}

}  // extern "C"
