#include "memo_store.h"

#include <cstddef>
#include <limits>

#include "file_lock.h"

namespace kvapi {

namespace {

constexpr std::uint32_t kFileMagic = 0x464D564Bu;   // "KVMF"
constexpr std::uint32_t kEntryMagic = 0x454D564Bu;  // "KVME"
constexpr std::uint32_t kVersion = 1;
constexpr off_t kFileHeaderSize = 16;
constexpr off_t kEntryHeaderSize = 16;
constexpr std::uint32_t kTrailerMagic = 0x544D564Bu;  // "KVMT"
constexpr off_t kEntryTrailerSize = 8;
// Memos are handed out in global memory blocks, which have this limit.
constexpr std::uint32_t kLongestMemo = 16u * 1024 * 1024;

// Closes every entry, so an entry cut short stays broken when others are appended after it.
struct EntryTrailer {
    std::uint32_t magic;
    std::uint32_t id;
};
static_assert(sizeof(EntryTrailer) == kEntryTrailerSize);

struct FileHeader {
    std::uint32_t magic = kFileMagic;
    std::uint32_t version = kVersion;
    std::uint32_t reserved[2] = {0, 0};
};
static_assert(sizeof(FileHeader) == kFileHeaderSize);

bool HasMemoFileHeader(const engine::PosixFile& file) {
    FileHeader header;
    return file.ReadAt(&header, sizeof header, 0) && header.magic == kFileMagic && header.version == kVersion;
}

}  // namespace

std::unique_ptr<MemoStore> MemoStore::Create(const std::string& path) {
    const FileHeader header;
    if (path.empty() || engine::CreateWithContents(path, &header, sizeof header) == engine::CreateOutcome::Failed) {
        return nullptr;
    }
    return Open(path);
}

std::unique_ptr<MemoStore> MemoStore::Open(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::PosixFile file = engine::PosixFile::OpenExisting(path);
    if (!file.IsOpen()) return nullptr;
    {
        engine::FileLock lock(file.fd(), engine::LockMode::Shared);
        if (!lock.held() || !HasMemoFileHeader(file)) return nullptr;
    }
    return std::unique_ptr<MemoStore>(new MemoStore(std::move(file)));
}

std::optional<LONG> MemoStore::Write(const void* bytes, std::uint32_t length) {
    if (length > kLongestMemo || (bytes == nullptr && length > 0)) return std::nullopt;
    engine::FileLock lock(file_.fd(), engine::LockMode::Exclusive);
    std::optional<off_t> size = file_.Size();
    if (!lock.held() || !size || *size < kFileHeaderSize) return std::nullopt;
    const off_t trailerAt = *size + kEntryHeaderSize + static_cast<off_t>(length);
    if (trailerAt + kEntryTrailerSize > std::numeric_limits<LONG>::max()) return std::nullopt;
    // Bytes and trailer first, header last: a writer that dies half-way leaves no entry that reads
    // as live.
    const auto id = static_cast<std::uint32_t>(*size);
    const EntryHeader header{kEntryMagic, id, 1, length};
    const EntryTrailer trailer{kTrailerMagic, id};
    if (length > 0 && !file_.WriteAt(bytes, length, *size + kEntryHeaderSize)) return std::nullopt;
    if (!file_.WriteAt(&trailer, sizeof trailer, trailerAt)) return std::nullopt;
    if (!file_.WriteAt(&header, sizeof header, *size)) return std::nullopt;
    return static_cast<LONG>(*size);
}

std::optional<MemoStore::EntryHeader> MemoStore::LiveEntry(LONG id) const {
    if (id < kFileHeaderSize) return std::nullopt;
    std::optional<off_t> size = file_.Size();
    EntryHeader header{};
    if (!size || !file_.ReadAt(&header, sizeof header, id)) return std::nullopt;
    if (header.magic != kEntryMagic || header.id != static_cast<std::uint32_t>(id) || header.live != 1 ||
        header.length > kLongestMemo) {
        return std::nullopt;
    }
    const off_t trailerAt = id + kEntryHeaderSize + static_cast<off_t>(header.length);
    EntryTrailer trailer{};
    if (trailerAt + kEntryTrailerSize > *size || !file_.ReadAt(&trailer, sizeof trailer, trailerAt) ||
        trailer.magic != kTrailerMagic || trailer.id != header.id) {
        return std::nullopt;
    }
    return header;
}

std::optional<std::vector<std::uint8_t>> MemoStore::Read(LONG id) const {
    engine::FileLock lock(file_.fd(), engine::LockMode::Shared);
    if (!lock.held()) return std::nullopt;
    std::optional<EntryHeader> header = LiveEntry(id);
    if (!header) return std::nullopt;
    std::vector<std::uint8_t> bytes(header->length);
    if (header->length > 0 && !file_.ReadAt(bytes.data(), bytes.size(), id + kEntryHeaderSize)) return std::nullopt;
    return bytes;
}

std::optional<std::uint32_t> MemoStore::Length(LONG id) const {
    engine::FileLock lock(file_.fd(), engine::LockMode::Shared);
    if (!lock.held()) return std::nullopt;
    std::optional<EntryHeader> header = LiveEntry(id);
    if (!header) return std::nullopt;
    return header->length;
}

bool MemoStore::Delete(LONG id) {
    engine::FileLock lock(file_.fd(), engine::LockMode::Exclusive);
    if (!lock.held()) return false;
    std::optional<EntryHeader> header = LiveEntry(id);
    if (!header) return false;
    const std::uint32_t deleted = 0;
    return file_.WriteAt(&deleted, sizeof deleted, id + offsetof(EntryHeader, live));
}

}  // namespace kvapi
