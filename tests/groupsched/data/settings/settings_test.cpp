#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "groupsched/data/settings/profile_name.h"
#include "groupsched/data/workgroup.h"
#include "secrets/password_hash.h"
#include "site_directory.h"

namespace {

using testsupport::SiteDirectory;

class Settings : public testing::Test {
protected:
    std::string Raw(const char* key, const char* section = "GROUP SCHEDULE") const {
        char value[1024];
        GetPrivateProfileString(section, key, "<missing>", value, sizeof value, teamcal::HostSettingsFile().c_str());
        return value;
    }
    void WriteRaw(const char* key, const char* value, const char* section = "GROUP SCHEDULE") const {
        ASSERT_TRUE(WritePrivateProfileString(section, key, value, teamcal::HostSettingsFile().c_str()));
    }

    SiteDirectory site_;
};

// The value a reader gives, as text.
template <class Read>
std::function<std::string()> Number(Read read) {
    return [read] { return std::to_string(read()); };
}

template <class Get>
std::function<std::string()> Text(Get get) {
    return [get] {
        char buffer[300] = "<untouched>";
        get(buffer, static_cast<int>(sizeof buffer));
        return std::string(buffer);
    };
}

// Every [GROUP SCHEDULE] key: its value on a fresh file, what a write puts in the file, and what
// is read back.
TEST_F(Settings, EveryKeyHasItsDefaultAndWrittenForm) {
    struct Case {
        const char* key;
        std::function<std::string()> read;
        const char* fresh;
        std::function<BOOL()> write;
        const char* written;
        const char* readBack;
    };
    auto purgeFlag = [] {
        BOOL purge = 0;
        GetOutboxPurge(&purge, nullptr);
        return purge;
    };
    const Case cases[] = {
        {"SITEPATH", Text(GetSitePath), "", [] { return SetSitePath("/sites/one/"); }, "/sites/one/", "/sites/one/"},
        {"LOGINNAME", Text([](char* b, int n) { return GetLoginName(3, b, n); }), "",
         [] { return SaveLoginName(1, "Ann Smith"); }, "Ann Smith", "Ann Smith"},
        {"NUMWORKGROUPS", Number(GetWorkgroupCount), "0", [] { return AppendWorkgroupName("Sales") == 1; }, "1", "1"},
        {"WORKGROUPNAME#0", Text([](char* b, int n) { return GetWorkgroupSetting(0, nullptr, 0, b, n); }), "",
         [] { return AppendWorkgroupName("Sales") == 1; }, "Sales", "Sales"},
        {"NOTIFYOFCHANGES", Number(GetNotifyOfChanges), "1", [] { return SaveAccessPasswords("", "", "", 0); }, "0",
         "0"},
        {"NOTIFYOFREQUEST", Number(GetNotifyOfRequest), "1", [] { return SetNotifyOfRequest(7); }, "1", "1"},
        {"NETWORKINTERVAL", Number(GetNetworkInterval), "10", [] { return SetNetworkInterval(25); }, "25", "25"},
        {"MakerAttendApptDefault", Number(GetMakerAttendDefault), "1", [] { return SetMakerAttendDefault(0); }, "0",
         "0"},
        {"PURGEOUTBOX", Number(purgeFlag), "1", [] { return SetOutboxPurge(5, 9); }, "1", "1"},
        {"PURGEDAYS", Number([] { return GetOutboxPurge(nullptr, nullptr); }), "5",
         [] { return SetOutboxPurge(0, 12); }, "12", "12"},
        {"ViewAllUsers", Number([] { return ReadIntegerSetting(kViewAllUsers); }), "1",
         [] { return WriteIntegerSetting(kViewAllUsers, 0); }, "0", "0"},
        {"INBOX", Number([] { return ReadIntegerSetting(kInbox); }), "0", [] { return WriteIntegerSetting(kInbox, 1); },
         "1", "1"},
        {"OUTBOX", Number([] { return ReadIntegerSetting(kOutbox); }), "0",
         [] { return WriteIntegerSetting(kOutbox, 1); }, "1", "1"},
        {"BOX HEIGHT", Number([] { return ReadIntegerSetting(kBoxHeight, 120); }), "120",
         [] { return WriteIntegerSetting(kBoxHeight, 96); }, "96", "96"},
        {"NAME WIDTH", Number([] { return ReadIntegerSetting(kNameWidth); }), "137",
         [] { return WriteIntegerSetting(kNameWidth, 150); }, "150", "150"},
        {"DefaultSavePassword", Number([] { return ReadIntegerSetting(kDefaultSavePassword); }), "1",
         [] { return WriteIntegerSetting(kDefaultSavePassword, 0); }, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::filesystem::remove(teamcal::HostSettingsFile());
        EXPECT_EQ(c.read(), c.fresh);
        ASSERT_TRUE(c.write());
        EXPECT_EQ(Raw(c.key), c.written);
        EXPECT_EQ(c.read(), c.readBack);
    }
}

TEST_F(Settings, PurgeDaysBelowFiveReadAsFive) {
    for (const char* stored : {"2", "0", "-3", "5"}) {
        WriteRaw("PURGEDAYS", stored);
        int days = 0;
        EXPECT_EQ(GetOutboxPurge(nullptr, &days), 5) << stored;
        EXPECT_EQ(days, 5);
    }
    WriteRaw("NOTIFYOFCHANGES", "10");  // only the first character counts
    EXPECT_TRUE(GetNotifyOfChanges());
    WriteRaw("NOTIFYOFCHANGES", "01");
    EXPECT_FALSE(GetNotifyOfChanges());
}

TEST_F(Settings, WorkgroupListIsFoundIgnoringCaseFromTheTop) {
    EXPECT_EQ(FindWorkgroupIndex("sales"), -1);
    EXPECT_EQ(AppendWorkgroupName("SALES"), 1);
    EXPECT_EQ(AppendWorkgroupName("Support"), 2);
    EXPECT_EQ(AppendWorkgroupName("Sales"), 3);
    EXPECT_EQ(FindWorkgroupIndex("sales"), 2);  // the higher of two equal names
    EXPECT_EQ(FindWorkgroupIndex("SUPPORT"), 1);
    EXPECT_EQ(FindWorkgroupIndex("Sale"), -1);
    SetSitePath("/site/");
    char path[64];
    char name[64];
    EXPECT_EQ(GetWorkgroupSetting(1, path, sizeof path, name, sizeof name), 7);
    EXPECT_STREQ(path, "/site/");
    EXPECT_STREQ(name, "Support");
    EXPECT_EQ(GetWorkgroupSetting(9, path, sizeof path, nullptr, 0), 6);  // the site whatever the index
    ClearWorkgroupNames();
    EXPECT_EQ(GetWorkgroupCount(), 0);
    for (const char* key : {"WORKGROUPNAME#0", "WORKGROUPNAME#1", "WORKGROUPNAME#2"}) EXPECT_EQ(Raw(key), "");
    EXPECT_EQ(FindWorkgroupIndex("Sales"), -1);
}

TEST_F(Settings, HostUserNameComesFromTheHostsSection) {
    char name[255];
    EXPECT_EQ(GetHostUserName(name), 3);
    EXPECT_STREQ(name, "***");
    std::string longName(300, 'n');
    WriteRaw("USERNAME", longName.c_str(), "Corvan");
    EXPECT_EQ(GetHostUserName(name), 254);
    EXPECT_EQ(std::string(name), longName.substr(0, 254));
}

TEST_F(Settings, LoginPasswordIsSavedAsAHashOfTheUpperCasedText) {
    ASSERT_TRUE(SaveLoginPassword(0, "letmein"));
    std::string stored = Raw("PASSWORD");
    EXPECT_TRUE(stored.starts_with("$pbkdf2$")) << stored;
    EXPECT_TRUE(secrets::VerifyPassword("LETMEIN", stored, secrets::PasswordCase::IgnoreCase));
    ASSERT_TRUE(SaveLoginPassword(0, ""));
    EXPECT_EQ(Raw("PASSWORD"), "");
}

TEST_F(Settings, AccessPasswordsAreProtectedAndReadBack) {
    ASSERT_TRUE(SaveAccessPasswords("view", "", "Full Access!", 1));
    for (const char* key : {"CODE1", "CODE3"}) EXPECT_TRUE(Raw(key).starts_with("$prot$1$")) << Raw(key);
    EXPECT_EQ(Raw("CODE2"), "");
    EXPECT_EQ(Raw("NOTIFYOFCHANGES"), "1");
    std::string settings = std::string(std::istreambuf_iterator<char>(std::ifstream(teamcal::HostSettingsFile()).rdbuf()), {});
    EXPECT_EQ(settings.find("view"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((site_.Root() / "local" / "TEAMCAL.KEY").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    char view[kAccessPasswordSize] = "x", read[kAccessPasswordSize] = "x", full[kAccessPasswordSize] = "x";
    BOOL notify = 0;
    EXPECT_TRUE(LoadAccessPasswords(view, read, full, &notify));
    EXPECT_TRUE(notify);
    EXPECT_STREQ(view, "view");
    EXPECT_STREQ(read, "");
    EXPECT_STREQ(full, "Full Access!");
    // A value moved to another key does not open there.
    WriteRaw("CODE3", Raw("CODE1").c_str());
    EXPECT_FALSE(LoadAccessPasswords(view, read, full, nullptr));
    EXPECT_STREQ(full, "");
}

// The keys that prove the user's full access to other members' schedules, one setting each.
TEST_F(Settings, ScheduleKeysAreProtectedPerMember) {
    EXPECT_EQ(LoadScheduleKey("Bob"), "") << "none kept yet";
    ASSERT_TRUE(SaveScheduleKey("Bob", "00ff"));
    ASSERT_TRUE(SaveScheduleKey("Ann Lee", "abcd"));
    // The name is written in hex, so that no name can break the file.
    EXPECT_TRUE(Raw("FULLKEY.426F62").starts_with("$prot$1$")) << Raw("FULLKEY.426F62");
    EXPECT_TRUE(Raw("FULLKEY.416E6E204C6565").starts_with("$prot$1$"));
    std::string settings = std::string(std::istreambuf_iterator<char>(std::ifstream(teamcal::HostSettingsFile()).rdbuf()), {});
    EXPECT_EQ(settings.find("abcd"), std::string::npos);
    EXPECT_EQ(LoadScheduleKey("Bob"), "00ff");
    EXPECT_EQ(LoadScheduleKey("Ann Lee"), "abcd");
    // A value moved to another member does not open there; a value not protected is not read.
    WriteRaw("FULLKEY.416E6E204C6565", Raw("FULLKEY.426F62").c_str());
    EXPECT_EQ(LoadScheduleKey("Ann Lee"), "");
    WriteRaw("FULLKEY.426F62", "00ff");
    EXPECT_EQ(LoadScheduleKey("Bob"), "");
    // An empty key drops it.
    ASSERT_TRUE(SaveScheduleKey("Bob", "00ff"));
    ASSERT_TRUE(SaveScheduleKey("Bob", ""));
    EXPECT_EQ(Raw("FULLKEY.426F62"), "");
    EXPECT_EQ(LoadScheduleKey("Bob"), "");
}

TEST_F(Settings, LegacyComplementedAccessPasswordsStillRead) {
    std::string complemented;
    for (char c : std::string("old pw")) complemented += static_cast<char>(255 - static_cast<unsigned char>(c));
    WriteRaw("CODE2", complemented.c_str());
    char view[kAccessPasswordSize], read[kAccessPasswordSize], full[kAccessPasswordSize];
    LoadAccessPasswords(view, read, full, nullptr);
    EXPECT_STREQ(read, "old pw");
    EXPECT_STREQ(view, "");
    // The next save replaces it with the protected form.
    ASSERT_TRUE(SaveAccessPasswords(view, read, full, 0));
    EXPECT_TRUE(Raw("CODE2").starts_with("$prot$1$"));
    LoadAccessPasswords(view, read, full, nullptr);
    EXPECT_STREQ(read, "old pw");
}

TEST_F(Settings, AccessPasswordsNeedAUsableKeyFile) {
    std::string key = (site_.Root() / "shared.key").string();
    WriteRaw("KEYFILE", key.c_str());
    ASSERT_TRUE(SaveAccessPasswords("a", "b", "c", 0));
    EXPECT_TRUE(std::filesystem::exists(key));
    ASSERT_EQ(::chmod(key.c_str(), 0644), 0);
    std::string before = Raw("CODE1");
    EXPECT_FALSE(SaveAccessPasswords("x", "y", "z", 0));
    EXPECT_EQ(Raw("CODE1"), before);  // nothing written in the open
    char view[kAccessPasswordSize] = "x", read[kAccessPasswordSize], full[kAccessPasswordSize];
    LoadAccessPasswords(view, read, full, nullptr);
    EXPECT_STREQ(view, "");
}

// The settings file holds the log-in hash and the protected access passwords: each of those
// writes makes a missing file, or an existing one that others may read, the user's alone, and a
// later rewrite of the file keeps it so.
TEST_F(Settings, WritingTheSecretsMakesTheSettingsFileTheUsersAlone) {
    const std::function<BOOL()> writes[] = {
        [] { return SaveLoginPassword(0, "letmein"); },
        [] { return SaveAccessPasswords("view", "", "Full Access!", 1); },
    };
    auto mode = [] {
        struct stat info {};
        return ::stat(teamcal::HostSettingsFile().c_str(), &info) == 0 ? info.st_mode & 0777 : 0u;
    };
    const mode_t oldMask = ::umask(022);
    for (bool existing : {false, true}) {
        for (const std::function<BOOL()>& write : writes) {
            std::filesystem::remove(teamcal::HostSettingsFile());
            if (existing) {
                WriteRaw("USERNAME", "ann", "Corvan");
                ASSERT_EQ(mode(), 0644u) << "the layer makes other files as the umask says";
            }
            ASSERT_TRUE(write());
            EXPECT_EQ(mode(), 0600u) << (existing ? "an existing file" : "a new file");
            WriteRaw("USERNAME", "bob", "Corvan");
            EXPECT_EQ(mode(), 0600u) << "a rewrite keeps the mode";
            EXPECT_EQ(Raw("USERNAME", "Corvan"), "bob");
        }
    }
    ::umask(oldMask);
}

class ConnectState : public Settings {
protected:
    void SetUp() override {
        AppendWorkgroupName("Sales");
        SaveLoginName(0, "Ann");
    }
    std::string ConnectFile() const {
        std::ifstream in(site_.Root() / "local" / "WGCONECT.WGC");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ConnectState, EntriesReadBackAndTheUserIsAlwaysFullyConnected) {
    int first = -1, second = -1;
    EXPECT_TRUE(ReadConnectState(0, "Bob", &first, &second));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    ASSERT_TRUE(WriteConnectState(0, "Bob", 1, 2));
    EXPECT_TRUE(ReadConnectState(0, "Bob", &first, &second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(ConnectFile(), "[Sales]\nBob=1 2\n");
    ASSERT_TRUE(WriteConnectState(0, "Ann", 0, 0));
    EXPECT_TRUE(ReadConnectState(0, "ann", &first, &second));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(IsWorkgroupExpanded(0));
    ASSERT_TRUE(SetWorkgroupExpanded(0, TRUE));
    EXPECT_TRUE(IsWorkgroupExpanded(0));
    EXPECT_NE(ConnectFile().find("Sales=1 0"), std::string::npos);
    // An index without a name.
    EXPECT_FALSE(ReadConnectState(4, "Bob", &first, &second));
    EXPECT_FALSE(WriteConnectState(4, "Bob", 1, 1));
}

TEST_F(ConnectState, OnlyTheFirstAndThirdCharactersAreRead) {
    struct Case {
        const char* stored;
        int first;
        int second;
    } cases[] = {{"1 1", 1, 1}, {"12", 1, 0}, {"1", 1, 0}, {"", 0, 0}, {"x y", 0, 0}, {"2 19", 2, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePrivateProfileString("Sales", "Bob", c.stored,
                                              (site_.Root() / "local" / "WGCONECT.WGC").c_str()));
        int first = -1, second = -1;
        ReadConnectState(0, "Bob", &first, &second);
        EXPECT_EQ(first, c.first) << c.stored;
        EXPECT_EQ(second, c.second) << c.stored;
    }
}

TEST_F(ConnectState, NamesThatWouldBreakTheFileAreEscaped) {
    AppendWorkgroupName("R&D [East]");
    const char* members[] = {"a=b", ";semi", " edge ", "line\nbreak", "100%", "\"quoted\"", "plain name"};
    int level = 0;
    for (const char* member : members) {
        ASSERT_TRUE(WriteConnectState(1, member, 1, level++ % 3)) << member;
    }
    level = 0;
    for (const char* member : members) {
        int first = -1, second = -1;
        ReadConnectState(1, member, &first, &second);
        EXPECT_EQ(first, 1) << member;
        EXPECT_EQ(second, level++ % 3) << member;
    }
    std::string file = ConnectFile();
    EXPECT_NE(file.find("[R&D %5BEast%5D]\n"), std::string::npos) << file;
    EXPECT_NE(file.find("a%3Db=1 0"), std::string::npos) << file;
    EXPECT_NE(file.find("%20edge%20=1 2"), std::string::npos) << file;
    EXPECT_NE(file.find("plain name=1 0"), std::string::npos) << file;
    // Keys that look alike stay apart: "a=b" is not "a".
    int first = -1;
    ReadConnectState(1, "a", &first, nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(ProfileName("Sales Team"), "Sales Team");
}

}  // namespace
