// A post office of its own for each test, email.ini and its key file made afresh, and helpers to
// set up the users' log-in data.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fake_service.h"
#include "mail/post_office.h"
#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "host/kvhost.h"
#include "mailsvc/email_ini.h"
#include "mailsvc/password_protection.h"
#include "scratch_directory.h"
#include "win/scripted_user.h"
#include "win/windows.h"

struct MailUser {
    const char* mailbox;
    const char* displayName;
    const char* password;
};
inline constexpr MailUser kAnna{"anna", "Anna Adams", "anna-Pass1"};
inline constexpr MailUser kBen{"ben", "Ben Brooks", "ben-Pass2"};

class EmailTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(scratch_ / "tmp");
        setenv("CORVAN_MAPI_POSTOFFICE", (scratch_ / "po").c_str(), 1);
        setenv("CORVAN_MAPI_TRACE", tracePath().c_str(), 1);
        setenv("TMPDIR", (scratch_ / "tmp").c_str(), 1);
        for (const MailUser& user : {kAnna, kBen}) {
            ASSERT_EQ(office_.AddUser(user.mailbox, user.displayName, user.password), mail::Status::ok);
        }
        // email.ini and its key file live in the test's own user directory.
        kvhost_set_user_directory(scratch_.path().c_str());
        ini_ = EmailIniPath();
        std::filesystem::remove(ini_);
        // The key file lives in the test's scratch directory.
        ASSERT_TRUE(WritePrivateProfileString(kSecuritySection, kKeyFileKey, keyFilePath().c_str(), ini_.c_str()));
    }
    void TearDown() override {
        layer::Reset();
        std::filesystem::remove(ini_);
        unsetenv("CORVAN_MAPI_POSTOFFICE");
        unsetenv("CORVAN_MAPI_TRACE");
        unsetenv("TMPDIR");
    }

    const std::string& iniPath() const { return ini_; }
    std::string tracePath() const { return scratch_ / "trace.txt"; }
    std::string keyFilePath() const { return scratch_ / "email.key"; }
    const ScratchDirectory& scratch() const { return scratch_; }
    mail::PostOffice& office() { return office_; }
    // Services of the tests' own, alive until the layer's reset in TearDown has unloaded them.
    FakeService& fake() { return fake_; }
    FakeService& farFake() { return far_fake_; }

    // The lines of the post office's trace that begin with the text.
    int TraceLines(const std::string& start) const {
        std::ifstream trace(tracePath());
        int count = 0;
        for (std::string line; std::getline(trace, line);) count += line.starts_with(start) ? 1 : 0;
        return count;
    }
    std::string IniText() const { return TextOf(ini_); }
    std::string TraceText() const { return TextOf(tracePath()); }
    static std::string TextOf(const std::string& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::string IniValue(const std::string& path, const char* section, const std::string& key) {
        char value[4096] = {};
        GetPrivateProfileString(section, key.c_str(), "", value, sizeof value, path.c_str());
        return value;
    }

private:
    ScratchDirectory scratch_;
    mail::PostOffice office_{scratch_ / "po"};
    std::string ini_;
    FakeService fake_;
    FakeService far_fake_{{}, 2};
};
