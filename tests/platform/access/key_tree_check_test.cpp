// The engine's invariant checks: the node checks on real splits, the tree checker on sound and
// spoilt trees, and ACCESS_CHECK aborting only in the build that checks invariants.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "access_check.h"
#include "engine_test_files.h"
#include "host/access.h"
#include "key_file_fault.h"
#include "key_format.h"
#include "key_node.h"
#include "key_tree_check.h"

namespace {

using engine::Entry;
using engine::kPageSize;
using engine::KeyFileHeader;
using engine::Node;
using engine::NodeType;
using engine::PageBytes;
using engine_test::ScratchDirectory;

// Exercises the engine's invariant checks from both sides: they must accept what the engine builds
// and name what is wrong in damaged data. The node tests split full leaves in memory. The tree
// tests build a key file once per test, keep its bytes in a vector, spoil one thing there, write
// the vector to disk and look for the expected words in the checker's answer. The last test covers
// the check macro, whose effect depends on the build.
constexpr WORD kKeyLength = 200;  // small pages: a few thousand entries make three levels
constexpr int kEntries = 3000;

// Adding 100000 gives the numbers used here six digits, so byte order follows number order: "key
// 100002" sorts before "key 100010", whereas "key 2" would sort after "key 10".
Entry EntryOf(int n) { return Entry{engine::PaddedKey(("key " + std::to_string(100000 + n)).c_str(), kKeyLength), 1}; }

// A full leaf of the entries 2, 4, 6, ...
void FillLeaf(Node& node) {
    node.Init(1, NodeType::Leaf, 0);
    for (std::size_t i = 0; !node.full(); ++i) node.InsertAt(i, EntryOf(static_cast<int>(2 * i + 2)));
}

// The leaf holds only even entries, so 2 * slot + 1 belongs exactly at its slot: slot 0 adds 1
// before 2, slot 3 adds 7 between 6 and 8, and the last slot adds past the end.
TEST(NodeChecks, HoldOnTheEngineSplitsAtEverySlot) {
    PageBytes leftBytes, rightBytes;
    Node left(leftBytes, kKeyLength), right(rightBytes, kKeyLength);
    FillLeaf(left);
    const std::size_t capacity = left.count();
    for (std::size_t slot = 0; slot <= capacity; ++slot) {
        SCOPED_TRACE(slot);
        // Each split moves entries out of left, so it is filled anew for every slot.
        FillLeaf(left);
        right.Init(2, NodeType::Leaf, 0);
        Entry added = EntryOf(static_cast<int>(2 * slot + 1));
        ASSERT_TRUE(engine::InOrder(left));
        ASSERT_TRUE(engine::FitsAt(left, slot, added));
        Entry separator = left.InsertSplitting(slot, added, 0, right);
        EXPECT_TRUE(engine::SplitIsSound(left, right, separator, capacity + 1));
        EXPECT_TRUE(engine::SplitKeepsOrder(left, right, separator));
    }
}

TEST(NodeChecks, FindAFaultySplit) {
    PageBytes leftBytes, rightBytes;
    Node left(leftBytes, kKeyLength), right(rightBytes, kKeyLength);
    FillLeaf(left);
    const std::size_t capacity = left.count();
    right.Init(2, NodeType::Leaf, 0);
    Entry separator = left.InsertSplitting(0, EntryOf(1), 0, right);
    // The split holds capacity + 1 entries; asking for one more makes it look as if one had been
    // dropped.
    EXPECT_FALSE(engine::SplitIsSound(left, right, separator, capacity + 2)) << "an entry lost";
    EXPECT_FALSE(engine::SplitIsSound(left, right, EntryOf(1), capacity + 1)) << "a leaf separator not right's first";
    EXPECT_FALSE(engine::SplitKeepsOrder(left, right, left.EntryAt(0))) << "left's entries after the separator";
    // Moves the smallest key behind larger ones, which breaks the order within the page.
    right.RemoveAt(0);
    right.InsertAt(right.count(), EntryOf(1));
    EXPECT_FALSE(engine::InOrder(right));
    EXPECT_FALSE(engine::FitsAt(left, 0, EntryOf(5000)));
}

// A file of three levels and edits of its pages through the engine's own node view.
class TreeChecker : public testing::Test {
protected:
    void SetUp() override {
        path = dir.File("wgappt.k1");
        WORD h = access_create_key_file(0, path.c_str(), kKeyLength, 1);
        ASSERT_NE(h, 0);
        for (int n = 0; n < kEntries; ++n) {
            LONG number = n + 1;
            // 7919 and 3000 share no factor, so every key is added exactly once but out of order:
            // 0, 1919, 838 and so on.
            ASSERT_EQ(access_add_key(h, &number, EntryOf((n * 7919) % kEntries).key.c_str()), ACCESS_OK);
        }
        access_close_key_file(h);
        file = engine_test::ReadBytes(path);
        // The spoils go from the root through a child to a leaf, which needs three levels.
        ASSERT_GE(Header().height, 3u);
    }

