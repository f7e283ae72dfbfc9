// Key file operations: changes under an operation, searches under a shared lock of their own.
#include "key_file.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "damage_notice.h"
#include "file_lock.h"
#include "host/access.h"
#include "page_shelf.h"

namespace engine {
namespace {

// Pages read at once on a miss of a cached handle (128 KiB).
constexpr std::uint32_t kReadAheadPages = 32;
// Reads of a handle before it reads in runs: a handle opened for a walk reads single pages.
constexpr unsigned kReadAheadAfter = 64;

bool ValidKeyLength(std::uint16_t keyLength) { return keyLength >= 1 && keyLength <= kMaxKeyLength; }

}  // namespace

std::unique_ptr<KeyFile> KeyFile::Create(const std::string& path, std::uint16_t keyLength, std::uint16_t keyFlag) {
    if (path.empty() || !ValidKeyLength(keyLength)) return nullptr;
    // The header page and an empty root leaf.
    std::vector<std::uint8_t> image(2 * kPageSize, 0);
    KeyFileHeader header{};
    std::memcpy(header.magic, kKeyFileMagic, sizeof header.magic);
    header.version = kKeyFileVersion;
    header.pageSize = kPageSize;
    header.keyLength = keyLength;
    header.keyFlag = keyFlag;
    header.root = 1;
    header.height = 1;
    header.pageCount = 2;
    std::memcpy(image.data(), &header, sizeof header);
    PageBytes root;
    Node(root, keyLength).Init(1, NodeType::Leaf, 0);
    std::memcpy(image.data() + kPageSize, root.data(), kPageSize);
    if (CreateWithContents(path, image.data(), image.size()) == CreateOutcome::Failed) return nullptr;
    return Open(path, keyLength);
}

std::unique_ptr<KeyFile> KeyFile::Open(const std::string& path, std::uint16_t keyLength) {
    if (path.empty() || !ValidKeyLength(keyLength) || !RecoverDirectoryOf(path)) return nullptr;
    PosixFile file = PosixFile::OpenExisting(path);
    if (!file.IsOpen()) return nullptr;
    std::unique_ptr<KeyFile> keyFile(new KeyFile(std::move(file), path, keyLength));
    keyFile->mapWanted_ = ReadModeFor(keyFile->file_.fd(), DirectoryOf(path)) == ReadMode::Cached;
    // A header that reads sound without the lock opens the file: each call reads it again under
    // its own. Only one that does not is read again under the lock, where no writer is halfway
    // through it, to tell damage from a change under way.
    KeyFileHeader header;
    HeaderRead read;
    if (keyFile->ReadSoundHeader(&header, -1, &read) == ACCESS_OK) {
        // The first call under its lock takes the size read here, and the pages a handle closed
        // left, if the header is unchanged.
        keyFile->storedHeader_ = read.raw;
        keyFile->knownSize_ = read.size;
        keyFile->born_ = read.identity;
        keyFile->openedAt_ = read.changed;
        if (read.identity) {
            keyFile->pages_.Receive(PageShelf::OfProcess().Take(*read.identity, read.changed, header.changeCounter));
        }
        return keyFile;
    }
    FileLock lock(keyFile->file_.fd(), LockMode::Shared);
    if (!lock.held() || keyFile->Checked(keyFile->ReadHeader(&header)) != ACCESS_OK) return nullptr;
    return keyFile;
}

KeyFile::~KeyFile() {
    if (born_ && changes_ == 0 && !damaged_) PageShelf::OfProcess().Put(*born_, openedAt_, pages_.Release());
}

int KeyFile::Checked(int result) {
    if (result == ACCESS_DAMAGED) {
        damaged_ = true;
        NoticeDamage(path_);
    }
    return result;
}

int KeyFile::ReadSoundHeader(KeyFileHeader* header, off_t fileSize, HeaderRead* read) const {
    // The header before the size: a file grows before its header counts the new pages, so a size
    // asked afterwards covers them. A header as this handle last read it has the size read with it.
    const bool wasRead = file_.ReadAt(header, sizeof *header, 0);
    if (fileSize < 0 && wasRead && knownSize_ >= 0 && std::memcmp(header, &storedHeader_, sizeof *header) == 0) {
        fileSize = knownSize_;
    }
    if (fileSize < 0) {
        std::optional<FileFacts> facts = file_.Facts();
        if (!facts) return ACCESS_IO_ERROR;
        fileSize = facts->size;
        read->identity = facts->identity;
        read->changed = facts->changed;
    }
    if (fileSize < static_cast<off_t>(sizeof *header)) return ACCESS_DAMAGED;
    if (!wasRead) return ACCESS_IO_ERROR;
    read->raw = *header;
    read->size = fileSize;
    BoundByFile(*header, static_cast<std::uint64_t>(fileSize));
    return HeaderIsSound(*header) && header->keyLength == keyLength_ ? ACCESS_OK : ACCESS_DAMAGED;
}

int KeyFile::ReadHeader(KeyFileHeader* header, off_t fileSize) {
    HeaderRead read;
    const int r = ReadSoundHeader(header, fileSize, &read);
    knownSize_ = -1;
    if (r != ACCESS_OK) return r;
    storedHeader_ = read.raw;
    knownSize_ = read.size;
    knownCounter_ = header->changeCounter;
    pages_.Sync(header->changeCounter);
    shape_ = ShapeOf(*header);
    return ACCESS_OK;
}

void KeyFile::CountUse(bool change) {
    ++(change ? changes_ : reads_);
    // A mapping refused leaves the locked path.
    if (mapWanted_ && (reads_ >= 2 || changes_ >= 3)) {
        mapWanted_ = false;
        view_.Map(file_.fd());
    }
}

bool KeyFile::KnowsFile(const Operation& op) {
    // Every change to the file's pages or size raises the counter, or is rolled back with a
    // counter above it.
    if (knownSize_ < 0 || !pages_.Holds(knownCounter_)) return false;
    if (view_.IsMapped()) return view_.Counter() == knownCounter_;
    if (lastOperation_ != 0 && op.LastBegun() == lastOperation_) return true;
    KeyFileHeader now;
    return file_.ReadAt(&now, sizeof now, 0) && std::memcmp(&now, &storedHeader_, sizeof now) == 0;
}

template <class Search>
int KeyFile::Locate(LONG* number, char* keyBuffer, Search search) {
    CountUse(false);
    // Kept pages under an unchanged counter answer without a lock; a page not kept, or an answer
    // other than found or not found, takes the locked path.
    bool keptTried = false;
    if (view_.IsMapped() && pages_.Holds(view_.Counter())) {
        keptTried = true;
        if (std::optional<int> r = FromKept(view_.Counter(), search, number, keyBuffer)) return *r;
    }
    for (;;) {
        bool cutOff = false;
        const int r = LocateLocked(number, keyBuffer, search, keptTried, &cutOff);
        if (!cutOff) return r;
        // An operation a dead writer left in the file is rolled back before the file is read.
        if (!RecoverDirectoryOf(path_)) return ACCESS_IO_ERROR;
        keptTried = false;
    }
}

template <class Search>
std::optional<int> KeyFile::FromKept(std::uint64_t counter, Search& search, LONG* number, char* keyBuffer) {
    Position found;
    TreeShape shape = shape_;
    KeyTree tree(pages_, shape);
    pages_.ServeKeptOnly(true);
    const int r = search(tree, counter, &found);
    pages_.ServeKeptOnly(false);
    if (pages_.Missed() || (r != ACCESS_OK && r != ACCESS_NOT_FOUND)) return std::nullopt;
    return r == ACCESS_OK ? Found(found, counter, number, keyBuffer) : r;
}

template <class Search>
int KeyFile::LocateLocked(LONG* number, char* keyBuffer, Search& search, bool keptTried, bool* cutOff) {
    FileLock lock(file_.fd(), LockMode::Shared);
    if (!lock.held()) return ACCESS_IO_ERROR;
    // Under the lock no writer is at work: an unchanged counter in the mapping means the header
    // last read still holds, and only the pages missed need reading.
    std::uint64_t counter = view_.IsMapped() ? view_.Counter() : 0;
    if (!view_.IsMapped() || !pages_.Holds(counter)) {
        KeyFileHeader header;
        if (int r = Checked(ReadHeader(&header)); r != ACCESS_OK) return r;
        counter = header.changeCounter;
        keptTried = false;
    }
    // Kept pages answer as the file was when they were read. A page is read from the file only
    // when no operation a dead writer cut off in it waits to be rolled back.
    if (!keptTried) {
        if (std::optional<int> r = FromKept(counter, search, number, keyBuffer)) return *r;
    }
    if (CutOffIn(path_)) {
        *cutOff = true;
        return ACCESS_IO_ERROR;
    }
    Position found;
    TreeShape shape = shape_;
    KeyTree tree(pages_, shape);
    // A handle that reads from kept pages, and has read enough to be kept open, fetches the pages
    // it misses in runs.
    if (view_.IsMapped() && reads_ >= kReadAheadAfter) pages_.ReadAhead(kReadAheadPages, shape_.pageCount);
    int r = Checked(search(tree, counter, &found));
    pages_.ReadAhead(1, 0);
    if (r != ACCESS_OK) return r;
    return Found(found, counter, number, keyBuffer);
}

int KeyFile::Found(const Position& found, std::uint64_t counter, LONG* number, char* keyBuffer) {
    cursor_ = Cursor{true, found, counter};
    *number = static_cast<LONG>(found.entry.number);
    if (keyBuffer != nullptr) {
        std::memcpy(keyBuffer, found.entry.key.data(), keyLength_);
        keyBuffer[keyLength_] = '\0';
    }
    return ACCESS_OK;
}

int KeyFile::FindAtOrAfter(LONG* number, char* keyBuffer) {
    if (number == nullptr || keyBuffer == nullptr) return ACCESS_BAD_ARGUMENT;
    cursor_.valid = false;
    Entry target{PaddedKey(keyBuffer, keyLength_), 0};
    return Locate(number, keyBuffer, [&](KeyTree& tree, std::uint64_t, Position* out) {
        return tree.LowerBound(target, out);
    });
}

int KeyFile::Find(LONG* number, const char* key) {
    if (number == nullptr || key == nullptr) return ACCESS_BAD_ARGUMENT;
    cursor_.valid = false;
    Entry target{PaddedKey(key, keyLength_), 0};
    return Locate(number, nullptr, [&](KeyTree& tree, std::uint64_t, Position* out) {
        int r = tree.LowerBound(target, out);
        return r == ACCESS_OK && out->entry.key != target.key ? ACCESS_NOT_FOUND : r;
    });
}

int KeyFile::Next(LONG* number, char* keyBuffer) {
    if (number == nullptr || keyBuffer == nullptr) return ACCESS_BAD_ARGUMENT;
    if (!cursor_.valid) return ACCESS_NOT_FOUND;
    return Locate(number, keyBuffer, [&](KeyTree& tree, std::uint64_t changeCounter, Position* out) {
        // Unchanged file: step from the cursor's place; otherwise search past its entry again.
        if (changeCounter == cursor_.changeCounter) return tree.After(cursor_.at, out);
        return tree.UpperBound(cursor_.at.entry, out);
    });
}

template <class Change>
int KeyFile::ModifyIn(Operation& op, const std::string& dataFile, Change change) {
    CountUse(true);
    bool known = false;
    KnownFile facts{};
    if (identity_) {
        facts = KnownFile{identity_->first, identity_->second, [&]() -> std::optional<off_t> {
                              known = KnowsFile(op);
                              return known ? std::optional<off_t>(knownSize_) : std::nullopt;
                          }};
    }
    if (!op.Enter(file_, path_, identity_ ? &facts : nullptr)) return ACCESS_IO_ERROR;
    identity_ = op.IdentityOf(file_);
    KeyFileHeader header = storedHeader_;
    if (known && op.SizeOf(file_) == knownSize_) {
        BoundByFile(header, static_cast<std::uint64_t>(knownSize_));
    } else if (int r = Checked(ReadHeader(&header, op.SizeOf(file_))); r != ACCESS_OK) {
        return r;
    }
    if (damaged_) return ACCESS_DAMAGED;
    // The header is written last; its old bytes go to the journal with the first page's.
    if (!op.KeepLater(file_, 0, sizeof storedHeader_, &storedHeader_)) return ACCESS_IO_ERROR;
    op.OnRollBack([this] {
        pages_.Forget();
        indexedFile_.clear();
        knownSize_ = -1;
    });
    if (!dataFile.empty()) {
        if (int r = NoteIndexedFile(op, dataFile); r != ACCESS_OK) return r;
    }
    TreeShape shape = ShapeOf(header);
    KeyTree tree(pages_, shape);
    pages_.KeepFor(&op);
    int r = Checked(change(tree, header.keyFlag));
    pages_.KeepFor(nullptr);
    if (r != ACCESS_OK) return r;
    RecordChange(header, shape);
    const KeyFileHeader old = storedHeader_;
    if (!op.Keep(file_, 0, sizeof header, &old) || !file_.WriteAt(&header, sizeof header, 0)) {
        pages_.Forget();
        knownSize_ = -1;
        return ACCESS_IO_ERROR;
    }
    // Every page below the count is written: new pages are taken at the end, one by one.
    storedHeader_ = header;
    knownSize_ = std::max<off_t>(op.SizeOf(file_), static_cast<off_t>(header.pageCount) * kPageSize);
    knownCounter_ = header.changeCounter;
    lastOperation_ = op.Number();
    pages_.Advance(header.changeCounter);
    shape_ = ShapeOf(header);
    return ACCESS_OK;
}

int KeyFile::NoteIndexedFile(Operation& op, const std::string& dataFile) {
    if (dataFile == indexedFile_) return ACCESS_OK;
    char stored[kIndexedFileSize] = {};
    if (!file_.ReadAt(stored, sizeof stored, kIndexedFileOffset)) return ACCESS_IO_ERROR;
    std::string named(stored, strnlen(stored, sizeof stored));
    if (named != dataFile) {
        if (dataFile.size() >= sizeof stored) return ACCESS_BAD_ARGUMENT;
        char wanted[kIndexedFileSize] = {};
        std::memcpy(wanted, dataFile.data(), dataFile.size());
        if (!op.Keep(file_, kIndexedFileOffset, sizeof wanted) ||
            !file_.WriteAt(wanted, sizeof wanted, kIndexedFileOffset)) return ACCESS_IO_ERROR;
    }
    indexedFile_ = dataFile;
    return ACCESS_OK;
}

int KeyFile::Add(LONG number, const char* key) {
    Operation op(DirectoryOf(path_), Operation::Ending::KeyHeader);
    return Finish(op, AddIn(op, number, key, {}, false));
}

int KeyFile::Delete(LONG number, const char* key) {
    Operation op(DirectoryOf(path_), Operation::Ending::KeyHeader);
    return Finish(op, DeleteIn(op, number, key, {}, false));
}

int KeyFile::AddIn(Operation& op, LONG number, const char* key, const std::string& dataFile, bool presentIsDone) {
    if (key == nullptr) return ACCESS_BAD_ARGUMENT;
    Entry entry{PaddedKey(key, keyLength_), static_cast<std::uint32_t>(number)};
    return ModifyIn(op, dataFile, [&](KeyTree& tree, std::uint16_t keyFlag) -> int {
        if (presentIsDone) {
            Position found;
            int r = tree.LowerBound(entry, &found);
            if (r == ACCESS_OK && found.entry == entry) return ACCESS_OK;
            if (r != ACCESS_OK && r != ACCESS_NOT_FOUND) return r;
        }
        return tree.Insert(entry, keyFlag == 0);
    });
}

int KeyFile::DeleteIn(Operation& op, LONG number, const char* key, const std::string& dataFile, bool absentIsDone) {
    if (key == nullptr) return ACCESS_BAD_ARGUMENT;
    Entry entry{PaddedKey(key, keyLength_), static_cast<std::uint32_t>(number)};
    return ModifyIn(op, dataFile, [&](KeyTree& tree, std::uint16_t) -> int {
        int r = tree.Erase(entry);
        return r == ACCESS_NOT_FOUND && absentIsDone ? ACCESS_OK : r;
    });
}

}  // namespace engine
