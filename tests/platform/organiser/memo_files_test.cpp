// Memo files: ids that only grow, deletes that can never reach another memo, checked reads, and
// several processes writing one file.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "child_process.h"
#include "host_database_fixture.h"

namespace {

using engine_test::ScratchDirectory;

class MemoFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kvapi_create_memo_file(0, path.c_str(), nullptr, &h1, &h2)); }
    void TearDown() override { kvapi_close_memo_file(0, h1, h2); }

    LONG Write(const std::string& text) {
        HGLOBAL block = host_test::BlockWith(text.data(), text.size());
        const LONG id = kvapi_write_memo(0, h1, h2, block, static_cast<LONG>(text.size()));
        GlobalFree(block);
        return id;
    }

    // The memo's text, or "<none>" when the read gives no block.
    std::string Read(LONG id) {
        LONG length = -5;
        HGLOBAL block = kvapi_read_memo(0, h1, id, &length);
        if (!block) return length == 0 ? "<none>" : "<none, length not 0>";
        std::string text = host_test::TextOf(block, length);
        GlobalFree(block);
        return text;
    }

    ScratchDirectory directory;
    std::string path = directory.File("wgmemo.fil");
    DWORD h1 = 0;
    DWORD h2 = 0;
};

TEST_F(MemoFiles, WriteReadAndLength) {
    EXPECT_NE(h1, 0u);
    EXPECT_NE(h2, 0u);
    const LONG first = Write("first memo");
    const LONG second = Write(std::string(5000, 'x'));
    const LONG empty = Write("");
    for (LONG id : {first, second, empty}) EXPECT_NE(id, KVAPI_NO_MEMO);
    EXPECT_LT(first, second);
    EXPECT_LT(second, empty);
    EXPECT_EQ(Read(first), "first memo");
    EXPECT_EQ(Read(second), std::string(5000, 'x'));
    EXPECT_EQ(kvapi_memo_length(0, h1, first), 10);
    EXPECT_EQ(kvapi_memo_length(0, h1, second), 5000);
    EXPECT_EQ(kvapi_memo_length(0, h1, empty), 0);
    LONG length = -1;
    HGLOBAL block = kvapi_read_memo(0, h1, empty, &length);
    EXPECT_TRUE(block) << "an empty memo is a memo";
    EXPECT_EQ(length, 0);
    GlobalFree(block);
}

TEST_F(MemoFiles, IdsThatWereNeverGivenFindNothing) {
    const LONG id = Write("only memo");
    for (LONG unknown : {LONG{0}, LONG{-1}, LONG{1}, LONG{15}, id + 1, id + 16, id - 1, LONG{0x7FFFFFFF}}) {
        EXPECT_EQ(Read(unknown), "<none>") << unknown;
        EXPECT_EQ(kvapi_memo_length(0, h1, unknown), 0) << unknown;
        kvapi_delete_memo(0, h1, h2, unknown);
    }
    EXPECT_EQ(Read(id), "only memo");
}

TEST_F(MemoFiles, DoubleDeleteIsHarmlessAndAStaleIdNeverHitsANewerMemo) {
    const LONG old = Write("old");
    const LONG kept = Write("kept");
    kvapi_delete_memo(0, h1, h2, old);
    EXPECT_EQ(Read(old), "<none>");
    EXPECT_EQ(kvapi_memo_length(0, h1, old), 0);
    const LONG newer = Write("newer");
    EXPECT_NE(newer, old);
    EXPECT_GT(newer, kept);
    kvapi_delete_memo(0, h1, h2, old);  // the second delete of the same id
    EXPECT_EQ(Read(newer), "newer");
    EXPECT_EQ(Read(kept), "kept");
    EXPECT_EQ(Read(old), "<none>");
}

TEST_F(MemoFiles, IdsKeepGrowingAcrossReopensAndNeverNameNoMemo) {
    std::set<LONG> ids;
    LONG last = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) {
            const LONG id = Write("round " + std::to_string(round));
            ASSERT_GT(id, last);
            ASSERT_NE(id, KVAPI_NO_MEMO);
            ASSERT_NE(id, 0);
            last = id;
            ids.insert(id);
            if (i % 3 == 0) kvapi_delete_memo(0, h1, h2, id);
        }
        kvapi_close_memo_file(0, h1, h2);
        ASSERT_TRUE(kvapi_open_memo_file(0, path.c_str(), nullptr, &h1, &h2));
    }
    EXPECT_EQ(ids.size(), 30u);
}

