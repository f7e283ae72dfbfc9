#include <gtest/gtest.h>

#include "groupsched/data/workgroup.h"
#include "site_directory.h"

namespace {

using testsupport::SiteDirectory;

class SiteStatus : public testing::TestWithParam<bool> {
protected:
    // The site path as the caller gives it: with its trailing separator or without.
    std::string Path() const {
        std::string path = site_.Site();
        if (!GetParam()) path.pop_back();
        return path;
    }
    std::string StoredPassword() const {
        char value[256];
        GetPrivateProfileString("WORKGROUP", "PASSWORD", "<none>", value, sizeof value,
                                site_.SiteFile("WGSTATUS.FIL").c_str());
        return value;
    }

    SiteDirectory site_;
};

INSTANTIATE_TEST_SUITE_P(TrailingSeparator, SiteStatus, testing::Bool(),
                         [](const auto& info) { return info.param ? "With" : "Without"; });

TEST_P(SiteStatus, StatusFileMarksTheSite) {
    EXPECT_FALSE(WORKGROUPEXISTS(Path().c_str()));
    EXPECT_FALSE(WORKGROUPEXISTS(""));
    EXPECT_FALSE(WORKGROUPEXISTS(nullptr));
    std::ofstream(site_.SiteFile("WGSTATUS.FIL")) << "[WORKGROUP]\n";
    EXPECT_TRUE(WORKGROUPEXISTS(Path().c_str()));
    // A site without a PASSWORD value: no administrator password.
    char reserved[16] = "x";
    char password[16] = "x";
    EXPECT_FALSE(GETWORKGROUPINFO(Path().c_str(), reserved, password));
    EXPECT_STREQ(reserved, "");
    EXPECT_STREQ(password, "");
    EXPECT_TRUE(VERIFYWORKGROUPPASSWORD(Path().c_str(), "anything"));
}

TEST_P(SiteStatus, PasswordIsStoredHashedAndVerifiedIgnoringCase) {
    const char* password = "Fifteen-Chars15";  // the longest the dialogs allow
    ASSERT_TRUE(SAVEWORKGROUPPASSWORD(password, Path().c_str()));
    EXPECT_TRUE(WORKGROUPEXISTS(Path().c_str()));  // saving made the file
    std::string stored = StoredPassword();
    EXPECT_TRUE(stored.starts_with("$pbkdf2$")) << stored;
    EXPECT_EQ(site_.Bytes("WGSTATUS.FIL").find("Fifteen"), std::string::npos);
    char password16[16] = "x";
    EXPECT_TRUE(GETWORKGROUPINFO(Path().c_str(), nullptr, password16));
    EXPECT_STREQ(password16, "");  // never handed back
    struct Case {
        const char* given;
        BOOL verifies;
    } cases[] = {{"Fifteen-Chars15", TRUE}, {"FIFTEEN-CHARS15", TRUE}, {"fifteen-chars15", TRUE},
                 {"Fifteen-Chars1", FALSE}, {"", FALSE}, {nullptr, FALSE}};
    for (const Case& c : cases) {
        EXPECT_EQ(VERIFYWORKGROUPPASSWORD(Path().c_str(), c.given), c.verifies) << (c.given ? c.given : "null");
    }
    EXPECT_EQ(StoredPassword(), stored);  // checking rewrites nothing
    // An empty password means none.
    ASSERT_TRUE(SAVEWORKGROUPPASSWORD("", Path().c_str()));
    EXPECT_EQ(StoredPassword(), "");
    EXPECT_FALSE(GETWORKGROUPINFO(Path().c_str(), nullptr, nullptr));
}

TEST_P(SiteStatus, LegacyPlainPasswordIsAcceptedAndRewrittenAsHash) {
    std::ofstream(site_.SiteFile("WGSTATUS.FIL")) << "[WORKGROUP]\nPASSWORD=Admin\nPURGE DATE=01/02/95\n";
    EXPECT_TRUE(GETWORKGROUPINFO(Path().c_str(), nullptr, nullptr));
    EXPECT_FALSE(VERIFYWORKGROUPPASSWORD(Path().c_str(), "Admi"));
    EXPECT_EQ(StoredPassword(), "Admin");  // a wrong password changes nothing
    EXPECT_TRUE(VERIFYWORKGROUPPASSWORD(Path().c_str(), "ADMIN"));
    std::string stored = StoredPassword();
    EXPECT_TRUE(stored.starts_with("$pbkdf2$")) << stored;
    EXPECT_TRUE(VERIFYWORKGROUPPASSWORD(Path().c_str(), "admin"));
    EXPECT_FALSE(VERIFYWORKGROUPPASSWORD(Path().c_str(), "Admin2"));
    char date[32];
    EXPECT_EQ(GETWORKGROUPPURGEDATE(Path().c_str(), date, sizeof date), 8);
    EXPECT_STREQ(date, "01/02/95");  // the rest of the file is kept
}

TEST_P(SiteStatus, PurgeDateIsWrittenAndReadBack) {
    char date[32] = "x";
    EXPECT_EQ(GETWORKGROUPPURGEDATE(Path().c_str(), date, sizeof date), 0);
    EXPECT_STREQ(date, "");
    ASSERT_TRUE(SAVEWORKGROUPPURGEDATE(Path().c_str(), "12/31/1999"));
    EXPECT_EQ(GETWORKGROUPPURGEDATE(Path().c_str(), date, sizeof date), 10);
    EXPECT_STREQ(date, "12/31/1999");
    EXPECT_EQ(GETWORKGROUPPURGEDATE(Path().c_str(), date, 5), 4);  // cut to the buffer
    EXPECT_STREQ(date, "12/3");
}

TEST(SiteStatusWithoutPath, EverythingFailsQuietly) {
    char buffer[16] = "x";
    for (const char* path : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_FALSE(SAVEWORKGROUPPASSWORD("pw", path));
        EXPECT_FALSE(GETWORKGROUPINFO(path, nullptr, buffer));
        EXPECT_FALSE(VERIFYWORKGROUPPASSWORD(path, "pw"));
        EXPECT_EQ(GETWORKGROUPPURGEDATE(path, buffer, sizeof buffer), 0);
        EXPECT_FALSE(SAVEWORKGROUPPURGEDATE(path, "1/1/95"));
    }
}

}  // namespace
