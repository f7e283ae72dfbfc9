// A long random run of adds, deletes, finds and walks on one key file, checked call by call
// against an in-memory ordered set, with the file closed and reopened along the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine_test_files.h"
#include "host/access.h"
#include "key_file_fault.h"
#include "key_format.h"

namespace {

using engine_test::ScratchDirectory;

struct ModelEntry {
    std::string key;  // padded with zeros to the key length
    std::uint32_t number;
    friend auto operator<=>(const ModelEntry& a, const ModelEntry& b) {
        if (int c = a.key.compare(b.key); c != 0) return c <=> 0;
        return a.number <=> b.number;
    }
};

// Sanitizer builds run several times slower and do half of each run unless told otherwise.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kShareOfRun = 2;
#else
constexpr long kShareOfRun = 1;
#endif

// ACCESS_RANDOM_OPS sets the number of calls of every run.
long OperationCount(long planned) {
    const char* text = std::getenv("ACCESS_RANDOM_OPS");
    return text != nullptr && std::atol(text) > 0 ? std::atol(text) : planned / kShareOfRun;
}

class RandomRun {
public:
    RandomRun(const std::string& path, WORD keyLength, WORD keyFlag, std::uint32_t seed)
        : path_(path), keyLength_(keyLength), keyFlag_(keyFlag), random_(seed) {
        handle_ = access_create_key_file(0, path.c_str(), keyLength, keyFlag);
    }
    ~RandomRun() { access_close_key_file(handle_); }

    bool opened() const { return handle_ != 0; }

    // One random call, checked against the model. False (with a failure recorded) on a mismatch.
    bool Step() {
        // Grow towards the target size, then hover around it.
        const bool grow = model_.size() < kTargetSize;
        int dice = Uniform(0, 99);
        if (dice < (grow ? 45 : 28)) return CheckAdd();
        if (dice < 52) return CheckDelete();
        if (dice < 62) return CheckFind();
        if (dice < 70) return CheckFindFrom();
        if (dice < 99) return CheckNext();
        return Reopen();
    }

    // The whole file walked once, against the model, and its tree checked node by node.
    bool CheckWholeWalk() {
        if (std::string fault = engine_test::KeyFileFault(path_); !fault.empty()) {
            ADD_FAILURE() << "the tree is unsound: " << fault;
            return false;
        }
        std::vector<engine_test::KeyEntry> walked = engine_test::WalkKeys(handle_, keyLength_);
        cursor_.reset();
        if (walked.size() != model_.size()) {
            ADD_FAILURE() << "walk gave " << walked.size() << " entries, model has " << model_.size();
            return false;
        }
        auto it = model_.begin();
        for (const auto& [key, number] : walked) {
            if (Padded(key) != it->key || static_cast<std::uint32_t>(number) != it->number) {
                ADD_FAILURE() << "walk differs from the model at " << Printable(it->key);
                return false;
            }
            ++it;
        }
        return true;
    }

    std::size_t size() const { return model_.size(); }

private:
    static constexpr std::size_t kTargetSize = 30000;

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    std::string Padded(const std::string& key) const {
        std::string padded = key.substr(0, std::min<std::size_t>(key.size(), keyLength_));
        padded.resize(keyLength_, '\0');
        return padded;
    }

    static std::string Printable(const std::string& key) {
        std::string out;
        for (unsigned char c : key) {
            if (c == 0) break;
            out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
        }
        return out;
    }

    // Keys from a small alphabet with high bytes and blanks share long prefixes and repeat often;
    // some end before the key length.
    std::string RandomKey() {
        static const char kAlphabet[] = {'a', 'b', ' ', '0', '\x7f', '\x80', '\xff'};
        std::string key;
        int length = Uniform(1, keyLength_);
        if (Uniform(0, 3) == 0) length = Uniform(1, 4);
        for (int i = 0; i < length; ++i) key += kAlphabet[Uniform(0, sizeof kAlphabet - 1)];
        return key;
    }

    std::uint32_t RandomNumber() { return static_cast<std::uint32_t>(Uniform(0, 200)); }

    // A key near an existing entry most of the time, so finds and deletes hit.
    ModelEntry PickEntry() {
        ModelEntry probe{Padded(RandomKey()), RandomNumber()};
        if (model_.empty() || Uniform(0, 4) == 0) return probe;
        auto it = model_.lower_bound(probe);
        if (it == model_.end()) it = model_.begin();
        return *it;
    }

    std::vector<char> Buffer(const std::string& key) const {
        std::vector<char> buffer(keyLength_ + 1u, '\0');
        std::copy(key.begin(), key.begin() + std::min<std::size_t>(key.size(), keyLength_), buffer.begin());
        return buffer;
    }

    bool Expect(bool ok, const char* what, const ModelEntry& e) {
        if (!ok) ADD_FAILURE() << what << " for key '" << Printable(e.key) << "' number " << e.number;
        return ok;
    }