TEST_F(MemoFiles, OpenAndCreateAsTheFileIs) {
    DWORD a = 7;
    DWORD b = 7;
    EXPECT_FALSE(kvapi_open_memo_file(0, directory.File("missing.fil").c_str(), nullptr, &a, &b));
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 0u);
    std::ofstream(directory.File("other.fil")) << "not a memo file at all";
    EXPECT_FALSE(kvapi_open_memo_file(0, directory.File("other.fil").c_str(), nullptr, &a, &b));
    EXPECT_FALSE(kvapi_create_memo_file(0, directory.File("other.fil").c_str(), nullptr, &a, &b));
    // Creating an existing memo file opens it and keeps its memos.
    const LONG id = Write("survives");
    ASSERT_TRUE(kvapi_create_memo_file(0, path.c_str(), "second.fil", &a, &b));
    LONG length = 0;
    HGLOBAL block = kvapi_read_memo(0, a, id, &length);
    ASSERT_TRUE(block);
    EXPECT_EQ(host_test::TextOf(block, length), "survives");
    GlobalFree(block);
    kvapi_close_memo_file(0, a, b);
    kvapi_close_memo_file(0, a, b);  // closing twice does nothing
    kvapi_close_memo_file(0, 0, 0);
    EXPECT_EQ(Read(id), "survives");
}

TEST_F(MemoFiles, DamagedEntriesReadAsNoneAndLoseNothingElse) {
    const LONG first = Write("first");
    const LONG second = Write("second, cut short");
    std::vector<std::uint8_t> bytes = engine_test::ReadBytes(path);
    // Break the first entry's header and cut the second one's bytes off.
    bytes[static_cast<std::size_t>(first)] ^= 0xFF;
    bytes.resize(bytes.size() - 4);
    engine_test::WriteBytes(path, bytes);
    EXPECT_EQ(Read(first), "<none>");
    EXPECT_EQ(Read(second), "<none>");
    kvapi_delete_memo(0, h1, h2, first);
    const LONG third = Write("third");
    EXPECT_GT(third, second);
    EXPECT_EQ(Read(third), "third");
    EXPECT_EQ(Read(second), "<none>") << "the entry cut short stays broken with another after it";
    EXPECT_EQ(Read(first), "<none>");
}

TEST_F(MemoFiles, CallsOnBadHandlesOrBlocksFail) {
    HGLOBAL block = host_test::BlockWith("abc", 3);
    EXPECT_EQ(kvapi_write_memo(0, h1 + 100, 0, block, 3), KVAPI_NO_MEMO);
    EXPECT_EQ(kvapi_write_memo(0, h1, h2, block, 4), KVAPI_NO_MEMO) << "longer than the block";
    EXPECT_EQ(kvapi_write_memo(0, h1, h2, block, -1), KVAPI_NO_MEMO);
    GlobalFree(block);
    EXPECT_EQ(kvapi_write_memo(0, h1, h2, block, 3), KVAPI_NO_MEMO) << "a freed block";
    LONG length = 9;
    EXPECT_FALSE(kvapi_read_memo(0, h1 + 100, 16, &length));
    EXPECT_EQ(length, 0);
}

using testsupport::ExitCodeOf;
using testsupport::Spawn;

TEST_F(MemoFiles, TwoProcessesAppendingNeverCollide) {
    constexpr int kMemosEach = 300;
    auto writer = [&](char tag) {
        return [&, tag] {
            DWORD a = 0;
            DWORD b = 0;
            if (!kvapi_open_memo_file(0, path.c_str(), nullptr, &a, &b)) return 1;
            std::ofstream ids(directory.File(std::string("ids-") + tag));
            for (int i = 0; i < kMemosEach; ++i) {
                // Lengths vary so that entries of the two writers interleave at odd offsets.
                const std::string text = std::string(1 + (i * 37) % 200, tag) + std::to_string(i);
                HGLOBAL block = host_test::BlockWith(text.data(), text.size());
                const LONG id = kvapi_write_memo(0, a, b, block, static_cast<LONG>(text.size()));
                GlobalFree(block);
                if (id == KVAPI_NO_MEMO) return 2;
                ids << id << ' ' << text << '\n';
            }
            kvapi_close_memo_file(0, a, b);
            return 0;
        };
    };
    const pid_t first = Spawn(writer('a'));
    const pid_t second = Spawn(writer('b'));
    ASSERT_EQ(ExitCodeOf(first), 0);
    ASSERT_EQ(ExitCodeOf(second), 0);

    std::map<LONG, std::string> written;
    for (char tag : {'a', 'b'}) {
        std::ifstream ids(directory.File(std::string("ids-") + tag));
        LONG id = 0;
        std::string text;
        LONG last = 0;
        while (ids >> id >> text) {
            EXPECT_GT(id, last) << "one writer's ids grow";
            last = id;
            EXPECT_TRUE(written.emplace(id, text).second) << "id " << id << " given twice";
        }
    }
    ASSERT_EQ(written.size(), 2u * kMemosEach);
    for (const auto& [id, text] : written) ASSERT_EQ(Read(id), text) << id;
}

}  // namespace
