// Key files as callers rely on them, case by case: each case is a script of calls on one file
// (two handles where a case needs them) with the result and entry every call must give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_files.h"
#include "host/access.h"

namespace {

using namespace std::string_literals;
using engine_test::KeyEntry;
using engine_test::ScratchDirectory;
using engine_test::WalkKeys;

enum class Op { Add, Delete, Find, FindFrom, Next, Reopen, Walk };

struct Step {
    Op op;
    std::string key;      // the key passed (Add, Delete, Find, FindFrom)
    LONG number = 0;      // the number passed (Add, Delete) or expected (Find, FindFrom, Next)
    int result = ACCESS_OK;
    std::string found;    // the key written back (FindFrom, Next)
    int handle = 0;       // which of the case's two handles makes the call
    std::vector<KeyEntry> walk = {};  // the whole file in order (Walk)
};

Step Add(std::string key, LONG number, int result = ACCESS_OK, int handle = 0) {
    return {Op::Add, std::move(key), number, result, "", handle};
}
Step Delete(std::string key, LONG number, int result = ACCESS_OK, int handle = 0) {
    return {Op::Delete, std::move(key), number, result, "", handle};
}
Step Find(std::string key, LONG expected, int handle = 0) { return {Op::Find, std::move(key), expected, ACCESS_OK, "", handle}; }
Step FindMissing(std::string key) { return {Op::Find, std::move(key), 0, ACCESS_NOT_FOUND, "", 0}; }
Step FindFrom(std::string key, std::string found, LONG expected) {
    return {Op::FindFrom, std::move(key), expected, ACCESS_OK, std::move(found)};
}
Step FindFromPastEnd(std::string key) { return {Op::FindFrom, std::move(key), 0, ACCESS_NOT_FOUND, "", 0}; }
Step Next(std::string found, LONG expected, int handle = 0) { return {Op::Next, "", expected, ACCESS_OK, std::move(found), handle}; }
Step NextEnd(int handle = 0) { return {Op::Next, "", 0, ACCESS_NOT_FOUND, "", handle}; }
Step Reopen() { return {Op::Reopen, "", 0, ACCESS_OK, "", 0}; }
Step Walk(std::vector<KeyEntry> entries) { return {Op::Walk, "", 0, ACCESS_OK, "", 0, std::move(entries)}; }

struct Case {
    const char* name;
    WORD keyLength;
    WORD keyFlag;
    std::vector<Step> steps;
};

// Long keys make pages of a few entries, so short scripts split leaves and internal nodes.
constexpr WORD kLongKey = 1000;
std::string Long(char c, int n) { return std::string(kLongKey - 3, c) + std::to_string(100 + n); }

std::vector<Step> ManySplitsThenWalk() {
    std::vector<Step> steps;
    std::vector<KeyEntry> expected;
    for (int i = 0; i < 60; ++i) {
        int n = (i * 37) % 60;  // every number once, out of order
        steps.push_back(Add(Long('k', n), n + 1));
    }
    for (int n = 0; n < 60; ++n) expected.emplace_back(Long('k', n), n + 1);
    steps.push_back(Walk(expected));
    for (int n = 0; n < 60; n += 2) steps.push_back(Delete(Long('k', n), n + 1));
    std::vector<KeyEntry> odd;
    for (int n = 1; n < 60; n += 2) odd.emplace_back(Long('k', n), n + 1);
    steps.push_back(Walk(odd));
    steps.push_back(FindFrom(Long('k', 10), Long('k', 11), 12));
    steps.push_back(Find(Long('k', 59), 60));
    steps.push_back(NextEnd());
    return steps;
}

const Case kCases[] = {
    {"keys order by unsigned bytes", 4, 1,
     {Add("b", 1), Add("\xff", 2), Add("a", 3), Add("\x80", 4), Add("A", 5), Add("ab", 6), Add("a b", 7),
      Add("   9", 8), Add("  10", 9),
      Walk({{"   9", 8}, {"  10", 9}, {"A", 5}, {"a", 3}, {"a b", 7}, {"ab", 6}, {"b", 1}, {"\x80", 4}, {"\xff", 2}})}},
    {"a key ends at its first zero byte or at the key length", 4, 1,
     {Add("ab\0zz"s, 1), Add("abcdXYZ", 2), FindFrom("ab", "ab", 1), Find("ab\0qq"s, 1), Find("abcd", 2),
      Find("abcdQ", 2), Add("ab", 1, ACCESS_DUPLICATE), Walk({{"ab", 1}, {"abcd", 2}})}},
    {"keys are stored verbatim", 8, 1,
     {Add("Smith  ", 1), Add("smith", 2), Find("Smith  ", 1), Find("smith", 2), FindMissing("Smith"),
      FindMissing("SMITH  "), Walk({{"Smith  ", 1}, {"smith", 2}})}},
    {"equal keys run in record number order; exact find lands on the first", 6, 1,
     {Add("slot", 5), Add("slot", 2), Add("slot", 9), Add("slots", 1), Add("slop", 7), Find("slot", 2),
      Next("slot", 5), Next("slot", 9), Next("slots", 1), NextEnd(), NextEnd()}},
    {"record numbers order unsigned", 4, 1,
     {Add("k", -1), Add("k", 0), Add("k", 0x7FFFFFFF), Walk({{"k", 0}, {"k", 0x7FFFFFFF}, {"k", -1}})}},
    {"an identical entry is refused, an equal key allowed with flag 1", 4, 1,
     {Add("k", 1), Add("k", 1, ACCESS_DUPLICATE), Add("k", 2), Walk({{"k", 1}, {"k", 2}})}},
    {"flag 0 refuses an equal key", 4, 0,
     {Add("k", 1), Add("k", 2, ACCESS_DUPLICATE), Add("k\0x"s, 3, ACCESS_DUPLICATE), Add("k", 1, ACCESS_DUPLICATE),
      Add("kk", 2), Delete("k", 1), Add("k", 3), Walk({{"k", 3}, {"kk", 2}})}},
    {"delete removes exactly its entry", 4, 1,
     {Add("k", 1), Add("k", 2), Add("k", 3), Delete("k", 2), Delete("k", 2, ACCESS_NOT_FOUND),
      Delete("k", 4, ACCESS_NOT_FOUND), Delete("j", 1, ACCESS_NOT_FOUND), Walk({{"k", 1}, {"k", 3}})}},
    {"find at or after", 4, 1,
     {Add("b", 1), Add("d", 2), Add("d", 3), FindFrom("", "b", 1), FindFrom("b", "b", 1), FindFrom("c", "d", 2),
      FindFrom("bz", "d", 2), Next("d", 3), FindFromPastEnd("e"), NextEnd(), FindFromPastEnd("\xff")}},
    {"next after a failed find gives nothing", 4, 1,
     {Add("b", 1), Find("b", 1), FindMissing("a"), NextEnd(), FindFromPastEnd("c"), NextEnd()}},
    {"next after the cursor's own entry was deleted", 4, 1,
     {Add("a", 1), Add("b", 2), Add("c", 3), Find("b", 2), Delete("b", 2), Next("c", 3), NextEnd()}},
    {"next after inserts before and after the cursor", 4, 1,
     {Add("m", 1), Add("z", 2), Find("m", 1), Add("a", 3), Add("m", 0), Add("m", 4), Add("n", 5), Next("m", 4),
      Next("n", 5), Add("b", 6), Next("z", 2), NextEnd()}},
    {"next at the end picks up an entry added after it", 4, 1,
     {Add("a", 1), Find("a", 1), NextEnd(), Add("b", 2), Next("b", 2)}},
    {"each handle keeps its own cursor", 4, 1,
     {Add("a", 1), Add("b", 2), Add("c", 3), Find("a", 1, 0), Find("c", 3, 1), Next("b", 2, 0), NextEnd(1),
      Delete("b", 2, ACCESS_OK, 1), Next("c", 3, 0)}},
    {"another handle's splits do not move the cursor", kLongKey, 1,
     {Add(Long('a', 0), 1), Add(Long('z', 0), 2), Find(Long('a', 0), 1, 0), Add(Long('m', 1), 3, ACCESS_OK, 1),
      Add(Long('m', 2), 4, ACCESS_OK, 1), Add(Long('m', 3), 5, ACCESS_OK, 1), Add(Long('m', 4), 6, ACCESS_OK, 1),
      Add(Long('m', 5), 7, ACCESS_OK, 1), Add(Long('b', 0), 8, ACCESS_OK, 1), Next(Long('b', 0), 8),
      Next(Long('m', 1), 3), Delete(Long('m', 2), 4, ACCESS_OK, 1), Next(Long('m', 3), 5)}},
    {"the file outlives its handles; a reopened handle has no cursor", 4, 1,
     {Add("a", 1), Add("b", 2), Find("a", 1), Reopen(), NextEnd(), Find("a", 1), Next("b", 2),
      Walk({{"a", 1}, {"b", 2}})}},
    {"splits keep every entry in order", kLongKey, 1, ManySplitsThenWalk()},
    {"an empty file", 4, 1, {FindFromPastEnd(""), FindMissing("a"), NextEnd(), Delete("a", 1, ACCESS_NOT_FOUND), Walk({})}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeyFileConformance : public testing::TestWithParam<Case> {};

TEST_P(KeyFileConformance, Script) {
    const Case& c = GetParam();
    ScratchDirectory dir;
    const std::string path = dir.File("keys.k1");
    WORD handles[2] = {access_create_key_file(0, path.c_str(), c.keyLength, c.keyFlag),
                       access_open_key_file(0, path.c_str(), c.keyLength, c.keyFlag)};
    ASSERT_NE(handles[0], 0);
    ASSERT_NE(handles[1], 0);

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        WORD h = handles[s.handle];
        // Room for the key, its NUL, and a guard byte that must stay untouched.
        std::vector<char> buffer(c.keyLength + 2u, '\x7e');
        std::copy(s.key.begin(), s.key.begin() + std::min<std::size_t>(s.key.size(), c.keyLength), buffer.begin());
        if (s.key.size() < c.keyLength) buffer[s.key.size()] = '\0';
        LONG number = s.number;
        LONG out = -12345;
        int r = ACCESS_OK;
        switch (s.op) {
            case Op::Add: r = access_add_key(h, &number, buffer.data()); break;
            case Op::Delete: r = access_delete_key(h, &number, buffer.data()); break;
            case Op::Find: r = access_find_key(h, &out, buffer.data()); break;
            case Op::FindFrom: r = access_find_key_at_or_after(h, &out, buffer.data()); break;
            case Op::Next: r = access_next_key(h, &out, buffer.data()); break;
            case Op::Reopen:
                access_close_key_file(handles[0]);
                handles[0] = access_open_key_file(0, path.c_str(), c.keyLength, c.keyFlag);
                ASSERT_NE(handles[0], 0);
                continue;
            case Op::Walk: EXPECT_EQ(WalkKeys(h, c.keyLength), s.walk); continue;
        }
        EXPECT_EQ(r, s.result);
        EXPECT_EQ(buffer[c.keyLength + 1], '\x7e') << "nothing written past key length + 1";
        if (r != ACCESS_OK || s.op == Op::Add || s.op == Op::Delete) continue;
        EXPECT_EQ(out, s.number);
        if (s.op != Op::Find) {
            EXPECT_EQ(std::string(buffer.data()), s.found);
            EXPECT_EQ(buffer[c.keyLength], '\0');
        }
    }
    access_close_key_file(handles[0]);
    access_close_key_file(handles[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyFileConformance, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return std::to_string(info.index) + "_" + name;
                         });

TEST(KeyFileOpen, KeyLengthMismatchAndForeignFilesAreRefused) {
    ScratchDirectory dir;
    ASSERT_NE(access_create_key_file(0, dir.File("a.k1").c_str(), 40, 1), 0);
    engine_test::WriteBytes(dir.File("zeros.k1"), std::vector<std::uint8_t>(8192, 0));
    struct Case {
        const char* what;
        const char* name;
        WORD keyLength;
        bool opens;
    };
    const Case cases[] = {
        {"same key length", "a.k1", 40, true}, {"other key length", "a.k1", 42, false},
        {"not a key file", "zeros.k1", 40, false}, {"missing", "missing.k1", 40, false},
        {"key length 0", "a.k1", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WORD h = access_open_key_file(0, dir.File(c.name).c_str(), c.keyLength, 1);
        EXPECT_EQ(h != 0, c.opens);
        access_close_key_file(h);
    }
    EXPECT_EQ(access_create_key_file(0, dir.File("a.k1").c_str(), 20, 1), 0) << "create opens, with the same check";
    EXPECT_EQ(access_create_key_file(0, dir.File("huge.k1").c_str(), 5000, 1), 0);
}

TEST(KeyFileOpen, TheFlagIsTheFilesOwn) {
    ScratchDirectory dir;
    WORD strict = access_create_key_file(0, dir.File("a.k1").c_str(), 8, 0);
    WORD reopened = access_open_key_file(0, dir.File("a.k1").c_str(), 8, 1);
    LONG one = 1, two = 2;
    EXPECT_EQ(access_add_key(strict, &one, "k"), ACCESS_OK);
    EXPECT_EQ(access_add_key(reopened, &two, "k"), ACCESS_DUPLICATE);
    access_close_key_file(strict);
    access_close_key_file(reopened);
}

}  // namespace
