#include "secrets/protected_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;

class ProtectedText : public testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::MakeScratchDirectory("secrets-test");
        keyPath_ = (dir_ / "user.key").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    std::string keyPath_;
};

TEST_F(ProtectedText, RoundTripMakesAPrivateKeyFile) {
    auto stored = secrets::ProtectText("mail pass", keyPath_);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->starts_with("$prot$1$"));
    EXPECT_TRUE(secrets::IsProtectedText(*stored));
    EXPECT_EQ(stored->find("mail pass"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(keyPath_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    EXPECT_EQ(secrets::UnprotectText(*stored, keyPath_), "mail pass");
    // The same text twice gives two forms (fresh nonce), both opening.
    auto again = secrets::ProtectText("mail pass", keyPath_);
    ASSERT_TRUE(again);
    EXPECT_NE(*stored, *again);
    EXPECT_EQ(secrets::UnprotectText(*again, keyPath_), "mail pass");
    EXPECT_EQ(secrets::UnprotectText(*secrets::ProtectText("", keyPath_), keyPath_), "");
}

TEST_F(ProtectedText, OpensOnlyWithItsKeyAndContext) {
    auto stored = secrets::ProtectText("view", keyPath_, "CODE1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(secrets::UnprotectText(*stored, keyPath_, "CODE1"), "view");
    EXPECT_FALSE(secrets::UnprotectText(*stored, keyPath_, "CODE3"));
    EXPECT_FALSE(secrets::UnprotectText(*stored, (dir_ / "other.key").string(), "CODE1"));
    std::string tampered = *stored;
    char& last = tampered[tampered.size() - 1];
    last = last == '0' ? '1' : '0';
    EXPECT_FALSE(secrets::UnprotectText(tampered, keyPath_, "CODE1"));
    EXPECT_FALSE(secrets::UnprotectText(stored->substr(0, 20), keyPath_, "CODE1"));
    EXPECT_FALSE(secrets::UnprotectText("view", keyPath_, "CODE1"));  // legacy: no prefix
    EXPECT_FALSE(secrets::IsProtectedText("view"));
}

TEST_F(ProtectedText, RefusesAKeyFileOthersMayRead) {
    ASSERT_TRUE(secrets::EnsureKeyFile(keyPath_).ok);
    auto stored = secrets::ProtectText("x", keyPath_);
    ASSERT_TRUE(stored);
    ASSERT_EQ(::chmod(keyPath_.c_str(), 0640), 0);
    secrets::KeyFileResult result = secrets::EnsureKeyFile(keyPath_);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("0600"), std::string::npos) << result.error;
    EXPECT_FALSE(secrets::UnprotectText(*stored, keyPath_));
    EXPECT_FALSE(secrets::ProtectText("x", keyPath_));
    ASSERT_EQ(::chmod(keyPath_.c_str(), 0600), 0);
    EXPECT_EQ(secrets::UnprotectText(*stored, keyPath_), "x");
}

TEST_F(ProtectedText, RefusesKeyFilesOfTheWrongKind) {
    {
        std::ofstream shortKey(keyPath_, std::ios::binary);
        shortKey << "short";
    }
    ASSERT_EQ(::chmod(keyPath_.c_str(), 0600), 0);
    EXPECT_FALSE(secrets::EnsureKeyFile(keyPath_).ok);
    EXPECT_EQ(FileBytes(keyPath_), "short");  // never replaced
    std::string link = (dir_ / "link.key").string();
    ASSERT_EQ(::symlink(keyPath_.c_str(), link.c_str()), 0);
    EXPECT_FALSE(secrets::EnsureKeyFile(link).ok);
    EXPECT_FALSE(secrets::EnsureKeyFile("").ok);
    EXPECT_FALSE(secrets::EnsureKeyFile((dir_ / "missing" / "k").string()).ok);
}

TEST_F(ProtectedText, ProcessesMakingTheKeyAtOnceAgreeOnOne) {
    constexpr int kProcesses = 4;
    pid_t children[kProcesses];
    for (pid_t& child : children) {
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto stored = secrets::ProtectText("shared", keyPath_);
            _exit(stored && secrets::UnprotectText(*stored, keyPath_) == "shared" ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string key = FileBytes(keyPath_);
    EXPECT_EQ(key.size(), 32u);
    auto stored = secrets::ProtectText("after", keyPath_);
    ASSERT_TRUE(stored);
    EXPECT_EQ(FileBytes(keyPath_), key);
    // Only the key file is left: the private names were removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
