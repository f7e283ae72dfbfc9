// Data files: the raw layout other programs read, tombstones, read-many, rebuild, refusals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "data_file.h"
#include "engine_test_files.h"
#include "host/access.h"

namespace {

using engine_test::ReadBytes;
using engine_test::Record;
using engine_test::ScratchDirectory;
using engine_test::WriteBytes;

constexpr WORD kLength = 68;

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size) {
    return std::vector<std::uint8_t>(bytes.begin() + offset, bytes.begin() + offset + size);
}

class DataFileTest : public testing::Test {
protected:
    std::string path() const { return dir.File("wgappt.fil"); }
    WORD Create(WORD length = kLength) { return access_create_data_file(0, path().c_str(), length); }
    LONG Add(WORD h, std::uint32_t tag) {
        LONG number = -7;
        std::vector<std::uint8_t> record = Record(kLength, tag);
        EXPECT_EQ(access_add_record(h, &number, record.data()), ACCESS_OK);
        return number;
    }

    ScratchDirectory dir;
};

TEST_F(DataFileTest, RecordILiesAtByteITimesLengthAfterTheHeader) {
    WORD h = Create();
    ASSERT_NE(h, 0);
    EXPECT_EQ(access_record_count(h), 1);
    for (std::uint32_t tag = 1; tag <= 3; ++tag) EXPECT_EQ(Add(h, tag), static_cast<LONG>(tag));
    EXPECT_EQ(access_record_count(h), 4);

    std::vector<std::uint8_t> bytes = ReadBytes(path());
    ASSERT_EQ(bytes.size(), 4u * kLength);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "ACDF");
    EXPECT_EQ(bytes[6] | bytes[7] << 8, kLength);
    EXPECT_EQ(U32At(bytes, offsetof(engine::DataFileHeader, recordCount)), 4u);
    for (std::size_t i = sizeof(engine::DataFileHeader); i < kLength; ++i) EXPECT_EQ(bytes[i], 0) << i;
    for (std::uint32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(Slice(bytes, i * kLength, kLength), Record(kLength, i)) << i;
        std::vector<std::uint8_t> read(kLength);
        EXPECT_EQ(access_read_record(h, static_cast<LONG>(i), read.data()), ACCESS_OK);
        EXPECT_EQ(read, Record(kLength, i));
    }
    access_close_data_file(h);
}

TEST_F(DataFileTest, DeleteLeavesATombstoneThatKeepsItsNumber) {
    WORD h = Create();
    for (std::uint32_t tag = 1; tag <= 3; ++tag) Add(h, tag);
    ASSERT_EQ(access_delete_record(h, 2), ACCESS_OK);

    std::vector<std::uint8_t> bytes = ReadBytes(path());
    EXPECT_EQ(U32At(bytes, 2 * kLength), ACCESS_TOMBSTONE);
    EXPECT_EQ(Slice(bytes, 2 * kLength + 4, kLength - 4), Slice(Record(kLength, 2), 4, kLength - 4));
    EXPECT_EQ(U32At(bytes, offsetof(engine::DataFileHeader, deletedCount)), 1u);

    std::vector<std::uint8_t> read(kLength);
    EXPECT_EQ(access_read_record(h, 2, read.data()), ACCESS_OK);
    EXPECT_EQ(U32At(read, 0), ACCESS_TOMBSTONE);
    std::vector<std::uint8_t> revived = Record(kLength, 9);
    EXPECT_EQ(access_rewrite_record(h, 2, revived.data()), ACCESS_DELETED);
    EXPECT_EQ(U32At(ReadBytes(path()), 2 * kLength), ACCESS_TOMBSTONE);
    EXPECT_EQ(access_delete_record(h, 2), ACCESS_OK) << "deleting a tombstone again is harmless";
    EXPECT_EQ(U32At(ReadBytes(path()), offsetof(engine::DataFileHeader, deletedCount)), 1u);

    EXPECT_EQ(access_record_count(h), 4);
    EXPECT_EQ(Add(h, 4), 4) << "numbers are never reused";
    EXPECT_EQ(access_rewrite_record(h, 3, revived.data()), ACCESS_OK);
    EXPECT_EQ(Slice(ReadBytes(path()), 3 * kLength, kLength), revived);
    access_close_data_file(h);
}

TEST_F(DataFileTest, NumbersOutsideOneToCountMinusOneAreRefused) {
    WORD h = Create();
    Add(h, 1);
    Add(h, 2);
    std::vector<std::uint8_t> buffer(kLength);
    for (LONG number : {0, -1, 3, 4, 1000, static_cast<LONG>(0x7FFFFFFF)}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(access_read_record(h, number, buffer.data()), ACCESS_NOT_FOUND);
        EXPECT_EQ(access_rewrite_record(h, number, buffer.data()), ACCESS_NOT_FOUND);
        EXPECT_EQ(access_delete_record(h, number), ACCESS_NOT_FOUND);
    }
    EXPECT_EQ(ReadBytes(path()).size(), 3u * kLength);
    access_close_data_file(h);
}

