// Profile files: reads, integer parsing, writes and deletes, each checked against the exact bytes
// the file holds afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "file_contents.h"
#include "scratch_directory.h"
#include "win/paths.h"
#include "win/profile.h"

namespace {

using namespace std::string_literals;

const std::string kSettings =
    "; Corvan Mail settings\n"
    "[Corvan Mail]\n"
    "LastSortFiled=2\n"
    "  LastMsgIndex = -1 \n"
    "Empty=\n"
    "Big=40000\n"
    "Low=-40000\n"
    "Signed=+12px\n"
    "Junk=abc\n"
    "Quoted=\"  spaced  \"\n"
    "no equals sign here\n"
    "; Commented=1\n"
    "\n"
    "[SDKModules]\n"
    "Module#1=TEAMCAL.DLL\n"
    "Module#2=CRVMAIL.DLL\n";

enum class Call { GetString, GetInt, Write };

struct ProfileCase {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    Call call;
    const char* section;
    const char* key;
    const char* text;  // the default of a string read, the value of a write
    int number;        // the default of an integer read
    int size;          // the buffer of a string read
    int result;
    std::string returned;              // the buffer's bytes after a string read
    std::optional<std::string> after;  // nullopt: no file
};

// The settings file with one line replaced.
std::string SettingsWith(const std::string& line, const std::string& replacement) {
    std::string s = kSettings;
    s.replace(s.find(line), line.size(), replacement);
    return s;
}

const ProfileCase kCases[] = {
    // Reads.
    {"missing file gives the default", std::nullopt, Call::GetString, "Corvan Mail", "LastSortFiled", "dflt",
     0, 64, 4, "dflt\0"s, std::nullopt},
    {"missing file gives the integer default", std::nullopt, Call::GetInt, "Corvan Mail", "LastSortFiled",
     nullptr, 7, 0, 7, "", std::nullopt},
    {"missing key gives the default", kSettings, Call::GetString, "Corvan Mail", "Absent", "x", 0, 64, 1,
     "x\0"s, kSettings},
    {"NULL default reads as empty", kSettings, Call::GetString, "Corvan Mail", "Absent", nullptr, 0, 64, 0,
     "\0"s, kSettings},
    {"a default loses its trailing blanks", kSettings, Call::GetString, "Corvan Mail", "Absent", "default  ", 0,
     64, 7, "default\0"s, kSettings},
    {"a default loses trailing tabs too but keeps leading blanks", std::nullopt, Call::GetString, "A", "k",
     "  x y \t ", 0, 64, 5, "  x y\0"s, std::nullopt},
    {"a default of blanks reads as empty", kSettings, Call::GetString, "Nowhere", "k", "   ", 0, 64, 0, "\0"s,
     kSettings},
    {"a blank default cut to the buffer loses its blanks first", kSettings, Call::GetString, "Nowhere", "k",
     "ab    ", 0, 4, 2, "ab\0"s, kSettings},
    {"an integer read naming no section and no key gives 0", kSettings, Call::GetInt, nullptr, nullptr,
     nullptr, 9, 0, 0, "", kSettings},
    {"an integer read naming no key gives 0", kSettings, Call::GetInt, "Corvan Mail", nullptr, nullptr, 9, 0, 0,
     "", kSettings},
    {"an integer read naming no key of a missing file gives 0", std::nullopt, Call::GetInt, "A", nullptr,
     nullptr, 9, 0, 0, "", std::nullopt},
    {"an integer read naming no section reads the first section name", "[12 Monkeys]\nk=1\n", Call::GetInt,
     nullptr, nullptr, nullptr, 9, 0, 12, "", "[12 Monkeys]\nk=1\n"},
    {"missing key gives the integer default as is", kSettings, Call::GetInt, "Corvan Mail", "Absent", nullptr,
     -3, 0, -3, "", kSettings},
    {"missing section gives the integer default", kSettings, Call::GetInt, "Nowhere", "LastSortFiled",
     nullptr, 5, 0, 5, "", kSettings},
    {"section and key match without regard to case", kSettings, Call::GetString, "corvan MAIL",
     "lastsortfiled", "", 0, 64, 1, "2\0"s, kSettings},
    {"blanks around key and value are trimmed", kSettings, Call::GetString, "Corvan Mail", "LastMsgIndex", "",
     0, 64, 2, "-1\0"s, kSettings},
    {"negative integer", kSettings, Call::GetInt, "Corvan Mail", "LastMsgIndex", nullptr, 9, 0, -1, "",
     kSettings},
    {"integer wraps to 16 bits signed", kSettings, Call::GetInt, "Corvan Mail", "Big", nullptr, 9, 0, -25536,
     "", kSettings},
    {"negative integer wraps to 16 bits signed", kSettings, Call::GetInt, "Corvan Mail", "Low", nullptr, 9, 0,
     25536, "", kSettings},
    {"a plus sign and trailing text", kSettings, Call::GetInt, "Corvan Mail", "Signed", nullptr, 9, 0, 12, "",
     kSettings},
    {"a value that is no number gives 0", kSettings, Call::GetInt, "Corvan Mail", "Junk", nullptr, 9, 0, 0,
     "", kSettings},
    {"an empty value gives 0, not the default", kSettings, Call::GetInt, "Corvan Mail", "Empty", nullptr, 9,
     0, 0, "", kSettings},
    {"an empty value is not the default", kSettings, Call::GetString, "Corvan Mail", "Empty", "dflt", 0, 64,
     0, "\0"s, kSettings},
    {"quotes around a value are dropped", kSettings, Call::GetString, "Corvan Mail", "Quoted", "", 0, 64, 10,
     "  spaced  \0"s, kSettings},
    {"a commented entry is not read", kSettings, Call::GetString, "Corvan Mail", "Commented", "none", 0, 64,
     4, "none\0"s, kSettings},
    {"a long value is cut to the buffer", kSettings, Call::GetString, "SDKModules", "Module#1", "", 0, 5, 4,
     "TEAM\0"s, kSettings},
    {"listing the keys of a section", kSettings, Call::GetString, "sdkmodules", nullptr, "dflt", 0, 64, 18,
     "Module#1\0Module#2\0\0"s, kSettings},
    {"a key list that does not fit is cut with two NULs", kSettings, Call::GetString, "SDKModules", nullptr,
     "", 0, 12, 10, "Module#1\0M\0\0"s, kSettings},
    {"listing the keys of a missing section", kSettings, Call::GetString, "Nowhere", nullptr, "dflt", 0, 64,
     0, "\0\0"s, kSettings},
    {"listing the sections", kSettings, Call::GetString, nullptr, nullptr, "", 0, 64, 23,
     "Corvan Mail\0SDKModules\0\0"s, kSettings},

    // Writes.
    {"writing creates the file and the section", std::nullopt, Call::Write, "Corvan Mail", "LastSortOrder",
     "1", 0, 0, TRUE, "", "[Corvan Mail]\nLastSortOrder=1\n"},
    {"writing a key changes only its line", kSettings, Call::Write, "CORVAN MAIL", "lastsortfiled", "0", 0, 0,
     TRUE, "", SettingsWith("LastSortFiled=2\n", "lastsortfiled=0\n")},
    {"a new key goes after the section's last non-blank line", kSettings, Call::Write, "Corvan Mail",
     "LastSortOrder", "1", 0, 0, TRUE, "",
     SettingsWith("; Commented=1\n", "; Commented=1\nLastSortOrder=1\n")},
    {"a new section goes at the end after a blank line", kSettings, Call::Write, "Printer", "Port",
     "LPT1:", 0, 0, TRUE, "", kSettings + "\n[Printer]\nPort=LPT1:\n"},
    {"an empty value is written", kSettings, Call::Write, "SDKModules", "Module#2", "", 0, 0, TRUE, "",
     SettingsWith("Module#2=CRVMAIL.DLL\n", "Module#2=\n")},
    {"a NULL value deletes the key", kSettings, Call::Write, "Corvan Mail", "junk", nullptr, 0, 0, TRUE, "",
     SettingsWith("Junk=abc\n", "")},
    {"deleting a missing key changes nothing", kSettings, Call::Write, "Corvan Mail", "Absent", nullptr, 0, 0,
     TRUE, "", kSettings},
    {"deleting a missing section changes nothing", kSettings, Call::Write, "Nowhere", nullptr, nullptr, 0, 0,
     TRUE, "", kSettings},
    {"deleting a key of a missing file leaves an empty file", std::nullopt, Call::Write, "A", "k", nullptr, 0, 0,
     TRUE, "", ""},
    {"deleting a section of a missing file leaves an empty file", std::nullopt, Call::Write, "A", nullptr,
     nullptr, 0, 0, TRUE, "", ""},
    {"writing the value a key reads already leaves its line as it is", kSettings, Call::Write, "corvan mail",
     "lastmsgindex", "-1", 0, 0, TRUE, "", kSettings},
    {"writing a value with blanks the line does not read rewrites it", kSettings, Call::Write, "Corvan Mail",
     "LastMsgIndex", " -1", 0, 0, TRUE, "", SettingsWith("  LastMsgIndex = -1 \n", "LastMsgIndex= -1\n")},
    {"writing a quoted value's text keeps the quotes", kSettings, Call::Write, "Corvan Mail", "Quoted",
     "  spaced  ", 0, 0, TRUE, "", kSettings},
    {"a NULL key deletes the section", kSettings, Call::Write, "corvan mail", nullptr, nullptr, 0, 0, TRUE,
     "", "; Corvan Mail settings\n[SDKModules]\nModule#1=TEAMCAL.DLL\nModule#2=CRVMAIL.DLL\n"},
    {"deleting the last section", kSettings, Call::Write, "SDKModules", nullptr, nullptr, 0, 0, TRUE, "",
     SettingsWith("[SDKModules]\nModule#1=TEAMCAL.DLL\nModule#2=CRVMAIL.DLL\n", "")},
    {"a flush writes nothing", kSettings, Call::Write, nullptr, nullptr, nullptr, 0, 0, TRUE, "", kSettings},
    {"a value with LF is refused", kSettings, Call::Write, "Corvan Mail", "Junk", "a\nb", 0, 0, FALSE, "",
     kSettings},
    {"a value with CR is refused", kSettings, Call::Write, "Corvan Mail", "Junk", "a\rb", 0, 0, FALSE, "",
     kSettings},
    {"a key with LF is refused", kSettings, Call::Write, "Corvan Mail", "Ju\nnk", "x", 0, 0, FALSE, "",
     kSettings},
    {"a key with '=' is refused", kSettings, Call::Write, "Corvan Mail", "a=b", "x", 0, 0, FALSE, "",
     kSettings},
    {"a section with CR is refused", kSettings, Call::Write, "Corvan\rMail", "Junk", "x", 0, 0, FALSE, "",
     kSettings},
    {"a refused write makes no file", std::nullopt, Call::Write, "S", "K", "a\r\nb", 0, 0, FALSE, "",
     std::nullopt},
    {"CR LF lines stay CR LF and new lines follow them", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", Call::Write, "a",
     "z", "3", 0, 0, TRUE, "", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
    {"a last line without a line end gets one before a new line", "[A]\nx=1", Call::Write, "A", "y", "2", 0,
     0, TRUE, "", "[A]\nx=1\ny=2\n"},
    {"a section without entries gets its first one after the header", "[A]\n\n[B]\n", Call::Write, "A", "k",
     "v", 0, 0, TRUE, "", "[A]\nk=v\n\n[B]\n"},
    {"the first of two equal sections is the one changed", "[A]\nk=1\n[a]\nk=2\n", Call::Write, "A", "K", "3",
     0, 0, TRUE, "", "[A]\nK=3\n[a]\nk=2\n"},
};

void PrintTo(const ProfileCase& c, std::ostream* out) { *out << c.name; }

class ProfileCases : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileCases, ResultAndFileBytes) {
    const ProfileCase& c = GetParam();
    ScratchDirectory dir;
    std::string file = dir / "settings.ini";
    if (c.before) WriteFileBytes(file, *c.before);

