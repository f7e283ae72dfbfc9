// Data file operations: changes under an operation, reads under a shared lock of their own.
#include "data_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "damage_notice.h"
#include "file_lock.h"
#include "host/access.h"

namespace engine {
namespace {

DataFileHeader MakeHeader(WORD recordLength, std::uint32_t records, std::uint32_t deleted) {
    DataFileHeader header{};
    std::memcpy(header.magic, kDataFileMagic, sizeof header.magic);
    header.version = kDataFileVersion;
    header.recordLength = recordLength;
    header.recordCount = records;
    header.deletedCount = deleted;
    return header;
}

std::vector<char> HeaderRecord(WORD recordLength, std::uint32_t records, std::uint32_t deleted) {
    std::vector<char> record(recordLength, 0);
    DataFileHeader header = MakeHeader(recordLength, records, deleted);
    std::memcpy(record.data(), &header, sizeof header);
    return record;
}

bool ValidLength(WORD recordLength) { return recordLength >= sizeof(DataFileHeader); }

}  // namespace

std::unique_ptr<DataFile> DataFile::Create(const std::string& path, WORD recordLength) {
    if (path.empty() || !ValidLength(recordLength)) return nullptr;
    std::vector<char> header = HeaderRecord(recordLength, 1, 0);
    if (CreateWithContents(path, header.data(), header.size()) == CreateOutcome::Failed) return nullptr;
    return Open(path, recordLength);
}

std::unique_ptr<DataFile> DataFile::Open(const std::string& path, WORD recordLength) {
    if (path.empty() || !ValidLength(recordLength) || !RecoverDirectoryOf(path)) return nullptr;
    PosixFile file = PosixFile::OpenExisting(path);
    if (!file.IsOpen()) return nullptr;
    FileLock lock(file.fd(), LockMode::Shared);
    DataFileHeader header{};
    std::optional<off_t> size = file.Size();
    if (!lock.held() || !size) return nullptr;
    const bool holdsHeader = *size >= recordLength;
    if (holdsHeader && !file.ReadAt(&header, sizeof header, 0)) return nullptr;
    if (!holdsHeader || std::memcmp(header.magic, kDataFileMagic, sizeof header.magic) != 0 ||
        header.version != kDataFileVersion || header.recordLength != recordLength) {
        NoticeDamage(path);
        return nullptr;
    }
    return std::unique_ptr<DataFile>(new DataFile(std::move(file), path, recordLength));
}

std::optional<LONG> DataFile::CountHeld() const {
    std::optional<off_t> size = file_.Size();
    if (!size) return std::nullopt;
    off_t records = *size / recordLength_;
    if (records > 0x7FFFFFFF) return std::nullopt;
    return static_cast<LONG>(records);
}

int DataFile::CheckNumber(LONG number) const {
    std::optional<LONG> count = CountHeld();
    if (!count) return ACCESS_IO_ERROR;
    return number >= 1 && number < *count ? ACCESS_OK : ACCESS_NOT_FOUND;
}

std::optional<DWORD> DataFile::FirstLong(LONG number) const {
    DWORD first = 0;
    if (!file_.ReadAt(&first, sizeof first, OffsetOf(number))) return std::nullopt;
    return first;
}

bool DataFile::WriteHeaderField(Operation& op, std::size_t offset, std::uint32_t value) const {
    return op.Keep(file_, static_cast<off_t>(offset), sizeof value) &&
           file_.WriteAt(&value, sizeof value, static_cast<off_t>(offset));
}

int DataFile::Add(const void* record, LONG* number) const {
    Operation op(DirectoryOf(path_));
    return Finish(op, AddIn(op, record, number));
}

int DataFile::AddIn(Operation& op, const void* record, LONG* number) const {
    if (record == nullptr || number == nullptr) return ACCESS_BAD_ARGUMENT;
    if (!op.Enter(file_, path_)) return ACCESS_IO_ERROR;
    std::optional<LONG> count = CountHeld();
    if (!count || *count < 1 || *count == 0x7FFFFFFF) return ACCESS_IO_ERROR;
    // A partial record left by a write that never finished is overwritten: records stay aligned.
    if (!op.Keep(file_, OffsetOf(*count), recordLength_) || !file_.WriteAt(record, recordLength_, OffsetOf(*count))) {
        return ACCESS_IO_ERROR;
    }
    WriteHeaderField(op, offsetof(DataFileHeader, recordCount), static_cast<std::uint32_t>(*count + 1));
    *number = *count;
    return ACCESS_OK;
}

int DataFile::Rewrite(LONG number, const void* record) const {
    Operation op(DirectoryOf(path_));
    return Finish(op, RewriteIn(op, number, record));
}

int DataFile::RewriteIn(Operation& op, LONG number, const void* record) const {
    if (record == nullptr) return ACCESS_BAD_ARGUMENT;
    if (!op.Enter(file_, path_)) return ACCESS_IO_ERROR;
    if (int check = CheckNumber(number); check != ACCESS_OK) return check;
    std::optional<DWORD> first = FirstLong(number);
    if (!first) return ACCESS_IO_ERROR;
    if (*first == ACCESS_TOMBSTONE) return ACCESS_DELETED;
    return op.Keep(file_, OffsetOf(number), recordLength_) && file_.WriteAt(record, recordLength_, OffsetOf(number))
               ? ACCESS_OK
               : ACCESS_IO_ERROR;
}

int DataFile::Read(LONG number, void* buffer) const {
    if (buffer == nullptr) return ACCESS_BAD_ARGUMENT;
    ReadLock lock(file_.fd(), path_);
    if (!lock.held()) return ACCESS_IO_ERROR;
    if (int check = CheckNumber(number); check != ACCESS_OK) return check;
    return file_.ReadAt(buffer, recordLength_, OffsetOf(number)) ? ACCESS_OK : ACCESS_IO_ERROR;
}

int DataFile::Delete(LONG number) const {
    Operation op(DirectoryOf(path_));
    return Finish(op, DeleteIn(op, number));
}

int DataFile::DeleteIn(Operation& op, LONG number) const {
    if (!op.Enter(file_, path_)) return ACCESS_IO_ERROR;
    if (int check = CheckNumber(number); check != ACCESS_OK) return check;
    std::optional<DWORD> first = FirstLong(number);
    if (!first) return ACCESS_IO_ERROR;
    if (*first == ACCESS_TOMBSTONE) return ACCESS_OK;
    DWORD tombstone = ACCESS_TOMBSTONE;
    if (!op.Keep(file_, OffsetOf(number), sizeof tombstone) ||
        !file_.WriteAt(&tombstone, sizeof tombstone, OffsetOf(number))) return ACCESS_IO_ERROR;
    std::uint32_t deleted = 0;
    if (file_.ReadAt(&deleted, sizeof deleted, offsetof(DataFileHeader, deletedCount))) {
        WriteHeaderField(op, offsetof(DataFileHeader, deletedCount), deleted + 1);
    }
    return ACCESS_OK;
}

LONG DataFile::Count() const {
    ReadLock lock(file_.fd(), path_);
    if (!lock.held()) return 0;
    return CountHeld().value_or(0);
}

int DataFile::ReadMany(LONG first, void* buffer, int count) const {
    if (buffer == nullptr || count <= 0) return 0;
    ReadLock lock(file_.fd(), path_);
    std::optional<LONG> records = lock.held() ? CountHeld() : std::nullopt;
    if (!records || first < 1 || first >= *records) return 0;
    int n = static_cast<int>(std::min<LONG>(count, *records - first));
    return file_.ReadAt(buffer, static_cast<std::size_t>(n) * recordLength_, OffsetOf(first)) ? n : 0;
}

std::optional<std::uint32_t> DataFile::CountTombstones(LONG records) const {
    constexpr LONG kChunkRecords = 256;
    std::vector<char> chunk(static_cast<std::size_t>(kChunkRecords) * recordLength_);
    std::uint32_t deleted = 0;
    for (LONG first = 1; first < records; first += kChunkRecords) {
        LONG n = std::min(kChunkRecords, records - first);
        if (!file_.ReadAt(chunk.data(), static_cast<std::size_t>(n) * recordLength_, OffsetOf(first))) {
            return std::nullopt;
        }
        for (LONG i = 0; i < n; ++i) {
            DWORD firstLong = 0;
            std::memcpy(&firstLong, chunk.data() + static_cast<std::size_t>(i) * recordLength_, sizeof firstLong);
            if (firstLong == ACCESS_TOMBSTONE) ++deleted;
        }
    }
    return deleted;
}

bool DataFile::Rebuild() const {
    Operation op(DirectoryOf(path_));
    if (!op.Enter(file_, path_)) return false;
    std::optional<LONG> records = CountHeld();
    std::optional<off_t> size = file_.Size();
    if (!records || *records < 1 || !size) return false;
    std::optional<std::uint32_t> deleted = CountTombstones(*records);
    const off_t end = OffsetOf(*records);
    if (!deleted || !op.Keep(file_, end, static_cast<std::size_t>(*size - end)) || !file_.Truncate(end)) return false;
    std::vector<char> header = HeaderRecord(recordLength_, static_cast<std::uint32_t>(*records), *deleted);
    return op.Keep(file_, 0, header.size()) && file_.WriteAt(header.data(), header.size(), 0) && op.Commit();
}

}  // namespace engine
