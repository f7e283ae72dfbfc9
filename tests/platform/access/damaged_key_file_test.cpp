// Damaged key files: every call gives a failure result or a right answer, never a crash, a bad
// access or an endless walk.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine_test_files.h"
#include "host/access.h"
#include "key_format.h"

namespace {

using engine::kPageSize;
using engine::KeyFileHeader;
using engine::NodeHeader;
using engine::NodeType;
using engine_test::ScratchDirectory;

// Long keys give small pages, so a few thousand entries make a tree of three levels.
constexpr WORD kKeyLength = 200;
constexpr int kEntries = 3000;

std::string KeyOf(int n) { return "key " + std::to_string(100000 + n); }

using Bytes = std::vector<std::uint8_t>;

KeyFileHeader HeaderOf(const Bytes& file) {
    KeyFileHeader h;
    std::memcpy(&h, file.data(), sizeof h);
    return h;
}
void SetHeader(Bytes& file, const KeyFileHeader& h) { std::memcpy(file.data(), &h, sizeof h); }

NodeHeader NodeAt(const Bytes& file, std::uint32_t page) {
    NodeHeader n;
    std::memcpy(&n, file.data() + page * kPageSize, sizeof n);
    return n;
}
void SetNode(Bytes& file, std::uint32_t page, const NodeHeader& n) {
    std::memcpy(file.data() + page * kPageSize, &n, sizeof n);
}

// The first page of the type, after the root.
std::uint32_t FirstPageOf(const Bytes& file, NodeType type) {
    KeyFileHeader h = HeaderOf(file);
    for (std::uint32_t p = 1; p < h.pageCount; ++p) {
        if (p != h.root && NodeAt(file, p).type == static_cast<std::uint8_t>(type)) return p;
    }
    return 0;
}

// Harmless: a header that claims more pages than the file has is read as counting the file's
// pages, so new pages go at the file's end.
enum class Outcome { OpenRefused, CallsFail, Harmless };

struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
    Outcome outcome;
};

void EditHeader(Bytes& file, const std::function<void(KeyFileHeader&)>& edit) {
    KeyFileHeader h = HeaderOf(file);
    edit(h);
    SetHeader(file, h);
}

void EditNode(Bytes& file, NodeType type, const std::function<void(NodeHeader&)>& edit) {
    std::uint32_t page = FirstPageOf(file, type);
    NodeHeader n = NodeAt(file, page);
    edit(n);
    SetNode(file, page, n);
}

// Empties the first leaf and the next one in the chain and links the second back to the first:
// a walk that reaches them finds no entry to stop at and goes round and round.
void LoopTwoEmptyLeaves(Bytes& file) {
    std::uint32_t first = FirstPageOf(file, NodeType::Leaf);
    NodeHeader a = NodeAt(file, first);
    std::uint32_t second = a.link;
    NodeHeader b = NodeAt(file, second);
    a.count = 0;
    b.count = 0;
    b.link = first;
    SetNode(file, first, a);
    SetNode(file, second, b);
}

// The child left of the root's first separator made the root itself.
void RootAsItsOwnChild(Bytes& file) {
    std::uint32_t root = HeaderOf(file).root;
    NodeHeader n = NodeAt(file, root);
    n.link = root;
    SetNode(file, root, n);
}

