// Staged files of the post office: a message copy (or the users file) is written whole under a
// fresh name in tmp/ and then renamed into place. The writer holds an open-file-description lock
// on its staged file for as long as the file is his, so a staged file that nobody holds was left
// by a writer that was killed, and can be removed.
#pragma once

#include <string>
#include <string_view>

namespace mail {

class StagedFile {
public:
    // Writes data to a new file "msg-XXXXXX" (mode 0600) in dir, synced and locked; ok() tells
    // whether that worked.
    StagedFile(const std::string& dir, std::string_view data);
    // Removes the file unless it was moved into place, and lets go of it.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Writes bytes over the file's own at offset (an id taken after staging), synced.
    bool Overwrite(std::size_t offset, std::string_view bytes);
    // Renames the file to target; with replace false a file already there is kept and the move
    // fails. True when it was moved.
    bool MoveTo(const std::string& target, bool replace);

private:
    int fd_ = -1;
    std::string path_;
    bool moved_ = false;
};

// Removes the staged files in dir that no writer holds: those that killed writers left behind.
void RemoveLeftoverStagedFiles(const std::string& dir);

}  // namespace mail
