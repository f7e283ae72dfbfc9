// A memo file: blocks of any length appended one after another, never moved, never reused.
//
// Layout: a 16-byte file header (magic, version), then entries, each a 16-byte entry header
// (magic, id, live flag, length), its bytes and an 8-byte trailer (magic, id). An entry's id is
// its byte offset in the file, so ids grow with every write, are never given twice and are never
// 0 or -1; a read checks the header and the trailer at that offset, so an id that was never given,
// or an entry cut short, finds nothing. Deleting clears the live flag and leaves the bytes where
// they are.
//
// Every call holds a lock on the file for its own duration (shared to read, exclusive to write),
// so several processes may write to one memo file at once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "posix_file.h"
#include "win/types.h"

namespace kvapi {

class MemoStore {
public:
    // Creates the file with its header, or opens it when it exists already; null on failure.
    static std::unique_ptr<MemoStore> Create(const std::string& path);
    // Opens an existing memo file; null when it is missing or has no memo file header.
    static std::unique_ptr<MemoStore> Open(const std::string& path);

    // Appends a memo; its id, or nullopt when nothing was stored.
    std::optional<LONG> Write(const void* bytes, std::uint32_t length);
    // The live memo's bytes; nullopt for a deleted, unknown or damaged entry.
    std::optional<std::vector<std::uint8_t>> Read(LONG id) const;
    // The live memo's length.
    std::optional<std::uint32_t> Length(LONG id) const;
    // Clears the live flag; false when there was no live memo with the id.
    bool Delete(LONG id);

private:
    explicit MemoStore(engine::PosixFile file) : file_(std::move(file)) {}

    struct EntryHeader {
        std::uint32_t magic;
        std::uint32_t id;
        std::uint32_t live;
        std::uint32_t length;
    };
    // The header of the live entry with the id, checked against the file's size; the caller holds
    // the lock.
    std::optional<EntryHeader> LiveEntry(LONG id) const;

    engine::PosixFile file_;
};

}  // namespace kvapi