    switch (c.call) {
        case Call::GetString: {
            std::string buffer(c.size, '#');
            EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.text, buffer.data(), c.size, file.c_str()),
                      c.result);
            EXPECT_EQ(buffer.substr(0, c.returned.size()), c.returned);
            break;
        }
        case Call::GetInt:
            EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, c.number, file.c_str()), c.result);
            break;
        case Call::Write:
            EXPECT_EQ(WritePrivateProfileString(c.section, c.key, c.text, file.c_str()), c.result);
            break;
    }
    EXPECT_EQ(FileBytes(file), c.after);
    // The replacement is renamed into place: nothing else is left in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), c.after ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProfileCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

TEST(Profile, ReadsTheFileAnewEveryTimeAndKeepsItsMode) {
    ScratchDirectory dir;
    std::string file = dir / "site.ini";
    WriteFileBytes(file, "[Site]\nUsers=3\n");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    EXPECT_EQ(GetPrivateProfileInt("Site", "Users", 0, file.c_str()), 3);

    // Another process rewrites the file between two calls.
    WriteFileBytes(file, "[Site]\nUsers=4\n");
    EXPECT_EQ(GetPrivateProfileInt("Site", "Users", 0, file.c_str()), 4);

    ASSERT_TRUE(WritePrivateProfileString("Site", "Users", "5", file.c_str()));
    EXPECT_EQ(FileBytes(file), "[Site]\nUsers=5\n");
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(Profile, BareAndSystemNamesMapThroughTheCurrentDirectory) {
    ScratchDirectory dir;
    ASSERT_TRUE(layer::SetCurrentDirectory(dir.path()));
    ASSERT_TRUE(WritePrivateProfileString("Corvan Mail", "LastSortOrder", "0", "CRVMAIL.INI"));
    EXPECT_EQ(FileBytes(dir / "CRVMAIL.INI"), "[Corvan Mail]\nLastSortOrder=0\n");

    // Another spelling of the name finds the same file, relative or through a drive and '\'.
    std::string systemName = "C:" + dir.path() + "\\crvmail.ini";
    EXPECT_EQ(GetPrivateProfileInt("corvan mail", "lastsortorder", 9, "crvmail.ini"), 0);
    ASSERT_TRUE(WritePrivateProfileString("Corvan Mail", "LastSortOrder", "1", systemName.c_str()));
    EXPECT_EQ(FileBytes(dir / "CRVMAIL.INI"), "[Corvan Mail]\nLastSortOrder=1\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "crvmail.ini"));
}

TEST(Profile, UnreadableFileIsNotOverwritten) {
    ScratchDirectory dir;
    // A directory where the file should be cannot be read as one.
    std::string notAFile = dir / "folder.ini";
    std::filesystem::create_directory(notAFile);
    WriteFileBytes(dir / "folder.ini/inside", "kept");
    EXPECT_EQ(GetPrivateProfileInt("A", "k", 7, notAFile.c_str()), 7);
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "2", notAFile.c_str()));
    EXPECT_EQ(FileBytes(dir / "folder.ini/inside"), "kept");

    if (geteuid() == 0) return;  // root reads files without read permission
    std::string file = dir / "locked.ini";
    WriteFileBytes(file, "[A]\nk=1\n");
    ASSERT_EQ(chmod(file.c_str(), 0200), 0);
    EXPECT_EQ(GetPrivateProfileInt("A", "k", 7, file.c_str()), 7);
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "2", file.c_str()));
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(FileBytes(file), "[A]\nk=1\n");
}

TEST(Profile, NullFileNameReadsDefaultsAndCannotBeWritten) {
    char buffer[16];
    EXPECT_EQ(GetPrivateProfileString("A", "k", "dflt", buffer, sizeof buffer, nullptr), 4);
    EXPECT_STREQ(buffer, "dflt");
    EXPECT_EQ(GetPrivateProfileString("A", "k", "dflt ", buffer, sizeof buffer, nullptr), 4);
    EXPECT_EQ(GetPrivateProfileInt("A", "k", 5, nullptr), 5);
    EXPECT_EQ(GetPrivateProfileInt(nullptr, nullptr, 5, nullptr), 0);
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", nullptr));
}

}  // namespace
