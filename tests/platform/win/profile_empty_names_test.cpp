// Profile files with an empty section name ("[]", "[ ]") or an empty requested key: they are
// found, listed and written as any other name, and compare without touching a missing name's bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "file_contents.h"
#include "scratch_directory.h"
#include "win/profile.h"

namespace {

using namespace std::string_literals;

// Each row describes one call on a file of its own: the test writes before into a scratch
// directory, reads or writes a single entry, then compares the return value, the buffer for a
// read, and the file's bytes. A null value is what selects the read, so these rows cannot express
// deleting a key. The rows reach the test through ValuesIn, and each row's name supplies its test
// name.
struct EmptyNameCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;     // nullptr: a string read with default "dflt"; otherwise written
    int result;
    std::string returned;  // the buffer's bytes after a read
    std::string after;
};

// The s suffix keeps embedded NULs that a plain literal would lose when converted to a string.
// Lists return their length without the closing NUL: k, NUL, m, NUL gives 4. Two empty sections
// are listed as one name, so NUL, A, NUL gives 3.
const EmptyNameCase kCases[] = {
    {"a key of an empty section", "[]\nk=1\n", "", "k", nullptr, 1, "1\0"s, "[]\nk=1\n"},
    {"a key of a blank section", "[ ]\nk=1\n", "", "k", nullptr, 1, "1\0"s, "[ ]\nk=1\n"},
    {"the keys of an empty section", "[]\nk=1\nm=2\n", "", nullptr, nullptr, 4, "k\0m\0\0"s, "[]\nk=1\nm=2\n"},
    {"an empty key is no key", "[A]\nk=1\n", "A", "", nullptr, 4, "dflt\0"s, "[A]\nk=1\n"},
    {"an empty section after a named one", "[A]\nk=1\n[]\nk=2\n", "", "k", nullptr, 1, "2\0"s,
     "[A]\nk=1\n[]\nk=2\n"},
    {"the sections when two are empty", "[]\n[ ]\n[A]\n", nullptr, nullptr, nullptr, 3, "\0A\0\0"s,
     "[]\n[ ]\n[A]\n"},
    {"writing a key of an empty section", "[]\nk=1\n", "", "k", "2", TRUE, "", "[]\nk=2\n"},
};

void PrintTo(const EmptyNameCase& c, std::ostream* out) { *out << c.name; }

class ProfileEmptyNames : public testing::TestWithParam<EmptyNameCase> {};

TEST_P(ProfileEmptyNames, ResultAndFileBytes) {
    const EmptyNameCase& c = GetParam();
    ScratchDirectory dir;
    std::string file = dir / "settings.ini";
    WriteFileBytes(file, c.before);
    if (c.value == nullptr) {
        std::string buffer(64, '#');
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", buffer.data(), 64, file.c_str()), c.result);
        // Comparing by length rather than as a C string covers the NULs; the '#' filling exposes a
        // terminator that was not written.
        EXPECT_EQ(buffer.substr(0, c.returned.size()), c.returned);
    } else {
        EXPECT_EQ(WritePrivateProfileString(c.section, c.key, c.value, file.c_str()), c.result);
    }
    EXPECT_EQ(FileBytes(file), std::optional<std::string>(c.after));
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileEmptyNames, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EmptyNameCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

}  // namespace