const Damage kDamages[] = {
    {"wrong magic", [](Bytes& f) { f[0] = 'X'; }, Outcome::OpenRefused},
    {"wrong version", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { h.version = 9; }); }, Outcome::OpenRefused},
    {"wrong page size", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { h.pageSize = 512; }); }, Outcome::OpenRefused},
    {"root past the pages", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { h.root = h.pageCount; }); },
     Outcome::OpenRefused},
    {"root on the header", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { h.root = 0; }); }, Outcome::OpenRefused},
    {"height 0", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { h.height = 0; }); }, Outcome::OpenRefused},
    {"height beyond any file", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { h.height = 1000; }); },
     Outcome::OpenRefused},
    {"height one short", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { --h.height; }); }, Outcome::CallsFail},
    {"height one over", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { ++h.height; }); }, Outcome::CallsFail},
    {"page count beyond the file", [](Bytes& f) { EditHeader(f, [](KeyFileHeader& h) { h.pageCount *= 2; }); },
     Outcome::Harmless},
    {"root page zeroed", [](Bytes& f) { std::memset(f.data() + HeaderOf(f).root * kPageSize, 0, kPageSize); },
     Outcome::CallsFail},
    {"leaf with a wrong page number", [](Bytes& f) { EditNode(f, NodeType::Leaf, [](NodeHeader& n) { ++n.self; }); },
     Outcome::CallsFail},
    {"leaf of an unknown type", [](Bytes& f) { EditNode(f, NodeType::Leaf, [](NodeHeader& n) { n.type = 7; }); },
     Outcome::CallsFail},
    {"leaf counting past its page", [](Bytes& f) { EditNode(f, NodeType::Leaf, [](NodeHeader& n) { n.count = 60000; }); },
     Outcome::CallsFail},
    {"leaf chained to itself", [](Bytes& f) { EditNode(f, NodeType::Leaf, [](NodeHeader& n) { n.link = n.self; }); },
     Outcome::CallsFail},
    {"leaf chained past the file", [](Bytes& f) { EditNode(f, NodeType::Leaf, [](NodeHeader& n) { n.link = 0xFFFFFF; }); },
     Outcome::CallsFail},
    {"leaf chained to an internal node",
     [](Bytes& f) {
         std::uint32_t internal = FirstPageOf(f, NodeType::Internal);
         EditNode(f, NodeType::Leaf, [&](NodeHeader& n) { n.link = internal; });
     },
     Outcome::CallsFail},
    {"internal node pointing past the file",
     [](Bytes& f) { EditNode(f, NodeType::Internal, [](NodeHeader& n) { n.link = 0x7FFFFFFF; }); }, Outcome::CallsFail},
    {"internal node pointing at the header",
     [](Bytes& f) { EditNode(f, NodeType::Internal, [](NodeHeader& n) { n.link = 0; }); }, Outcome::CallsFail},
    {"leaf entries out of order",
     [](Bytes& f) {
         std::uint8_t* entries = f.data() + FirstPageOf(f, NodeType::Leaf) * kPageSize + sizeof(NodeHeader);
         std::size_t stride = engine::EntryStride(NodeType::Leaf, kKeyLength);
         std::vector<std::uint8_t> first(entries, entries + stride);
         std::memcpy(entries, entries + stride, stride);
         std::memcpy(entries + stride, first.data(), stride);
     },
     Outcome::CallsFail},
    {"empty leaves chained in a loop", LoopTwoEmptyLeaves, Outcome::CallsFail},
    {"empty leaves chained in a loop, page count far beyond the file",
     [](Bytes& f) {
         LoopTwoEmptyLeaves(f);
         EditHeader(f, [](KeyFileHeader& h) { h.pageCount = 0xFFFFFFFF; });
     },
     Outcome::CallsFail},
    {"leaf chained past the file, page count far beyond the file",
     [](Bytes& f) {
         EditNode(f, NodeType::Leaf, [](NodeHeader& n) { n.link = 0xFFFFFF; });
         EditHeader(f, [](KeyFileHeader& h) { h.pageCount = 0xFFFFFFFF; });
     },
     Outcome::CallsFail},
    {"root as its own child", RootAsItsOwnChild, Outcome::CallsFail},
    {"root as its own child, page count far beyond the file",
     [](Bytes& f) {
         RootAsItsOwnChild(f);
         EditHeader(f, [](KeyFileHeader& h) { h.pageCount = 0xFFFFFFFF; });
     },
     Outcome::CallsFail},
    {"cut in the middle of a page", [](Bytes& f) { f.resize(f.size() / 2 + kPageSize / 2); }, Outcome::CallsFail},
    // No page of the tree is left, whatever the header counts.
    {"cut after the header", [](Bytes& f) { f.resize(kPageSize + 100); }, Outcome::OpenRefused},
    {"cut inside the header", [](Bytes& f) { f.resize(20); }, Outcome::OpenRefused},
};