    bool CheckAdd() {
        ModelEntry e = Uniform(0, 9) == 0 ? PickEntry() : ModelEntry{Padded(RandomKey()), RandomNumber()};
        bool refused = model_.count(e) != 0;
        if (keyFlag_ == 0) {
            auto it = model_.lower_bound(ModelEntry{e.key, 0});
            refused = it != model_.end() && it->key == e.key;
        }
        std::vector<char> buffer = Buffer(e.key);
        LONG number = static_cast<LONG>(e.number);
        int r = access_add_key(handle_, &number, buffer.data());
        if (!refused) model_.insert(e);
        return Expect(r == (refused ? ACCESS_DUPLICATE : ACCESS_OK), "add", e);
    }

    bool CheckDelete() {
        ModelEntry e = PickEntry();
        bool present = model_.erase(e) != 0;
        std::vector<char> buffer = Buffer(e.key);
        LONG number = static_cast<LONG>(e.number);
        int r = access_delete_key(handle_, &number, buffer.data());
        return Expect(r == (present ? ACCESS_OK : ACCESS_NOT_FOUND), "delete", e);
    }

    // Checks a found entry against the model's answer and moves the model's cursor like the file's.
    bool CheckFound(int r, LONG number, const std::vector<char>* buffer, std::set<ModelEntry>::iterator expected,
                    bool movesOnMiss, const char* what, const ModelEntry& asked) {
        if (expected == model_.end()) {
            if (movesOnMiss) cursor_.reset();
            return Expect(r == ACCESS_NOT_FOUND, what, asked);
        }
        if (!Expect(r == ACCESS_OK && static_cast<std::uint32_t>(number) == expected->number, what, asked)) return false;
        if (buffer != nullptr && !Expect(Padded(buffer->data()) == expected->key && (*buffer)[keyLength_] == '\0',
                                         what, asked)) {
            return false;
        }
        cursor_ = *expected;
        return true;
    }

    bool CheckFind() {
        ModelEntry e = PickEntry();
        auto it = model_.lower_bound(ModelEntry{e.key, 0});
        if (it != model_.end() && it->key != e.key) it = model_.end();
        std::vector<char> buffer = Buffer(e.key);
        LONG number = -1;
        int r = access_find_key(handle_, &number, buffer.data());
        return CheckFound(r, number, nullptr, it, true, "find", e);
    }

    bool CheckFindFrom() {
        ModelEntry e = PickEntry();
        auto it = model_.lower_bound(ModelEntry{e.key, 0});
        std::vector<char> buffer = Buffer(e.key);
        LONG number = -1;
        int r = access_find_key_at_or_after(handle_, &number, buffer.data());
        return CheckFound(r, number, &buffer, it, true, "find at or after", e);
    }

    bool CheckNext() {
        std::vector<char> buffer(keyLength_ + 1u, '\0');
        LONG number = -1;
        int r = access_next_key(handle_, &number, buffer.data());
        ModelEntry none{"", 0};
        if (!cursor_) return Expect(r == ACCESS_NOT_FOUND, "next without a cursor", none);
        return CheckFound(r, number, &buffer, model_.upper_bound(*cursor_), false, "next", *cursor_);
    }

    bool Reopen() {
        access_close_key_file(handle_);
        handle_ = access_open_key_file(0, path_.c_str(), keyLength_, keyFlag_);
        cursor_.reset();
        ModelEntry none{"", 0};
        return Expect(handle_ != 0, "reopen", none);
    }

    std::string path_;
    WORD keyLength_;
    WORD keyFlag_;
    std::mt19937 random_;
    WORD handle_ = 0;
    std::set<ModelEntry> model_;
    std::optional<ModelEntry> cursor_;
};

struct RunCase {
    const char* name;
    WORD keyLength;
    WORD keyFlag;
    long operations;
    std::uint32_t minimumHeight;  // the run must reach trees this deep to mean anything
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class KeyFileRandomRun : public testing::TestWithParam<RunCase> {};

TEST_P(KeyFileRandomRun, MatchesTheModelCallByCall) {
    const RunCase& c = GetParam();
    ScratchDirectory dir;
    RandomRun run(dir.File("random.k1"), c.keyLength, c.keyFlag, 20250101);
    ASSERT_TRUE(run.opened());
    const long operations = OperationCount(c.operations);
    for (long i = 1; i <= operations; ++i) {
        ASSERT_TRUE(run.Step()) << "operation " << i;
        if (i % 100000 == 0) {
            ASSERT_TRUE(run.CheckWholeWalk()) << "after operation " << i;
        }
    }
    ASSERT_TRUE(run.CheckWholeWalk());
    EXPECT_GT(run.size(), 1000u);
    engine::KeyFileHeader header;
    std::vector<std::uint8_t> bytes = engine_test::ReadBytes(dir.File("random.k1"));
    ASSERT_GE(bytes.size(), sizeof header);
    std::memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(header.entryCount, run.size());
    EXPECT_GE(header.height, c.minimumHeight);
}

INSTANTIATE_TEST_SUITE_P(Runs, KeyFileRandomRun,
                         testing::Values(RunCase{"EqualKeys40", 40, 1, 1000000, 3}, RunCase{"UniqueKeys12", 12, 0, 200000, 2}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
