// A data file: fixed-length records, record i at byte i x record length, record 0 the header.
// The record count comes from the file size; a trailing partial record does not count. Each
// change is an operation of its own, or one step of an operation the caller runs (the ...In forms).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "operation.h"
#include "posix_file.h"
#include "win/types.h"

namespace engine {

// Record 0 begins with this; the rest of the record is zero. The counts are written by adds,
// deletes and rebuilds for a person reading the file; the engine never trusts them.
#pragma pack(push, 1)
struct DataFileHeader {
    char magic[4];
    std::uint16_t version;
    std::uint16_t recordLength;
    std::uint32_t recordCount;   // records including this one
    std::uint32_t deletedCount;  // tombstones
};
#pragma pack(pop)
static_assert(sizeof(DataFileHeader) == 16);
static_assert(offsetof(DataFileHeader, recordLength) == 6);
static_assert(offsetof(DataFileHeader, recordCount) == 8);
static_assert(offsetof(DataFileHeader, deletedCount) == 12);

constexpr char kDataFileMagic[4] = {'A', 'C', 'D', 'F'};
constexpr std::uint16_t kDataFileVersion = 1;

class DataFile {
public:
    // Creates the file with its header, or opens it when it exists; null on failure.
    static std::unique_ptr<DataFile> Create(const std::string& path, WORD recordLength);
    // Opens a file whose header has the engine's magic and this record length.
    static std::unique_ptr<DataFile> Open(const std::string& path, WORD recordLength);

    int Add(const void* record, LONG* number) const;
    int Rewrite(LONG number, const void* record) const;
    int Read(LONG number, void* buffer) const;
    int Delete(LONG number) const;
    int AddIn(Operation& op, const void* record, LONG* number) const;
    int RewriteIn(Operation& op, LONG number, const void* record) const;
    int DeleteIn(Operation& op, LONG number) const;
    // 0 when the size cannot be had.
    LONG Count() const;
    int ReadMany(LONG first, void* buffer, int count) const;
    bool Rebuild() const;

    const std::string& path() const { return path_; }
    WORD recordLength() const { return recordLength_; }

private:
    DataFile(PosixFile file, std::string path, WORD recordLength)
        : file_(std::move(file)), path_(std::move(path)), recordLength_(recordLength) {}

    std::optional<LONG> CountHeld() const;
    off_t OffsetOf(LONG number) const { return static_cast<off_t>(number) * recordLength_; }
    // ACCESS_OK when number names a record after the header.
    int CheckNumber(LONG number) const;
    std::optional<DWORD> FirstLong(LONG number) const;
    bool WriteHeaderField(Operation& op, std::size_t offset, std::uint32_t value) const;
    std::optional<std::uint32_t> CountTombstones(LONG records) const;

    PosixFile file_;
    std::string path_;
    WORD recordLength_;
};

}  // namespace engine
