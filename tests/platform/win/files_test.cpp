// Files: OpenFile actions, the _lopen family, handle checks, remove/rename, the current directory
// and temporary files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "file_contents.h"
#include "scratch_directory.h"
#include "win/files.h"
#include "win/paths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(HFILE file) {
    char buffer[256];
    UINT n = _lread(file, buffer, sizeof buffer);
    return n == static_cast<UINT>(HFILE_ERROR) ? "<error>" : std::string(buffer, n);
}

// The system spells names its own way: a drive, '\' and another case.
std::string SystemName(const std::string& posixPath) {
    std::string name = "C:" + posixPath;
    for (char& c : name) {
        if (c == '/') c = '\\';
    }
    return name;
}

struct OpenFileCase {
    const char* name;
    bool exists;
    UINT style;
    enum { Error, Zero, One, OpenHandle, ClosedHandle } result;
    WORD errorCode;
    std::optional<std::string> after;  // the file's bytes afterwards
};

TEST(Files, OpenFileActions) {
    const OpenFileCase cases[] = {
        {"exist", true, OF_EXIST | OF_SHARE_DENY_NONE, OpenFileCase::ClosedHandle, 0, "payload"},
        {"exist, missing", false, OF_EXIST | OF_SHARE_DENY_NONE, OpenFileCase::Error, 2, std::nullopt},
        {"read", true, OF_READ | OF_SHARE_DENY_NONE, OpenFileCase::OpenHandle, 0, "payload"},
        {"read, missing", false, OF_READ, OpenFileCase::Error, 2, std::nullopt},
        {"read write, exclusive", true, OF_READWRITE | OF_SHARE_EXCLUSIVE, OpenFileCase::OpenHandle, 0,
         "payload"},
        {"create replaces", true, OF_CREATE | OF_WRITE, OpenFileCase::OpenHandle, 0, ""},
        {"create makes", false, OF_CREATE | OF_READWRITE, OpenFileCase::OpenHandle, 0, ""},
        {"delete", true, OF_DELETE, OpenFileCase::One, 0, std::nullopt},
        {"delete, missing", false, OF_DELETE, OpenFileCase::Error, 2, std::nullopt},
        {"parse touches nothing", false, OF_PARSE, OpenFileCase::Zero, 0, std::nullopt},
        {"bad access mode", true, 3, OpenFileCase::Error, 12, "payload"},
    };
    for (const OpenFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory dir;
        std::string onDisk = dir / "WGAPPT.FIL";
        if (c.exists) WriteFileBytes(onDisk, "payload");
        std::string expectedPath = c.exists ? onDisk : dir / "wgappt.fil";

        OFSTRUCT info;
        std::memset(&info, 0x55, sizeof info);
        HFILE file = OpenFile(SystemName(dir / "wgappt.fil").c_str(), &info, c.style);
        EXPECT_EQ(info.cBytes, sizeof(OFSTRUCT));
        EXPECT_EQ(info.nErrCode, c.errorCode);
        EXPECT_STREQ(info.szPathName, expectedPath.c_str());
        switch (c.result) {
            case OpenFileCase::Error: EXPECT_EQ(file, HFILE_ERROR); break;
            case OpenFileCase::Zero: EXPECT_EQ(file, 0); break;
            case OpenFileCase::One: EXPECT_EQ(file, 1); break;
            case OpenFileCase::OpenHandle:
                EXPECT_GT(file, 0);
                EXPECT_EQ(_lclose(file), 0);
                break;
            case OpenFileCase::ClosedHandle:
                EXPECT_GT(file, 0);
                EXPECT_EQ(_lclose(file), HFILE_ERROR);
                break;
        }
        EXPECT_EQ(FileBytes(expectedPath), c.after);
    }
}

TEST(Files, OpenFileReportsPathErrorsAndCutsLongPaths) {
    ScratchDirectory dir;
    OFSTRUCT info{};
    EXPECT_EQ(OpenFile((dir / "no-such-dir/x.fil").c_str(), &info, OF_READ), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 3);
    WriteFileBytes(dir / "plain", "");
    EXPECT_EQ(OpenFile((dir / "plain/x.fil").c_str(), &info, OF_READ), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 3);

    std::string longName = dir / std::string(200, 'n');
    EXPECT_EQ(OpenFile(longName.c_str(), &info, OF_PARSE), 0);
    EXPECT_EQ(std::strlen(info.szPathName), sizeof info.szPathName - 1);
    EXPECT_EQ(longName.compare(0, sizeof info.szPathName - 1, info.szPathName), 0);

    // OF_REOPEN opens the path the record already holds.
    WriteFileBytes(dir / "again.fil", "again");
    ASSERT_GT(OpenFile((dir / "again.fil").c_str(), &info, OF_EXIST), 0);
    HFILE file = OpenFile(nullptr, &info, OF_REOPEN | OF_READ);
    EXPECT_EQ(ReadAll(file), "again");
    _lclose(file);
}

