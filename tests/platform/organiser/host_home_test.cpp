// A user's home: made on first run with the settings the options ask for, left alone after.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine_test_files.h"
#include "host_home.h"
#include "win/profile.h"

namespace {

std::string Setting(const corvan::HostHome& home, const char* section, const char* key) {
    char value[128] = "";
    GetPrivateProfileString(section, key, "(none)", value, sizeof value, home.settingsPath.c_str());
    return value;
}

TEST(HostHome, FreshHomeGetsItsDirectoriesAndSettings) {
    engine_test::ScratchDirectory scratch;
    corvan::HostHome home;
    std::string error;
    ASSERT_TRUE(corvan::PrepareHome(scratch.path() + "/alice/", {"alice", {"TEAMCAL.DLL", "CRVMAIL.DLL"}}, home, error))
        << error;
    EXPECT_EQ(home.directory, scratch.path() + "/alice");
    EXPECT_EQ(home.settingsPath, home.directory + "/TORVEX.INI");
    EXPECT_TRUE(std::filesystem::is_directory(home.databaseDir));
    EXPECT_TRUE(std::filesystem::is_directory(home.moduleDir));
    EXPECT_EQ(Setting(home, "Corvan", "USERNAME"), "alice");
    const std::vector<std::string> expected = {"TEAMCAL.DLL", "CRVMAIL.DLL", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(corvan::ConfiguredModules(home), expected);
}

TEST(HostHome, ExistingSettingsAreLeftAsTheyAre) {
    engine_test::ScratchDirectory scratch;
    corvan::HostHome home;
    std::string error;
    ASSERT_TRUE(corvan::PrepareHome(scratch.path(), {"alice", {"TEAMCAL.DLL"}}, home, error)) << error;
    WritePrivateProfileString("SDKModules", "Module#1", nullptr, home.settingsPath.c_str());
    WritePrivateProfileString("SDKModules", "Module#4", "CRVMAIL.DLL", home.settingsPath.c_str());
    ASSERT_TRUE(corvan::PrepareHome(scratch.path(), {"bob", {"OTHER.DLL"}}, home, error)) << error;
    EXPECT_EQ(Setting(home, "Corvan", "USERNAME"), "alice");
    const std::vector<std::string> expected = {"", "", "", "CRVMAIL.DLL", "", "", "", "", "", ""};
    EXPECT_EQ(corvan::ConfiguredModules(home), expected);
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The settings file holds the user's log-in hash and protected passwords: a fresh one is made,
// and an existing one that others may read is made, the user's alone; a rewrite keeps it so.
TEST(HostHome, TheSettingsFileIsTheUsersAlone) {
    engine_test::ScratchDirectory scratch;
    const mode_t oldMask = ::umask(022);
    corvan::HostHome home;
    std::string error;
    ASSERT_TRUE(corvan::PrepareHome(scratch.File("fresh"), {"alice", {"TEAMCAL.DLL"}}, home, error)) << error;
    EXPECT_EQ(ModeOf(home.settingsPath), 0600u);
    EXPECT_EQ(Setting(home, "Corvan", "USERNAME"), "alice");
    ASSERT_TRUE(WritePrivateProfileString("GROUP SCHEDULE", "LOGINNAME", "Alice", home.settingsPath.c_str()));
    EXPECT_EQ(ModeOf(home.settingsPath), 0600u) << "a rewrite keeps the mode";

    std::filesystem::create_directories(scratch.File("older"));
    const std::string older = scratch.File("older/TORVEX.INI");
    std::ofstream(older) << "[Corvan]\nUSERNAME=bob\n";
    ASSERT_EQ(::chmod(older.c_str(), 0644), 0);
    ASSERT_TRUE(corvan::PrepareHome(scratch.File("older"), {"carol", {}}, home, error)) << error;
    EXPECT_EQ(ModeOf(older), 0600u);
    EXPECT_EQ(Setting(home, "Corvan", "USERNAME"), "bob") << "its settings are kept";

    std::filesystem::create_directories(scratch.File("odd/TORVEX.INI"));
    EXPECT_FALSE(corvan::PrepareHome(scratch.File("odd"), {"dave", {}}, home, error));
    EXPECT_NE(error.find("cannot make the settings file"), std::string::npos) << error;
    ::umask(oldMask);
}

TEST(HostHome, SettingsPathTooLongForTheModulesIsRefused) {
    engine_test::ScratchDirectory scratch;
    const std::string deep = scratch.path() + "/" + std::string(80, 'd');
    corvan::HostHome home;
    std::string error;
    EXPECT_FALSE(corvan::PrepareHome(deep, {"alice", {}}, home, error));
    EXPECT_NE(error.find("is longer than 79 characters"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(deep)) << "nothing is made for a home that cannot be used";
}

}  // namespace