TEST_F(DataFileTest, ReadManyGivesRecordsBackToBackAndZeroAtTheEnd) {
    WORD h = Create();
    for (std::uint32_t tag = 1; tag <= 5; ++tag) Add(h, tag);
    ASSERT_EQ(access_delete_record(h, 2), ACCESS_OK);
    const std::vector<std::uint8_t> file = ReadBytes(path());

    struct Case {
        LONG first;
        int count;
        int expected;
    };
    const Case cases[] = {{1, 3, 3}, {1, 5, 5}, {4, 10, 2}, {5, 1, 1}, {6, 1, 0},
                          {7, 2, 0}, {0, 3, 0}, {-3, 2, 0}, {1, 0, 0}, {1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << " count " << c.count);
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::max(c.count, 1)) * kLength + 1, 0xAB);
        EXPECT_EQ(access_read_records(h, c.first, buffer.data(), c.count), c.expected);
        if (c.expected > 0) {
            EXPECT_EQ(Slice(buffer, 0, c.expected * kLength), Slice(file, c.first * kLength, c.expected * kLength));
        }
        EXPECT_EQ(buffer[c.expected * kLength], 0xAB) << "nothing written past the records read";
    }
    // The callers' loop: read 30 at a time until a read gives none, tombstones included.
    LONG next = 1;
    int total = 0;
    std::vector<std::uint8_t> block(30 * kLength);
    while (int n = access_read_records(h, next, block.data(), 2)) {
        total += n;
        next += n;
    }
    EXPECT_EQ(total, 5);
    access_close_data_file(h);
}

TEST_F(DataFileTest, RebuildAfterARawCopyFixesTheHeaderAndDropsTheFragment) {
    WORD h = Create();
    for (std::uint32_t tag = 1; tag <= 6; ++tag) Add(h, tag);
    access_delete_record(h, 2);
    access_delete_record(h, 5);
    access_close_data_file(h);

    // What a purge does: the header copied unchanged, the live records after it, here with a
    // fragment of an unfinished record at the end.
    std::vector<std::uint8_t> old = ReadBytes(path());
    std::vector<std::uint8_t> copy = Slice(old, 0, kLength);
    for (std::size_t i : {1, 3, 4, 6}) {
        std::vector<std::uint8_t> record = Slice(old, i * kLength, kLength);
        copy.insert(copy.end(), record.begin(), record.end());
    }
    const std::vector<std::uint8_t> records = copy;
    copy.insert(copy.end(), 10, 0x5A);
    WriteBytes(dir.File("wgtmp.fil"), copy);
    ASSERT_EQ(rename(dir.File("wgtmp.fil").c_str(), path().c_str()), 0);

    h = access_open_data_file(0, path().c_str(), kLength);
    ASSERT_NE(h, 0);
    EXPECT_EQ(access_record_count(h), 5) << "the count comes from the size, not the stale header";
    EXPECT_EQ(U32At(ReadBytes(path()), offsetof(engine::DataFileHeader, recordCount)), 7u);
    EXPECT_NE(access_rebuild_data_file(h, HWND{}), 0);

    std::vector<std::uint8_t> rebuilt = ReadBytes(path());
    ASSERT_EQ(rebuilt.size(), 5u * kLength);
    EXPECT_EQ(U32At(rebuilt, offsetof(engine::DataFileHeader, recordCount)), 5u);
    EXPECT_EQ(U32At(rebuilt, offsetof(engine::DataFileHeader, deletedCount)), 0u);
    EXPECT_EQ(Slice(rebuilt, kLength, 4 * kLength), Slice(records, kLength, 4 * kLength)) << "records stay put";
    EXPECT_EQ(Add(h, 7), 5);

    access_delete_record(h, 3);
    EXPECT_NE(access_rebuild_data_file(h, HWND{}), 0);
    EXPECT_EQ(U32At(ReadBytes(path()), offsetof(engine::DataFileHeader, deletedCount)), 1u);
    access_close_data_file(h);
}

TEST_F(DataFileTest, AnAddAfterATrailingFragmentKeepsRecordsAligned) {
    WORD h = Create();
    Add(h, 1);
    std::vector<std::uint8_t> bytes = ReadBytes(path());
    bytes.insert(bytes.end(), 20, 0x77);
    WriteBytes(path(), bytes);
    EXPECT_EQ(access_record_count(h), 2);
    EXPECT_EQ(Add(h, 2), 2);
    std::vector<std::uint8_t> after = ReadBytes(path());
    ASSERT_EQ(after.size(), 3u * kLength);
    EXPECT_EQ(Slice(after, 2 * kLength, kLength), Record(kLength, 2));
    access_close_data_file(h);
}