TEST(Files, AccessModesAndDirectories) {
    ScratchDirectory dir;
    std::string path = dir / "data.fil";
    WriteFileBytes(path, "abc");

    HFILE reader = _lopen(path.c_str(), OF_READ | OF_SHARE_DENY_NONE);
    EXPECT_EQ(_lwrite(reader, "x", 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(ReadAll(reader), "abc");
    HFILE writer = _lopen(path.c_str(), OF_WRITE);
    EXPECT_EQ(_lread(writer, nullptr, 0), 0u);
    char byte;
    EXPECT_EQ(_lread(writer, &byte, 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_lwrite(writer, "X", 1), 1u);
    _lclose(writer);
    _lclose(reader);
    EXPECT_EQ(FileBytes(path), "Xbc");

    EXPECT_EQ(_lopen(path.c_str(), 3), HFILE_ERROR);
    EXPECT_EQ(_lopen(dir.path().c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lopen((dir / "missing").c_str(), OF_READ), HFILE_ERROR);
}

TEST(Files, StaleAndForeignHandlesAreRejected) {
    ScratchDirectory dir;
    std::string path = dir / "data.fil";
    HFILE file = _lcreat(path.c_str(), ATTR_NORMAL);
    ASSERT_GT(file, 0);
    ASSERT_EQ(_lclose(file), 0);

    char buffer[4];
    for (HFILE bad : {file, 0, HFILE_ERROR, 0x10000, 12345}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(_lread(bad, buffer, 1), static_cast<UINT>(HFILE_ERROR));
        EXPECT_EQ(_lwrite(bad, "x", 1), static_cast<UINT>(HFILE_ERROR));
        EXPECT_EQ(_llseek(bad, 0, FILE_END), HFILE_ERROR);
        EXPECT_EQ(_lclose(bad), HFILE_ERROR);
        EXPECT_FALSE(LockFile(bad, 0, 1));
    }
    HFILE next = _lopen(path.c_str(), OF_READ);
    EXPECT_GT(next, 0);
    EXPECT_NE(next, file);  // a closed number is not handed out again at once
    _lclose(next);
}

TEST(Files, SeekWriteAndTruncate) {
    ScratchDirectory dir;
    std::string path = dir / "data.fil";
    HFILE file = _lcreat(path.c_str(), ATTR_NORMAL);
    ASSERT_EQ(_lwrite(file, "abcdefgh", 8), 8u);

    struct Seek {
        LONG offset;
        int origin;
        LONG result;
    };
    const Seek seeks[] = {
        {2, FILE_BEGIN, 2}, {3, FILE_CURRENT, 5}, {-1, FILE_CURRENT, 4}, {0, FILE_END, 8},
        {-8, FILE_END, 0},  {10, FILE_END, 18},   {-1, FILE_BEGIN, HFILE_ERROR},
        {0, 3, HFILE_ERROR}, {-100, FILE_CURRENT, HFILE_ERROR},
    };
    for (const Seek& s : seeks) {
        SCOPED_TRACE(testing::Message() << s.offset << " from " << s.origin);
        LONG before = _llseek(file, 0, FILE_CURRENT);
        LONG result = _llseek(file, s.offset, s.origin);
        EXPECT_EQ(result, s.result);
        if (result == HFILE_ERROR) {
            EXPECT_EQ(_llseek(file, 0, FILE_CURRENT), before);
        }
    }

    // Writing 0 bytes cuts the file where the position is.
    ASSERT_EQ(_llseek(file, 3, FILE_BEGIN), 3);
    EXPECT_EQ(_lwrite(file, "", 0), 0u);
    EXPECT_EQ(FileBytes(path), "abc");
    EXPECT_EQ(_llseek(file, 0, FILE_END), 3);
    _lclose(file);

    // _lcreat truncates an existing file and leaves its mode; read-only applies to new files.
    WriteFileBytes(path, "old contents");
    file = _lcreat(path.c_str(), ATTR_READONLY);
    EXPECT_EQ(_lwrite(file, "new", 3), 3u);
    _lclose(file);
    EXPECT_EQ(FileBytes(path), "new");
    HFILE created = _lcreat((dir / "ro.fil").c_str(), ATTR_READONLY);
    EXPECT_EQ(_lwrite(created, "r", 1), 1u);
    _lclose(created);
    struct stat st {};
    ASSERT_EQ(stat((dir / "ro.fil").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST(Files, DescriptorsCloseOnExec) {
    ScratchDirectory dir;
    std::string path = dir / "cloexec.fil";
    HFILE file = _lcreat(path.c_str(), ATTR_NORMAL);
    int found = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(entry.path(), error) != path) continue;
        int fd = std::stoi(entry.path().filename().string());
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        ++found;
    }
    EXPECT_EQ(found, 1);
    _lclose(file);
}

TEST(Files, RemoveAndRenameThroughMappedNames) {
    ScratchDirectory dir;
    WriteFileBytes(dir / "WGTMP.FIL", "copy");
    WriteFileBytes(dir / "WGAPPT.FIL", "source");
    ASSERT_TRUE(layer::SetCurrentDirectory(dir.path()));

    // An existing target is not replaced, as the system's run time never did.
    EXPECT_EQ(layer::RenameFile("wgtmp.fil", "wgappt.fil"), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(layer::RemoveFile("wgappt.fil"), 0);
    EXPECT_EQ(layer::RenameFile("wgtmp.fil", "wgappt.fil"), 0);
    EXPECT_EQ(FileBytes(dir / "wgappt.fil"), "copy");
    EXPECT_FALSE(fs::exists(dir / "WGTMP.FIL"));
    EXPECT_EQ(layer::RemoveFile("missing.fil"), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(layer::RenameFile("missing.fil", "other.fil"), -1);

    // ReplaceFile takes the target's place in one step.
    WriteFileBytes(dir / "WGTMP.FIL", "newer");
    EXPECT_EQ(layer::ReplaceFile("wgtmp.fil", "wgappt.fil"), 0);
    EXPECT_EQ(FileBytes(dir / "wgappt.fil"), "newer");
    EXPECT_FALSE(fs::exists(dir / "WGTMP.FIL"));
    EXPECT_EQ(layer::ReplaceFile("missing.fil", "wgappt.fil"), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(FileBytes(dir / "wgappt.fil"), "newer");
}

// Names are matched to the stored ones without regard to case; a path that exists as spelled
// comes back in the same form as one looked up name by name.
TEST(Files, MappedPathsTakeTheStoredSpelling) {
    ScratchDirectory dir;
    fs::create_directories(dir / "Site/Sub");
    WriteFileBytes(dir / "Site/Sub/WGAPPT.FIL", "x");
    const std::string site = dir / "Site";
    const struct {
        std::string given;
        std::string mapped;
    } cases[] = {
        {site + "/Sub/WGAPPT.FIL", site + "/Sub/WGAPPT.FIL"},
        {site + "//Sub///WGAPPT.FIL", site + "/Sub/WGAPPT.FIL"},
        {SystemName(dir / "SITE/sub/wgappt.fil"), site + "/Sub/WGAPPT.FIL"},
        {site + "/Sub/", site + "/Sub/"},
        {site + "/sub/missing.fil", site + "/Sub/missing.fil"},
        {site + "/Sub/../Sub/WGAPPT.FIL", site + "/Sub/../Sub/WGAPPT.FIL"},
    };
    for (const auto& c : cases) EXPECT_EQ(layer::MapPath(c.given.c_str()), c.mapped) << c.given;
    // Spelled as given, without a look at the disk.
    EXPECT_EQ(layer::SpelledPath(SystemName(dir / "SITE//sub/wgappt.fil").c_str()), dir / "SITE/sub/wgappt.fil");
}

TEST(Files, CurrentDirectoryCalls) {
    ScratchDirectory dir;
    fs::create_directory(dir / "Site");
    EXPECT_EQ(_chdir(SystemName(dir / "SITE").c_str()), 0);
    char buffer[512];
    EXPECT_EQ(_getcwd(buffer, sizeof buffer), buffer);
    EXPECT_EQ(std::string(buffer), dir / "Site");
    EXPECT_EQ(layer::CurrentDirectory(), dir / "Site");

    EXPECT_EQ(_getcwd(buffer, static_cast<int>((dir / "Site").size())), nullptr);
    EXPECT_EQ(errno, ERANGE);
    EXPECT_EQ(_chdir("no-such-directory"), -1);
    EXPECT_EQ(layer::CurrentDirectory(), dir / "Site");

    // Relative names now start there.
    HFILE file = _lcreat("inside.fil", ATTR_NORMAL);
    _lclose(file);
    EXPECT_TRUE(fs::exists(dir / "Site/inside.fil"));
}

// Temporary files under a TMPDIR of the test's own.
class TempFiles : public testing::Test {
protected:
    void SetUp() override {
        const char* old = getenv("TMPDIR");
        if (old != nullptr) savedTmpdir_ = old;
        setenv("TMPDIR", dir_.path().c_str(), 1);
        privateDir_ = dir_ / ("corvan-" + std::to_string(geteuid()));
    }
    void TearDown() override {
        if (savedTmpdir_) setenv("TMPDIR", savedTmpdir_->c_str(), 1);
        else unsetenv("TMPDIR");
    }

    ScratchDirectory dir_;
    std::string privateDir_;
    std::optional<std::string> savedTmpdir_;
};

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::string ExpectedName(const std::string& dir, const char* prefix, UINT number) {
    char name[32];
    std::snprintf(name, sizeof name, "/~%s%04X.TMP", prefix, number);
    return dir + name;
}

TEST_F(TempFiles, MakesPrivateFilesWithUniqueNames) {
    char first[kTempFileNameSize];
    char second[kTempFileNameSize];
    UINT a = GetTempFileName(0, "WGXYZ", 0, first);
    UINT b = GetTempFileName(0, "WGXYZ", 0, second);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(std::string(first), ExpectedName(privateDir_, "WGX", a));
    EXPECT_EQ(std::string(second), ExpectedName(privateDir_, "WGX", b));
    EXPECT_EQ(ModeOf(privateDir_), 0700u);
    EXPECT_EQ(ModeOf(first), 0600u);
    EXPECT_EQ(FileBytes(first), "");

    char empty[kTempFileNameSize];
    UINT c = GetTempFileName(0, "", 0, empty);
    EXPECT_EQ(std::string(empty), ExpectedName(privateDir_, "", c));
    EXPECT_EQ(ModeOf(empty), 0600u);
}

TEST_F(TempFiles, AGivenNumberOnlyBuildsTheName) {
    char name[kTempFileNameSize];
    EXPECT_EQ(GetTempFileName(TF_FORCEDRIVE | 'C', "att", 0x1A2B, name), 0x1A2Bu);
    EXPECT_EQ(std::string(name), ExpectedName(privateDir_, "att", 0x1A2B));
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(ModeOf(privateDir_), 0700u);  // the directory is there for the caller to create in
}

TEST_F(TempFiles, UntrustedDirectoryOrBadNamesAreRefused) {
    char name[kTempFileNameSize] = "junk";
    EXPECT_EQ(GetTempFileName(0, "a/b", 0, name), 0u);
    EXPECT_STREQ(name, "");

    fs::create_directory(privateDir_);
    ASSERT_EQ(chmod(privateDir_.c_str(), 0755), 0);
    EXPECT_EQ(GetTempFileName(0, "WG", 0, name), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(privateDir_), {}), 0);

    if (geteuid() == 0) {
        ASSERT_EQ(chmod(privateDir_.c_str(), 0700), 0);
        ASSERT_EQ(chown(privateDir_.c_str(), 4242, 4242), 0);
        EXPECT_EQ(GetTempFileName(0, "WG", 0, name), 0u);
    }

    // A link in the directory's place is refused even when it points at a good directory.
    fs::remove(privateDir_);
    std::string elsewhere = dir_ / "elsewhere";
    fs::create_directory(elsewhere);
    ASSERT_EQ(chmod(elsewhere.c_str(), 0700), 0);
    fs::create_directory_symlink(elsewhere, privateDir_);
    EXPECT_EQ(GetTempFileName(0, "WG", 0, name), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 0);
}

TEST_F(TempFiles, APathThatDoesNotFitIsRefused) {
    std::string deep = dir_ / std::string(kTempFileNameSize - dir_.path().size(), 'd');
    setenv("TMPDIR", deep.c_str(), 1);
    char name[kTempFileNameSize];
    EXPECT_EQ(GetTempFileName(0, "WG", 0, name), 0u);
    EXPECT_FALSE(fs::exists(deep));
}

}  // namespace