    KeyFileHeader Header() const {
        KeyFileHeader h;
        std::memcpy(&h, file.data(), sizeof h);
        return h;
    }
    void EditHeader(const std::function<void(KeyFileHeader&)>& edit) {
        KeyFileHeader h = Header();
        edit(h);
        std::memcpy(file.data(), &h, sizeof h);
    }
    // Edits the node at page, and writes the file.
    void EditNode(std::uint32_t page, const std::function<void(Node&)>& edit) {
        PageBytes bytes;
        std::memcpy(bytes.data(), file.data() + page * kPageSize, kPageSize);
        Node node(bytes, kKeyLength);
        edit(node);
        // Only the vector changes here; the file on disk gets the edit when Fault writes it.
        std::memcpy(file.data() + page * kPageSize, bytes.data(), kPageSize);
    }
    // The node is a view of the caller's bytes, which must therefore outlive it.
    Node Root(PageBytes& bytes) const {
        std::memcpy(bytes.data(), file.data() + Header().root * kPageSize, kPageSize);
        return Node(bytes, kKeyLength);
    }
    std::string Fault() {
        engine_test::WriteBytes(path, file);
        return engine_test::KeyFileFault(path);
    }

    ScratchDirectory dir;
    std::string path;
    std::vector<std::uint8_t> file;
};

TEST_F(TreeChecker, FindsTheEngineTreeSound) { EXPECT_EQ(Fault(), ""); }

TEST_F(TreeChecker, FindsEachSpoiltInvariant) {
    PageBytes rootBytes;
    const std::uint32_t root = Header().root;
    // In an inner node the link is the leftmost child, so two links lead from the root to the
    // first leaf; in a leaf the link names the next leaf.
    const std::uint32_t firstChild = Root(rootBytes).link();
    PageBytes childBytes;
    std::memcpy(childBytes.data(), file.data() + firstChild * kPageSize, kPageSize);
    const std::uint32_t firstLeaf = Node(childBytes, kKeyLength).link();

    struct Spoil {
        const char* what;
        std::function<void()> apply;
        const char* fault;
    };
    // Each spoil starts from this copy, so its fault cannot be hidden by an earlier one.
    const std::vector<std::uint8_t> intact = file;
    const Spoil spoils[] = {
        {"entry count one over", [&] { EditHeader([](KeyFileHeader& h) { ++h.entryCount; }); }, "the header counts"},
        {"height one over", [&] { EditHeader([](KeyFileHeader& h) { ++h.height; }); }, "at its level"},
        {"height one short", [&] { EditHeader([](KeyFileHeader& h) { --h.height; }); }, "at the leaf level"},
        {"leaf entries swapped",
         [&] {
             EditNode(firstLeaf, [](Node& n) {
                 Entry first = n.EntryAt(0);
                 n.RemoveAt(0);
                 n.InsertAt(1, first);
             });
         },
         "out of order"},
        {"a separator above its right child's entries",
         [&] {
             EditNode(root, [](Node& n) {
                 Entry separator = n.EntryAt(0);
                 std::uint32_t child = n.ChildAt(0);
                 n.RemoveAt(0);
                 // The key text is far shorter than 200 bytes, so the last byte was padding.
                 // Raising it puts the separator just above the equal entry in its right child,
                 // yet still below the next separator.
                 separator.key[kKeyLength - 1] = '\x7f';
                 n.InsertAt(0, separator, child);
             });
         },
         "outside the range"},
        {"a child reached twice",
         [&] {
             EditNode(root, [&](Node& n) {
                 Entry separator = n.EntryAt(0);
                 n.RemoveAt(0);
                 // The first separator's child now points back to the leftmost child, giving that
                 // page two parents' slots.
                 n.InsertAt(0, separator, firstChild);
             });
         },
         "reached twice"},
        {"the leaf chain cut", [&] { EditNode(firstLeaf, [](Node& n) { n.set_link(0); }); }, "not to the next leaf"},
    };
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.what);
        file = intact;
        spoil.apply();
        EXPECT_NE(Fault().find(spoil.fault), std::string::npos) << Fault();
    }
}

void FailACheck() { ACCESS_CHECK(2 + 2 == 5); }

TEST(AccessCheck, AbortsOnlyWhereInvariantsAreChecked) {
    if (layer::kCheckInvariants) {
        // The death test runs the call in a child process and matches its error output as a
        // regular expression, hence the escaped plus signs.
        EXPECT_DEATH(FailACheck(), "engine invariant failed: 2 \\+ 2 == 5");
    } else {
        // Merely returning from this call is the proof; an abort would end the whole test program.
        FailACheck();
        SUCCEED() << "a failing check costs nothing in this build";
    }
}

}  // namespace
