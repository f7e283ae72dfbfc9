// The pages of closed key files, kept in the process for the next open of the same file: they
// serve it only while the file is the same one, unwritten since they were read.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine_test_files.h"
#include "file_pages.h"
#include "key_format.h"
#include "page_shelf.h"
#include "posix_file.h"

namespace {

using engine::FileIdentity;
using engine::KeptPages;
using engine::PageShelf;
using engine_test::KeyEntry;
using engine_test::ScratchDirectory;

// A set of the first count pages of a file of leaf-like pages, read under the counter.
KeptPages PagesOf(const ScratchDirectory& dir, std::uint32_t count, std::uint64_t counter) {
    std::vector<std::uint8_t> bytes(count * engine::kPageSize, 0);
    for (std::uint32_t p = 0; p < count; ++p) bytes[p * engine::kPageSize + 8] = 1;  // a leaf's type
    // The name comes from the counter, so sets made under counters 7, 8 and 9 are read from three
    // files, while a second call with counter 7 writes pages-7 over again.
    const std::string path = dir.File("pages-" + std::to_string(counter));
    engine_test::WriteBytes(path, bytes);
    engine::PosixFile file = engine::PosixFile::OpenExisting(path);
    engine::FilePages pages(file);
    // Put is given no counter of its own, so the counter synced here, before the first read, is
    // the one a later Take must name to get the set.
    pages.Sync(counter);
    engine::PageBytes page;
    // Reading a page is what brings it into the set: after count reads the released set holds
    // count pages, which is what the tests expect Count to give.
    for (std::uint32_t p = 0; p < count; ++p) EXPECT_TRUE(pages.Read(p, page));
    return pages.Release();
}

// Only the inode differs between two results, so numbers 1 and 2 stand for two files and 5 given
// twice for the same one. The identities are made up, not those of the files PagesOf writes: the
// shelf goes by what it is told.
FileIdentity FileNumber(ino_t inode) { return FileIdentity{1, inode, 100, 0}; }
// The change time sets are put under. A Take must name the same one: ChangeTime{50, 1} already
// counts as a later write.
constexpr engine::ChangeTime kWritten{50, 0};

// Three sets of 4 pages make 12, over the budget of 10, so the set of file 1 is dropped whole and
// 8 pages stay. Taking the set of file 3 leaves the 4 pages of file 2.
TEST(PageShelf, KeepsTheNewestSetsWithinItsBudget) {
    ScratchDirectory dir;
    PageShelf shelf(10);
    shelf.Put(FileNumber(1), kWritten, PagesOf(dir, 4, 7));
    shelf.Put(FileNumber(2), kWritten, PagesOf(dir, 4, 8));
    shelf.Put(FileNumber(3), kWritten, PagesOf(dir, 4, 9));
    EXPECT_EQ(shelf.PageCount(), 8u);
    EXPECT_EQ(shelf.Take(FileNumber(1), kWritten, 7).Count(), 0u) << "the oldest set went";
    EXPECT_EQ(shelf.Take(FileNumber(3), kWritten, 9).Count(), 4u);
    EXPECT_EQ(shelf.Take(FileNumber(3), kWritten, 9).Count(), 0u) << "a set is taken once";
    // A set larger than the whole budget is not kept.
    shelf.Put(FileNumber(4), kWritten, PagesOf(dir, 11, 10));
    // The 11 pages are refused without pushing anything out: the 4 pages of file 2 are still
    // there.
    EXPECT_EQ(shelf.PageCount(), 4u);
}

// The budget of 100 is far above the few pages put here, so a set can go missing only because of
// the rules under test, not for lack of room.
TEST(PageShelf, GivesASetOnlyUnderItsChangeTimeCounterAndFile) {
    ScratchDirectory dir;
    PageShelf shelf(100);
    struct Case {
        const char* what;
        FileIdentity file;
        engine::ChangeTime changed;
        std::uint64_t counter;
        std::size_t given;
        // What the file's own set gives afterwards: a set under the file that does not match is
        // let go, one under another file stays.
        std::size_t left;
    };
    const FileIdentity born = FileNumber(5);
    FileIdentity bornLater = born;
    // Inode and all else stay equal; the birth time alone makes this another file.
    bornLater.bornNanoseconds = 1;
    for (const Case& c : {Case{"the same file, unwritten", born, kWritten, 7, 3, 0},
                          Case{"another counter", born, kWritten, 8, 0, 0},
                          Case{"written since", born, engine::ChangeTime{50, 1}, 7, 0, 0},
                          Case{"a file made again in the same inode", bornLater, kWritten, 7, 0, 3}}) {
        shelf.Put(born, kWritten, PagesOf(dir, 3, 7));
        // The order of the two takes matters. With counter 8 the first take gives 0 pages and also
        // drops the set, so the second, with the right values, gives 0 as well. With bornLater the
        // first gives 0 but the second still gives all 3.
        EXPECT_EQ(shelf.Take(c.file, c.changed, c.counter).Count(), c.given) << c.what;
        EXPECT_EQ(shelf.Take(born, kWritten, 7).Count(), c.left) << c.what;
        // Each case must end with an empty shelf, or its pages would count in the next one.
        EXPECT_EQ(shelf.PageCount(), 0u) << c.what;
    }
    // A set put again replaces the one before.
    shelf.Put(born, kWritten, PagesOf(dir, 3, 7));
    // The sets do not add up: 3 pages and then 2 for the same file leave 2, not 5.
    shelf.Put(born, kWritten, PagesOf(dir, 2, 8));
    EXPECT_EQ(shelf.PageCount(), 2u);
    EXPECT_EQ(shelf.Take(born, kWritten, 8).Count(), 2u);
}

// Long keys make a file of many pages from a few hundred entries.
constexpr WORD kKeyLength = 200;

// Adding 1000 gives each number below 9000 four digits, so text order is number order: "name 1009"
// comes before "name 1010", where 9 would sort after 10. EntriesOf depends on this to match a walk
// without sorting.
std::string KeyOf(const std::string& family, int n) { return family + " " + std::to_string(1000 + n); }

// Makes the key file with count entries of the family, each numbered from its position.
void MakeKeyFile(const std::string& path, const std::string& family, int count) {
    WORD k = access_create_key_file(0, path.c_str(), kKeyLength, 1);
    ASSERT_NE(k, 0);
    for (int i = 0; i < count; ++i) {
        LONG number = i + 1;
        ASSERT_EQ(access_add_key(k, &number, KeyOf(family, i).c_str()), ACCESS_OK);
    }
    access_close_key_file(k);
}

// The close at the end leaves the pages this walk read in the process's shelf. A second call for
// the same path is therefore the one that could be answered from old pages, and the tests below
// walk twice for that reason.
std::vector<KeyEntry> WalkOf(const std::string& path) {
    WORD k = access_open_key_file(0, path.c_str(), kKeyLength, 1);
    // EXPECT rather than ASSERT, which compiles only in functions that return void.
    EXPECT_NE(k, 0);
    std::vector<KeyEntry> walked = engine_test::WalkKeys(k, kKeyLength);
    access_close_key_file(k);
    return walked;
}

std::vector<KeyEntry> EntriesOf(const std::string& family, int count) {
    std::vector<KeyEntry> entries;
    for (int i = 0; i < count; ++i) entries.emplace_back(KeyOf(family, i), i + 1);
    return entries;
}

class ClosedPages : public ::testing::TestWithParam<const char*> {
protected:
    // The variable must be set before a test opens its first file, and holds for the whole process
    // until TearDown removes it.
    void SetUp() override { setenv("ACCESS_READS", GetParam(), 1); }
    void TearDown() override { unsetenv("ACCESS_READS"); }
    ScratchDirectory dir_;
};

TEST_P(ClosedPages, AReadersPagesServeTheNextOpenAndAWritersAreNotKept) {
    const std::string path = dir_.File("a.k1");
    MakeKeyFile(path, "name", 300);
    // One shelf serves the whole process, so sets from earlier tests may still be in it. The
    // checks compare differences in its page count, not fixed totals.
    PageShelf& shelf = PageShelf::OfProcess();
    ASSERT_EQ(WalkOf(path), EntriesOf("name", 300));
    const std::size_t afterReader = shelf.PageCount();

    WORD k = access_open_key_file(0, path.c_str(), kKeyLength, 1);
    ASSERT_NE(k, 0);
    // An open takes the file's set off the shelf, so the drop in the count is the size of the set
    // the walk left.
    const std::size_t taken = afterReader - shelf.PageCount();
    EXPECT_GT(taken, 30u) << "the reader kept every page of its walk";
    LONG number = 0;
    ASSERT_EQ(access_find_key(k, &number, KeyOf("name", 123).c_str()), ACCESS_OK);
    EXPECT_EQ(number, 124);
    number = 9999;
    ASSERT_EQ(access_add_key(k, &number, "added"), ACCESS_OK);
    access_close_key_file(k);
    EXPECT_EQ(shelf.PageCount(), afterReader - taken) << "a handle that changed the file keeps nothing";
    std::vector<KeyEntry> expected = EntriesOf("name", 300);
    // "added" sorts before every "name ..." key, so its entry belongs at the front.
    expected.insert(expected.begin(), KeyEntry("added", 9999));
    EXPECT_EQ(WalkOf(path), expected);
}

// Ways the file at a path can come to hold other entries under the same change counter, without
// the engine's writers: each must be read afresh by the next open.
struct Replacement {
    const char* what;
    std::function<void(const std::string& path, const std::string& other)> apply;
};

// GoogleTest finds this by its name and prints the text instead of the raw bytes of the parameter.
void PrintTo(const Replacement& replacement, std::ostream* out) { *out << replacement.what; }

class ClosedPagesReplaced : public ::testing::TestWithParam<Replacement> {};

TEST_P(ClosedPagesReplaced, AFileWithOtherEntriesUnderTheSameCounterIsReadAfresh) {
    ScratchDirectory dir;
    const std::string path = dir.File("a.k1");
    const std::string other = dir.File("b.k1");
    MakeKeyFile(path, "name", 300);
    // Both files are made by the same number of adds, so their change counters agree and the
    // counter alone cannot tell one from the other.
    MakeKeyFile(other, "other", 300);
    // This walk fills the shelf with the "name" entries. Without it the second walk would have no
    // old pages to be misled by.
    ASSERT_EQ(WalkOf(path), EntriesOf("name", 300));
    GetParam().apply(path, other);
    EXPECT_EQ(WalkOf(path), EntriesOf("other", 300)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosedPagesReplaced,
    ::testing::Values(Replacement{"bytes copied over it in place",
                                  [](const std::string& path, const std::string& other) {
                                      engine_test::WriteBytes(path, engine_test::ReadBytes(other));
                                  }},
                      Replacement{"deleted and made again, most often in the same inode",
                                  [](const std::string& path, const std::string& other) {
                                      const std::vector<std::uint8_t> bytes = engine_test::ReadBytes(other);
                                      // Once the name is gone the inode number is free for the
                                      // file written next, so an equal inode does not prove an
                                      // equal file.
                                      ASSERT_EQ(unlink(path.c_str()), 0);
                                      engine_test::WriteBytes(path, bytes);
                                  }}),
    [](const auto& info) { return info.index == 0 ? std::string("InPlace") : std::string("MadeAgain"); });

TEST_P(ClosedPages, AnotherProcessesChangeAfterTheCloseIsSeenByTheNextOpen) {
    const std::string path = dir_.File("a.k1");
    MakeKeyFile(path, "name", 300);
    ASSERT_EQ(WalkOf(path), EntriesOf("name", 300));
    // The change is made in a child process, so it does not touch this process's shelf. The next
    // open here has to find out from the file itself that its pages are out of date.
    pid_t writer = testsupport::Spawn([&] {
        WORD k = access_open_key_file(0, path.c_str(), kKeyLength, 1);
        LONG first = 1, added = 5000;
        return k != 0 && access_delete_key(k, &first, KeyOf("name", 0).c_str()) == ACCESS_OK &&
                       access_add_key(k, &added, "zz added") == ACCESS_OK
                   ? 0
                   : 1;
    });
    ASSERT_EQ(testsupport::ExitCodeOf(writer), 0);
    std::vector<KeyEntry> expected = EntriesOf("name", 300);
    // The child deleted entry 0, the first in order, and "zz added" sorts after every "name ..."
    // key, so one end loses an entry and the other gains one.
    expected.erase(expected.begin());
    expected.emplace_back("zz added", 5000);
    EXPECT_EQ(WalkOf(path), expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClosedPages, ::testing::Values("cached", "locked"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
