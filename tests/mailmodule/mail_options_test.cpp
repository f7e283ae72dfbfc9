// The mail options in the host's settings file: where the file is found, what is read (with its
// defaults and the module's number) and what is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "mailmodule/settings/mail_options.h"
#include "scratch_directory.h"
#include "win/paths.h"
#include "win/profile.h"

namespace {

class MailOptionsTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(scratch_ / "home");
        std::filesystem::create_directory(scratch_ / "work");
        layer::SetCurrentDirectory(scratch_ / "work");
    }
    void TearDown() override { unsetenv("CORVAN"); }
    std::string Home() const { return scratch_ / "home"; }
    std::string Work() const { return scratch_ / "work"; }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    ScratchDirectory scratch_;
};

TEST_F(MailOptionsTest, TheSettingsFileIsTheOneInCorvanWhenItExistsElseTheCurrentDirectorysOne) {
    Write(Home() + "/TORVEX.INI", "[Corvan]\n");
    setenv("CORVAN", Home().c_str(), 1);
    CMailOptions there;
    EXPECT_EQ(layer::MapPath(there.m_strIniPath.c_str()), Home() + "/TORVEX.INI");
    EXPECT_EQ(there.m_nModuleIndex, -1);

    std::filesystem::remove(Home() + "/TORVEX.INI");
    CMailOptions missing;
    EXPECT_EQ(layer::MapPath(missing.m_strIniPath.c_str()), Work() + "/TORVEX.INI");

    unsetenv("CORVAN");
    CMailOptions unset;
    EXPECT_EQ(layer::MapPath(unset.m_strIniPath.c_str()), Work() + "/TORVEX.INI");
}

TEST_F(MailOptionsTest, ALongCorvanValueIsTakenWhole) {
    const std::string deep = Home() + "/" + std::string(150, 'd');
    std::filesystem::create_directory(deep);
    Write(deep + "/TORVEX.INI", "[Corvan]\n");
    setenv("CORVAN", deep.c_str(), 1);
    CMailOptions options;
    EXPECT_EQ(layer::MapPath(options.m_strIniPath.c_str()), deep + "/TORVEX.INI");
}

TEST_F(MailOptionsTest, AMissingFileGivesTheDefaults) {
    CMailOptions options;
    LoadMailOptions(options);
    EXPECT_EQ(options.m_nCheckRate, 1);
    EXPECT_EQ(options.m_bSoundAlarm, 1);
    EXPECT_EQ(options.m_bFlashIcon, 0);
    EXPECT_EQ(options.m_bSysWarningBox, 0);
    EXPECT_EQ(options.m_nModuleIndex, -1);
    EXPECT_FALSE(std::filesystem::exists(Work() + "/TORVEX.INI"));
}

TEST_F(MailOptionsTest, ValuesAreReadAsStoredWithAnyNonzeroFlagAsOne) {
    Write(Work() + "/TORVEX.INI",
          "[Corvan Mail]\nCheckRate=0\nSoundAlarm=0\nFlashIcon=7\nSysWarningBox=-1\n"
          "[SDKModules]\nModule#1=TEAMCAL.DLL\nModule#3=crvmail.dll\nModule#4=CRVMAIL.DLL\n");
    CMailOptions options;
    LoadMailOptions(options);
    EXPECT_EQ(options.m_nCheckRate, 0);
    EXPECT_EQ(options.m_bSoundAlarm, 0);
    EXPECT_EQ(options.m_bFlashIcon, 1);
    EXPECT_EQ(options.m_bSysWarningBox, 1);
    EXPECT_EQ(options.m_nModuleIndex, 3);
}

TEST_F(MailOptionsTest, SavedOptionsAreReadBackAndOtherSectionsStay) {
    Write(Work() + "/TORVEX.INI", "[Corvan]\nUSERNAME=ann\n");
    CMailOptions options;
    options.m_nCheckRate = 5;
    options.m_bSoundAlarm = 0;
    options.m_bFlashIcon = 1;
    options.m_bSysWarningBox = 1;
    SaveMailOptions(options);
    CMailOptions read;
    LoadMailOptions(read);
    EXPECT_EQ(read.m_nCheckRate, 5);
    EXPECT_EQ(read.m_bSoundAlarm, 0);
    EXPECT_EQ(read.m_bFlashIcon, 1);
    EXPECT_EQ(read.m_bSysWarningBox, 1);
    char user[16] = "";
    GetPrivateProfileString("Corvan", "USERNAME", "", user, sizeof user, (Work() + "/TORVEX.INI").c_str());
    EXPECT_STREQ(user, "ann");
    std::ifstream file(Work() + "/TORVEX.INI");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[Corvan Mail]\nCheckRate=5\nSoundAlarm=0\nFlashIcon=1\nSysWarningBox=1\n"), std::string::npos)
        << text;
}

}  // namespace
