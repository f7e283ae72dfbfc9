// The rollback journal of a directory, ".access-journal" in it: a header, then the entries of the
// operation under way (or of the last one, no longer in force). All numbers are little-endian.
// An operation writes nothing to the journal's header until it ends; one whose first entry is
// flagged kJournalEndsWithKeyHeader changes one key file and writes that file's header last, so a
// header with a change counter other than the one journaled shows it whole: its end is marked
// with the next operation's first entries, or by whoever finds it unmarked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

constexpr const char* kJournalName = ".access-journal";
constexpr char kJournalMagic[4] = {'A', 'C', 'J', 'L'};
constexpr char kJournalEntryMagic[4] = {'A', 'C', 'J', 'E'};
constexpr std::uint16_t kJournalVersion = 1;
constexpr std::uint64_t kJournalEntriesStart = 64;
// Bounds on what an entry may claim, so a damaged journal never makes a huge read.
constexpr std::uint32_t kMaxJournalBytes = 1u << 20;
constexpr std::uint16_t kMaxJournalName = 255;

#pragma pack(push, 1)
// At offset 0: the number of the last operation finished (committed or rolled back). Entries
// of operation finished + 1 from kJournalEntriesStart on are those of one not finished; every
// other entry is stale.
struct JournalHeader {
    char magic[4];
    std::uint16_t version;
    std::uint16_t reserved;
    std::uint64_t finished;
    std::uint64_t reservedToo;
};

// Followed by the file's name (nameLength bytes, in the journal's directory), then length bytes
// of the file's old contents at offset (a Bytes entry), then a checksum of all of it.
struct JournalEntryHeader {
    char magic[4];
    std::uint32_t kind;
    std::uint64_t operation;
    std::uint64_t offset;  // a Size entry: the file's size before the operation
    std::uint32_t length;
    std::uint16_t nameLength;
    std::uint16_t flags;  // on an operation's first entry
};
#pragma pack(pop)
static_assert(sizeof(JournalHeader) == 24);
static_assert(sizeof(JournalEntryHeader) == 32);

enum JournalEntryKind : std::uint32_t { kJournalSize = 1, kJournalBytes = 2 };
constexpr std::uint16_t kJournalEndsWithKeyHeader = 1;

// An FNV-1a style hash taken eight bytes at a time.
inline std::uint32_t JournalChecksum(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, sizeof word);
        hash = (hash ^ word) * 1099511628211ull;
    }
    for (; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace engine