class DamagedKeyFile : public testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        path = dir.File("wgappt.k1");
        WORD h = access_create_key_file(0, path.c_str(), kKeyLength, 1);
        ASSERT_NE(h, 0);
        for (int n = 0; n < kEntries; ++n) {
            LONG number = n + 1;
            ASSERT_EQ(access_add_key(h, &number, KeyOf((n * 7919) % kEntries).c_str()), ACCESS_OK);
        }
        access_close_key_file(h);
        intact = engine_test::ReadBytes(path);
        ASSERT_GE(HeaderOf(intact).height, 3u);
    }

    ScratchDirectory dir;
    std::string path;
    Bytes intact;
};

// Every kind of call on the file; true when any of them reported a failure.
bool SomeCallFails(WORD h) {
    bool failed = false;
    auto note = [&](int r) {
        EXPECT_TRUE(r >= ACCESS_OK && r <= ACCESS_BAD_ARGUMENT) << r;
        if (r == ACCESS_DAMAGED || r == ACCESS_IO_ERROR) failed = true;
    };
    int end = ACCESS_OK;
    std::vector<engine_test::KeyEntry> walked = engine_test::WalkKeys(h, kKeyLength, &end);
    note(end);
    EXPECT_LE(walked.size(), static_cast<std::size_t>(kEntries)) << "a walk always ends";
    for (int n = 0; n < kEntries; n += 97) {
        LONG number = 0;
        std::vector<char> buffer(kKeyLength + 1u, '\0');
        std::string key = KeyOf(n);
        note(access_find_key(h, &number, key.c_str()));
        std::copy(key.begin(), key.end(), buffer.begin());
        note(access_find_key_at_or_after(h, &number, buffer.data()));
        note(access_next_key(h, &number, buffer.data()));
        LONG added = 99999;
        note(access_add_key(h, &added, ("new " + key).c_str()));
        LONG deleted = n + 1;
        note(access_delete_key(h, &deleted, key.c_str()));
    }
    return failed;
}

TEST_P(DamagedKeyFile, GivesFailureResults) {
    const Damage& damage = GetParam();
    Bytes damaged = intact;
    damage.apply(damaged);
    engine_test::WriteBytes(path, damaged);
    engine_test::HeardDamage hook;
    WORD h = access_open_key_file(0, path.c_str(), kKeyLength, 1);
    if (damage.outcome == Outcome::OpenRefused) {
        EXPECT_EQ(h, 0);
        EXPECT_EQ(access_create_key_file(0, path.c_str(), kKeyLength, 1), 0) << "create opens what exists";
        EXPECT_TRUE(hook.Heard(path));
        return;
    }
    ASSERT_NE(h, 0);
    if (damage.outcome == Outcome::Harmless) {
        int end = ACCESS_OK;
        EXPECT_EQ(engine_test::WalkKeys(h, kKeyLength, &end).size(), static_cast<std::size_t>(kEntries));
        EXPECT_EQ(end, ACCESS_NOT_FOUND);
    }
    EXPECT_EQ(SomeCallFails(h), damage.outcome == Outcome::CallsFail);
    access_close_key_file(h);
    if (damage.outcome == Outcome::CallsFail) {
        // The walk that met the damage came first: no change was made after it.
        EXPECT_TRUE(hook.Heard(path));
        EXPECT_EQ(engine_test::ReadBytes(path), damaged);
    } else {
        EXPECT_TRUE(hook.HeardNothing());
    }
}

void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

INSTANTIATE_TEST_SUITE_P(Damages, DamagedKeyFile, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return "case" + std::to_string(info.index); });

// Random bytes sprayed over random pages, many times over: no crash, whatever the results.
TEST_F(DamagedKeyFile, RandomBytesOverPagesNeverCrash) {
    std::mt19937 random(4242);
    const std::uint32_t pages = static_cast<std::uint32_t>(intact.size() / kPageSize);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        Bytes damaged = intact;
        for (int spots = 0; spots < 1 + round % 4; ++spots) {
            std::uint32_t page = random() % pages;
            std::size_t start = page * kPageSize + random() % kPageSize;
            std::size_t length = std::min<std::size_t>(1 + random() % 64, damaged.size() - start);
            for (std::size_t i = 0; i < length; ++i) damaged[start + i] = static_cast<std::uint8_t>(random());
        }
        engine_test::WriteBytes(path, damaged);
        WORD h = access_open_key_file(0, path.c_str(), kKeyLength, 1);
        if (h != 0) {
            SomeCallFails(h);
            access_close_key_file(h);
        }
    }
}

}  // namespace
