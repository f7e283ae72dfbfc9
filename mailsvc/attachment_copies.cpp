// Deleting attachment copies, only where the mail library puts them: the user's private
// temporary directory, so that a record whose path names were changed deletes nothing else.
#include "mailsvc/attachment_copies.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "win/files.h"

namespace {

// The layer's private temporary directory with a trailing separator; empty when there is none.
std::string PrivateTemporaryDirectory() {
    char name[kTempFileNameSize] = {};
    // A nonzero number only builds the name; no file is made.
    if (GetTempFileName(0, "eml", 1, name) == 0) return "";
    std::string path = name;
    path.erase(path.find_last_of('/'));
    char real[PATH_MAX];
    if (realpath(path.c_str(), real) == nullptr) return "";
    return std::string(real) + "/";
}

bool IsPrivateTemporaryFile(const char* path, const std::string& directory) {
    struct stat info {};
    if (directory.empty() || lstat(path, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::string parent = path;
    parent.erase(parent.find_last_of('/') + 1);
    char real[PATH_MAX];
    if (realpath(parent.c_str(), real) == nullptr) return false;
    return (std::string(real) + "/").starts_with(directory);
}

}  // namespace

void DeleteAttachmentCopies(const MapiMessage& message) {
    if (message.nFileCount == 0 || message.lpFiles == nullptr) return;
    const std::string directory = PrivateTemporaryDirectory();
    for (ULONG i = 0; i < message.nFileCount; ++i) {
        const char* path = message.lpFiles[i].lpszPathName;
        if (path == nullptr || !IsPrivateTemporaryFile(path, directory)) continue;
        OFSTRUCT info;
        OpenFile(path, &info, OF_DELETE);
    }
}