TEST_F(DataFileTest, OpeningRefusesWhatIsNotThisFileWithThisLength) {
    ASSERT_NE(access_create_data_file(0, dir.File("a.fil").c_str(), 68), 0);
    WriteBytes(dir.File("foreign.fil"), std::vector<std::uint8_t>(3 * 68, 0));
    WriteBytes(dir.File("short.fil"), Slice(ReadBytes(dir.File("a.fil")), 0, 30));
    struct Case {
        const char* what;
        std::string name;
        WORD length;
        bool opens;
        bool damaged;  // told to the damage hook
    };
    const Case cases[] = {
        {"same length", "a.fil", 68, true, false},
        {"other length", "a.fil", 119, false, true},
        {"other length, shorter", "a.fil", 40, false, true},
        {"no engine header", "foreign.fil", 68, false, true},
        {"shorter than its header", "short.fil", 68, false, true},
        {"missing", "missing.fil", 68, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine_test::HeardDamage hook;
        WORD h = access_open_data_file(0, dir.File(c.name).c_str(), c.length);
        EXPECT_EQ(h != 0, c.opens);
        EXPECT_EQ(hook.Heard(dir.File(c.name)), c.damaged);
        access_close_data_file(h);
        // Creating a file that exists opens it, with the same check.
        if (c.name != "missing.fil") {
            h = access_create_data_file(0, dir.File(c.name).c_str(), c.length);
            EXPECT_EQ(h != 0, c.opens);
            access_close_data_file(h);
        }
    }
    EXPECT_EQ(access_create_data_file(0, dir.File("tiny.fil").c_str(), 8), 0) << "no room for the header";
    EXPECT_EQ(access_open_data_file(0, nullptr, 68), 0);
    EXPECT_EQ(ReadBytes(dir.File("a.fil")).size(), 68u) << "refusals change nothing";
}

TEST_F(DataFileTest, CreatingAnExistingFileOpensItAndKeepsItsRecords) {
    WORD h = Create();
    Add(h, 1);
    WORD again = Create();
    ASSERT_NE(again, 0);
    EXPECT_NE(again, h);
    EXPECT_EQ(access_record_count(again), 2);
    access_close_data_file(h);
    access_close_data_file(again);
}

TEST_F(DataFileTest, ATruncatedFileGivesFailuresAndNoGarbage) {
    WORD h = Create();
    for (std::uint32_t tag = 1; tag <= 3; ++tag) Add(h, tag);
    ASSERT_EQ(truncate(path().c_str(), 2 * kLength + kLength / 2), 0);

    std::vector<std::uint8_t> buffer(5 * kLength);
    EXPECT_EQ(access_record_count(h), 2);
    EXPECT_EQ(access_read_record(h, 1, buffer.data()), ACCESS_OK);
    EXPECT_EQ(access_read_record(h, 2, buffer.data()), ACCESS_NOT_FOUND);
    EXPECT_EQ(access_rewrite_record(h, 2, buffer.data()), ACCESS_NOT_FOUND);
    EXPECT_EQ(access_read_records(h, 1, buffer.data(), 5), 1);

    ASSERT_EQ(truncate(path().c_str(), 30), 0);
    EXPECT_EQ(access_record_count(h), 0);
    EXPECT_EQ(access_read_record(h, 1, buffer.data()), ACCESS_NOT_FOUND);
    EXPECT_EQ(access_read_records(h, 1, buffer.data(), 5), 0);
    LONG number = 0;
    EXPECT_NE(access_add_record(h, &number, buffer.data()), ACCESS_OK) << "no header, nothing appended";
    EXPECT_EQ(access_rebuild_data_file(h, HWND{}), 0);
    access_close_data_file(h);
    EXPECT_EQ(access_open_data_file(0, path().c_str(), kLength), 0);
}

TEST_F(DataFileTest, HandlesAreNeverZeroAndClosedOnesAreRefused) {
    WORD h = Create();
    WORD key = access_create_key_file(0, dir.File("wgappt.k1").c_str(), 40, 1);
    ASSERT_NE(h, 0);
    ASSERT_NE(key, 0);
    EXPECT_NE(h, key);
    access_close_data_file(0);
    access_close_key_file(0);
    std::vector<std::uint8_t> record = Record(kLength, 1);
    LONG number = 0;
    EXPECT_EQ(access_add_record(key, &number, record.data()), ACCESS_BAD_HANDLE) << "a key handle is no data file";
    access_close_data_file(key);
    EXPECT_EQ(access_find_key(key, &number, "x"), ACCESS_NOT_FOUND) << "closing by the wrong kind does nothing";
    access_close_data_file(h);
    EXPECT_EQ(access_add_record(h, &number, record.data()), ACCESS_BAD_HANDLE);
    EXPECT_EQ(access_read_record(h, 1, record.data()), ACCESS_BAD_HANDLE);
    EXPECT_EQ(access_record_count(h), 0);
    EXPECT_EQ(access_read_records(h, 1, record.data(), 1), 0);
    EXPECT_EQ(access_rebuild_data_file(h, HWND{}), 0);
    EXPECT_EQ(access_add_record(0, &number, record.data()), ACCESS_BAD_HANDLE);
    EXPECT_EQ(ReadBytes(path()).size(), kLength);
    access_close_key_file(key);
}

}  // namespace
