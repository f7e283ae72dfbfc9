// email.ini: where it lies, the log-in data of each service, protected passwords.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "email_fixture.h"
#include "mailsvc/login_params.h"

namespace {

using EmailIni = EmailTest;

struct LoginParams {
    std::string name;
    std::string password;
    SHORT startup = -7;
};

LoginParams Read(SHORT id, SHORT nameSize = 64, SHORT passwordSize = 64) {
    std::string name(static_cast<std::size_t>(nameSize), 'X');
    std::string password(static_cast<std::size_t>(passwordSize), 'X');
    LoginParams params;
    GETLOGINPARAMS(id, name.data(), nameSize, password.data(), passwordSize, &params.startup);
    params.name = name.c_str();
    params.password = password.c_str();
    return params;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

TEST_F(EmailIni, LiesInTheDirectoryTheHostGivesForTheModule) {
    EXPECT_EQ(iniPath(), scratch().path() + "/email.ini") << "the user's own directory, not the library's";
}

TEST_F(EmailIni, RoundTripKeepsNamePasswordAndStartupWithThePasswordProtected) {
    SETLOGINPARAMS(kVimServiceId, "Anna Adams", "s3cret pass", 1);
    SETLOGINPARAMS(kMapiServiceId, "ben", "", 0);
    LoginParams vim = Read(kVimServiceId);
    EXPECT_EQ(vim.name, "Anna Adams");
    EXPECT_EQ(vim.password, "s3cret pass");
    EXPECT_EQ(vim.startup, 1);
    LoginParams mapi = Read(kMapiServiceId);
    EXPECT_EQ(mapi.name, "ben");
    EXPECT_EQ(mapi.password, "");
    EXPECT_EQ(mapi.startup, 0);

    EXPECT_EQ(IniValue(iniPath(), "Login", "Name#1"), "Anna Adams");
    EXPECT_EQ(IniValue(iniPath(), "Login", "Startup#1"), "1");
    EXPECT_EQ(IniValue(iniPath(), "Login", "Startup#0"), "0");
    EXPECT_TRUE(IniValue(iniPath(), "Login", "Password#1").starts_with("$prot$1$"));
    EXPECT_EQ(IniText().find("s3cret"), std::string::npos);
    EXPECT_EQ(ModeOf(iniPath()), 0600u);
    EXPECT_EQ(ModeOf(keyFilePath()), 0600u);
}

TEST_F(EmailIni, MissingKeysGiveTheDefaults) {
    LoginParams params = Read(kMapiServiceId);
    EXPECT_EQ(params.name, "");
    EXPECT_EQ(params.password, "");
    EXPECT_EQ(params.startup, 0);
    std::filesystem::remove(iniPath());
    params = Read(kVimServiceId);
    EXPECT_EQ(params.name, "");
    EXPECT_EQ(params.startup, 0);
}

TEST_F(EmailIni, TextsAreCutToTheirBuffers) {
    SETLOGINPARAMS(kMapiServiceId, "abcdefghijklmnopqrst", "0123456789", 1);
    LoginParams params = Read(kMapiServiceId, 10, 5);
    EXPECT_EQ(params.name, "abcdefghi");
    EXPECT_EQ(params.password, "0123");
}

TEST_F(EmailIni, ANameWithALineBreakIsRefusedAndNothingChanges) {
    SETLOGINPARAMS(kMapiServiceId, "anna", "first", 1);
    const std::string before = IniText();
    for (const char* name : {"anna\r\nStartup#0=0", "anna\nx", "anna\r"}) {
        EXPECT_EQ(SaveLoginParams(kMapiServiceId, name, "second", 0), LoginParamsSave::refusedText) << name;
    }
    EXPECT_EQ(IniText(), before);
    EXPECT_EQ(Read(kMapiServiceId).password, "first");
}

TEST_F(EmailIni, APlainPasswordOfAnOlderFileIsReadAndProtectedAtTheNextSave) {
    ASSERT_TRUE(WritePrivateProfileString("Login", "Password#0", "old-plain", iniPath().c_str()));
    EXPECT_EQ(Read(kMapiServiceId).password, "old-plain");
    LoginParams params = Read(kMapiServiceId);
    SETLOGINPARAMS(kMapiServiceId, params.name.c_str(), params.password.c_str(), params.startup);
    EXPECT_TRUE(IniValue(iniPath(), "Login", "Password#0").starts_with("$prot$1$"));
    EXPECT_EQ(Read(kMapiServiceId).password, "old-plain");
}

TEST_F(EmailIni, AProtectedValueCopiedUnderAnotherServiceDoesNotOpen) {
    SETLOGINPARAMS(kMapiServiceId, "anna", "hers", 1);
    const std::string stored = IniValue(iniPath(), "Login", "Password#0");
    ASSERT_TRUE(WritePrivateProfileString("Login", "Password#1", stored.c_str(), iniPath().c_str()));
    EXPECT_EQ(Read(kVimServiceId).password, "");
    EXPECT_EQ(Read(kMapiServiceId).password, "hers");
}

TEST_F(EmailIni, AKeyFileOthersCanReadRefusesTheSaveAndKeepsTheOldValues) {
    SETLOGINPARAMS(kMapiServiceId, "anna", "first", 1);
    const std::string before = IniText();
    ASSERT_EQ(chmod(keyFilePath().c_str(), 0644), 0);
    EXPECT_EQ(SaveLoginParams(kMapiServiceId, "ben", "second", 0), LoginParamsSave::passwordNotProtected);
    EXPECT_EQ(IniText(), before);
    // Saving without a password needs no key.
    EXPECT_EQ(SaveLoginParams(kMapiServiceId, "ben", "", 0), LoginParamsSave::saved);
}

TEST_F(EmailIni, AFileOthersCouldReadIsMadePrivateWhenWritten) {
    ASSERT_EQ(chmod(iniPath().c_str(), 0644), 0);
    SETLOGINPARAMS(kMapiServiceId, "anna", "hers", 1);
    EXPECT_EQ(ModeOf(iniPath()), 0600u);
}

TEST_F(EmailIni, WithoutTheKeyFileSettingTheKeyLiesBesideTheFile) {
    std::filesystem::remove(iniPath());
    SETLOGINPARAMS(kMapiServiceId, "anna", "hers", 1);
    const std::string besideKey = iniPath().substr(0, iniPath().size() - 9) + "email.key";
    EXPECT_EQ(ModeOf(besideKey), 0600u);
    EXPECT_EQ(Read(kMapiServiceId).password, "hers");
    std::filesystem::remove(besideKey);
}

}  // namespace
