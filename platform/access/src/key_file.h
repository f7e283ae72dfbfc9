// A key file: the B+tree of (key, record number) entries, and this handle's cursor. Each change
// is an operation of its own, or one step of an operation the caller runs (the ...In forms).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "file_pages.h"
#include "header_view.h"
#include "key_tree.h"
#include "operation.h"
#include "posix_file.h"
#include "win/types.h"

namespace engine {

class KeyFile {
public:
    // Creates an empty key file, or opens it when it exists; null on failure.
    static std::unique_ptr<KeyFile> Create(const std::string& path, std::uint16_t keyLength, std::uint16_t keyFlag);
    // Opens a key file with the engine's header and this key length.
    static std::unique_ptr<KeyFile> Open(const std::string& path, std::uint16_t keyLength);
    // The pages kept by a handle that changed nothing go to the process's shelf for the file's next
    // open.
    ~KeyFile();

    int FindAtOrAfter(LONG* number, char* keyBuffer);
    int Find(LONG* number, const char* key);
    int Next(LONG* number, char* keyBuffer);
    int Add(LONG number, const char* key);
    int Delete(LONG number, const char* key);
    // Steps of a record's operation; they also note the record's data file (its name) in the
    // key file. An entry already there (Add) or already gone (Delete) counts as done when asked.
    int AddIn(Operation& op, LONG number, const char* key, const std::string& dataFile, bool presentIsDone);
    int DeleteIn(Operation& op, LONG number, const char* key, const std::string& dataFile, bool absentIsDone);

    const std::string& path() const { return path_; }
    // True when reads may answer from kept pages without the lock (see header_view.h), from the
    // handle's second read on.
    bool ReadsCached() const { return mapWanted_ || view_.IsMapped(); }

private:
    // The last entry found or returned, and the change counter of the file when it was.
    struct Cursor {
        bool valid = false;
        Position at;
        std::uint64_t changeCounter = 0;
    };

    KeyFile(PosixFile file, std::string path, std::uint16_t keyLength)
        : file_(std::move(file)), path_(std::move(path)), keyLength_(keyLength), pages_(file_) {}

    // A damage result marks the handle damaged and is told to the damage hook.
    int Checked(int result);

    // Counts a read or a change of the handle and maps the header, when reads are to be cached,
    // at its second read or third change: a handle opened for one read, or for an add with its
    // delete, maps nothing.
    void CountUse(bool change);
    // Under the file's lock in the operation: true when the file is as this handle last read or
    // wrote it (no operation has begun in the directory since the handle's own last one, or the
    // header, mapped or read, shows so), so that its size is known without asking.
    bool KnowsFile(const Operation& op);
    // What a header read found: its bytes, the file's size, and the file's identity and change
    // time when the size was asked of the system and the file system keeps birth times.
    struct HeaderRead {
        KeyFileHeader raw{};
        off_t size = -1;
        std::optional<FileIdentity> identity;
        ChangeTime changed;
    };
    // Reads the header and checks it against the file's size (fileSize, or else the size known
    // with the header last read when it is unchanged, or else the system's): header is bounded by
    // the size.
    int ReadSoundHeader(KeyFileHeader* header, off_t fileSize, HeaderRead* read) const;
    // Reads and checks the header under the call's lock and brings the page source up to date.
    // fileSize: the file's size when the caller knows it.
    int ReadHeader(KeyFileHeader* header, off_t fileSize = -1);
    // Runs a search; on success the cursor moves to the entry found.
    template <class Search>
    int Locate(LONG* number, char* keyBuffer, Search search);
    // The search's answer from kept pages alone under the counter; nullopt when they cannot give it.
    template <class Search>
    std::optional<int> FromKept(std::uint64_t counter, Search& search, LONG* number, char* keyBuffer);
    // The search under a shared lock (keptTried: kept pages under the mapped counter could not
    // answer it). cutOff is set, and nothing read, when an operation a dead writer left in the
    // file must be rolled back first.
    template <class Search>
    int LocateLocked(LONG* number, char* keyBuffer, Search& search, bool keptTried, bool* cutOff);
    // Puts the cursor on the entry found and writes it out.
    int Found(const Position& found, std::uint64_t counter, LONG* number, char* keyBuffer);
    // Runs a change as a step of the operation and ends it by writing the header.
    template <class Change>
    int ModifyIn(Operation& op, const std::string& dataFile, Change change);
    int NoteIndexedFile(Operation& op, const std::string& dataFile);

    PosixFile file_;
    std::string path_;
    std::uint16_t keyLength_;
    FilePages pages_;
    // The tree as the header last read or written described it, under the kept pages' counter.
    TreeShape shape_;
    // The header's bytes as last read, for the journal.
    KeyFileHeader storedHeader_{};
    HeaderView view_;
    // The file as it was opened, when it can be told from a file made again in its place, and its
    // change time then.
    std::optional<FileIdentity> born_;
    ChangeTime openedAt_;
    // The file's identity once an operation has entered it, and its size under knownCounter_.
    std::optional<std::pair<dev_t, ino_t>> identity_;
    off_t knownSize_ = -1;
    std::uint64_t knownCounter_ = 0;
    // The number of the last operation in which this handle changed the file (0: none).
    std::uint64_t lastOperation_ = 0;
    // Reads are to be cached and the header is not mapped yet.
    bool mapWanted_ = false;
    unsigned reads_ = 0;
    unsigned changes_ = 0;
    Cursor cursor_;
    // The data file name last read from or written to the file.
    std::string indexedFile_;
    // Set once a call found the file damaged: no change is made through the handle after that.
    bool damaged_ = false;
};

}  // namespace engine
