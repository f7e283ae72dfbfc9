// Operations under a directory's rollback journal, and the roll-back of one left unfinished.
#include "operation.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "host/access.h"
#include "header_view.h"
#include "journal_format.h"
#include "key_format.h"
#include "win/layer.h"

namespace engine {

// The journal of each directory this process used, opened once. A forked child opens its own:
// an inherited descriptor shares its locks with the parent.
// Its first page is read through a shared mapping once it has one, where reads are cached (see
// header_view.h): an operation then learns without a system call whether one is left unfinished.
// markOwed: an operation that ended with its key file's header, finished by this process without
// its mark in the journal's header (0: none); the next operation writes the mark with its entries.
struct JournalFile {
    PosixFile file;
    pid_t owner = 0;
    bool mapWanted = false;
    HeaderView view;
    std::uint64_t markOwed = 0;
};

namespace {

// This process's id, kept across forks without a system call per operation.
pid_t ThisProcess() {
    static pid_t pid = [] {
        pthread_atfork(nullptr, nullptr, [] { pid = getpid(); });
        return getpid();
    }();
    return pid;
}

std::map<std::string, JournalFile>& Journals() {
    static std::map<std::string, JournalFile> journals;
    return journals;
}

const layer::ResetPart reset{[] { Journals().clear(); }};

// The journal, null when it is missing (and not to be made) or cannot be opened.
JournalFile* JournalOf(const std::string& directory, bool make) {
    JournalFile& journal = Journals()[directory];
    if (journal.file.IsOpen() && journal.owner == ThisProcess()) return &journal;
    const std::string path = directory + "/" + kJournalName;
    journal.file = PosixFile(open(path.c_str(), O_RDWR | O_CLOEXEC | (make ? O_CREAT : 0), 0666));
    journal.owner = ThisProcess();
    journal.view.Unmap();
    journal.markOwed = 0;
    if (!journal.file.IsOpen()) return nullptr;
    journal.mapWanted = ReadModeFor(journal.file.fd(), directory) == ReadMode::Cached;
    return &journal;
}

JournalHeader EmptyHeader() {
    JournalHeader header{};
    std::memcpy(header.magic, kJournalMagic, sizeof header.magic);
    header.version = kJournalVersion;
    return header;
}

// The header, and whether the first entry belongs to the operation after the last finished one
// (and its flags), from one read. The header counts an operation whose mark this process owes
// as finished; markBehind tells that the journal's own header does not yet.
// lastBegun: the number of the last operation that wrote entries or was finished.
struct JournalState {
    JournalHeader header;
    bool unfinished;
    std::uint16_t flags;
    bool markBehind;
    std::uint64_t lastBegun;
};

std::optional<JournalState> ReadState(JournalFile& journal) {
    char bytes[kJournalEntriesStart + sizeof(JournalEntryHeader)] = {};
    ssize_t n = sizeof bytes;
    // Bytes past the journal's end read as zeros, as no entry. A journal cut short under the
    // mapping loses the view, and is read instead.
    if (journal.view.IsMapped()) std::memcpy(bytes, journal.view.Bytes(), sizeof bytes);
    if (!journal.view.IsMapped()) {
        n = pread(journal.file.fd(), bytes, sizeof bytes, 0);
        if (n < 0) return std::nullopt;
        // A journal with a first byte has a first page to map.
        if (n > 0 && journal.mapWanted) journal.view.Map(journal.file.fd());
    }
    if (n == 0) return JournalState{EmptyHeader(), false, 0, false, 0};
    JournalState state{};
    std::memcpy(&state.header, bytes, sizeof state.header);
    // The first operation in a new journal writes its entries before any header.
    const JournalHeader none{};
    if (std::memcmp(&state.header, &none, sizeof none) == 0) state.header = EmptyHeader();
    if (n < static_cast<ssize_t>(sizeof state.header) || std::memcmp(state.header.magic, kJournalMagic, 4) != 0 ||
        state.header.version != kJournalVersion) return std::nullopt;
    JournalEntryHeader first{};
    std::memcpy(&first, bytes + kJournalEntriesStart, sizeof first);
    const bool entry = n == static_cast<ssize_t>(sizeof bytes) && std::memcmp(first.magic, kJournalEntryMagic, 4) == 0;
    state.unfinished = entry && first.operation == state.header.finished + 1;
    state.lastBegun = entry ? std::max(first.operation, state.header.finished) : state.header.finished;
    state.flags = first.flags;
    if (journal.markOwed != 0 && state.header.finished >= journal.markOwed) journal.markOwed = 0;
    if (state.unfinished && first.operation == journal.markOwed) {
        state.header.finished = journal.markOwed;
        state.unfinished = false;
        state.markBehind = true;
    }
    return state;
}

bool WriteHeader(int journal, const JournalHeader& header) {
    return WriteFully(journal, &header, sizeof header, 0);
}

bool NameIsPlain(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

struct JournalEntry {
    JournalEntryHeader header;
    std::string name;
    std::vector<char> bytes;
};

// The entries of the operation, in the order written, up to the first that is torn or damaged
// (a writer killed while appending it had not yet touched what it describes).
std::vector<JournalEntry> ReadEntries(int journal, std::uint64_t operation) {
    std::vector<JournalEntry> entries;
    off_t at = kJournalEntriesStart;
    for (;;) {
        JournalEntry entry;
        if (!ReadFully(journal, &entry.header, sizeof entry.header, at)) break;
        const JournalEntryHeader& h = entry.header;
        if (std::memcmp(h.magic, kJournalEntryMagic, 4) != 0 || h.operation != operation ||
            h.nameLength > kMaxJournalName || h.length > kMaxJournalBytes ||
            (h.kind != kJournalSize && h.kind != kJournalBytes)) break;
        // The entry whole, as it was written: its header, name, bytes and checksum.
        std::uint32_t stored = 0;
        const std::size_t size = sizeof h + h.nameLength + h.length;
        std::vector<char> whole(size);
        std::memcpy(whole.data(), &h, sizeof h);
        if (!ReadFully(journal, whole.data() + sizeof h, size - sizeof h, at + static_cast<off_t>(sizeof h)) ||
            !ReadFully(journal, &stored, sizeof stored, at + static_cast<off_t>(size))) break;
        if (JournalChecksum(whole.data(), size) != stored) break;
        entry.name.assign(whole.data() + sizeof h, h.nameLength);
        entry.bytes.assign(whole.data() + sizeof h + h.nameLength, whole.data() + size);
        if (!NameIsPlain(entry.name)) break;
        at += static_cast<off_t>(size + sizeof stored);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Puts back every file the active operation touched, newest entry first, and marks the journal
// empty. fdFor gives the descriptor of a named file (-1: the file is gone, nothing to put back).
// A key file's header put back gets a change counter above any the operation wrote, so that no
// handle that read the file meanwhile takes the pages it kept for the file as it is again.
void RaiseChangeCounter(int fd, JournalEntry& entry) {
    constexpr std::size_t at = offsetof(KeyFileHeader, changeCounter);
    std::uint64_t old = 0, now = 0;
    if (entry.header.kind != kJournalBytes || entry.header.offset != 0 || entry.bytes.size() < sizeof(KeyFileHeader) ||
        std::memcmp(entry.bytes.data(), kKeyFileMagic, sizeof kKeyFileMagic) != 0) return;
    std::memcpy(&old, entry.bytes.data() + at, sizeof old);
    if (!ReadFully(fd, &now, sizeof now, static_cast<off_t>(at))) now = old;
    const std::uint64_t raised = std::max(old, now) + 1;
    std::memcpy(entry.bytes.data() + at, &raised, sizeof raised);
}

template <class FdFor>
bool RollBackUnfinished(int journal, const JournalHeader& header, FdFor fdFor) {
    std::vector<JournalEntry> entries = ReadEntries(journal, header.finished + 1);
    for (JournalEntry& entry : entries) {
        if (int fd = fdFor(entry.name); fd >= 0) RaiseChangeCounter(fd, entry);
    }
    bool done = true;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        int fd = fdFor(it->name);
        if (fd < 0) continue;
        const off_t offset = static_cast<off_t>(it->header.offset);
        if (it->header.kind == kJournalBytes) {
            done = WriteFully(fd, it->bytes.data(), it->bytes.size(), offset) && done;
        } else {
            done = TruncateTo(fd, offset) && done;
        }
    }
    if (!done) return false;
    JournalHeader ended = header;
    ++ended.finished;
    return WriteHeader(journal, ended);
}

// True when the operation, one that ends with its key file's header, wrote that header: the
// file's change counter is no longer the one the journal kept (every change raises it).
bool WroteItsKeyHeader(const std::vector<JournalEntry>& entries, const std::string& directory) {
    constexpr std::size_t at = offsetof(KeyFileHeader, changeCounter);
    for (const JournalEntry& entry : entries) {
        if (entry.header.kind != kJournalBytes || entry.header.offset != 0 || entry.bytes.size() < sizeof(KeyFileHeader) ||
            std::memcmp(entry.bytes.data(), kKeyFileMagic, sizeof kKeyFileMagic) != 0) continue;
        std::uint64_t kept = 0, now = 0;
        std::memcpy(&kept, entry.bytes.data() + at, sizeof kept);
        PosixFile file = PosixFile::OpenExisting(directory + "/" + entry.name);
        return file.IsOpen() && file.ReadAt(&now, sizeof now, static_cast<off_t>(at)) && now != kept;
    }
    return false;
}

// Rolls back a dead writer's operation; the caller holds the journal's lock and nothing else.
// The header as it is afterwards, whether the journal's own is behind it, and the number of the
// last operation begun.
struct Resolved {
    JournalHeader header;
    bool markBehind;
    std::uint64_t lastBegun;
};

std::optional<Resolved> RollBackDead(JournalFile& journal, const std::string& directory) {
    std::optional<JournalState> state = ReadState(journal);
    if (!state) return std::nullopt;
    if (!state->unfinished) return Resolved{state->header, state->markBehind, state->lastBegun};
    std::optional<JournalHeader> header = state->header;
    // One that ended with its key file's header and wrote it is whole: it only lacks its mark.
    if ((state->flags & kJournalEndsWithKeyHeader) != 0 &&
        WroteItsKeyHeader(ReadEntries(journal.file.fd(), header->finished + 1), directory)) {
        ++header->finished;
        if (!WriteHeader(journal.file.fd(), *header)) return std::nullopt;
        return Resolved{*header, false, header->finished};
    }
    std::map<std::string, std::pair<PosixFile, std::unique_ptr<FileLock>>> files;
    bool done = RollBackUnfinished(journal.file.fd(), *header, [&](const std::string& name) {
        auto it = files.find(name);
        if (it == files.end()) {
            PosixFile file = PosixFile::OpenExisting(directory + "/" + name);
            std::unique_ptr<FileLock> lock;
            if (file.IsOpen()) lock = std::make_unique<FileLock>(file.fd(), LockMode::Exclusive);
            it = files.emplace(name, std::make_pair(std::move(file), std::move(lock))).first;
        }
        return it->second.second && it->second.second->held() ? it->second.first.fd() : -1;
    });
    if (!done) return std::nullopt;
    ++header->finished;
    return Resolved{*header, false, header->finished};
}

// True when the journal shows an operation not finished whose entries name the file.
bool UnfinishedNames(JournalFile& journal, const std::string& name) {
    std::optional<JournalState> state = ReadState(journal);
    if (!state || !state->unfinished) return false;
    for (const JournalEntry& entry : ReadEntries(journal.file.fd(), state->header.finished + 1)) {
        if (entry.name == name) return true;
    }
    return false;
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int Finish(Operation& op, int result) {
    if (result != ACCESS_OK) return result;
    return op.Commit() ? ACCESS_OK : ACCESS_IO_ERROR;
}

bool RecoverDirectoryOf(const std::string& path) {
    const std::string directory = DirectoryOf(path);
    JournalFile* journal = JournalOf(directory, false);
    if (journal == nullptr) return true;
    std::optional<JournalState> state = ReadState(*journal);
    if (state && !state->unfinished) return true;
    // Under way in a live writer (who will end it) or left by a dead one: the lock tells.
    FileLock lock(journal->file.fd(), LockMode::Exclusive);
    return lock.held() && RollBackDead(*journal, directory).has_value();
}

bool CutOffIn(const std::string& path) {
    JournalFile* journal = JournalOf(DirectoryOf(path), false);
    return journal != nullptr && UnfinishedNames(*journal, NameOf(path));
}

ReadLock::ReadLock(int fd, const std::string& path) {
    for (;;) {
        lock_.emplace(fd, LockMode::Shared);
        if (!lock_->held() || !CutOffIn(path)) return;
        lock_.reset();
        if (!RecoverDirectoryOf(path)) return;
    }
}

Operation::Operation(const std::string& directory, Ending ending) : directory_(directory), ending_(ending) {
    journalFile_ = JournalOf(directory_, true);
    if (journalFile_ == nullptr) return;
    journal_ = journalFile_->file.fd();
    journalLock_ = std::make_unique<FileLock>(journal_, LockMode::Exclusive);
    if (!journalLock_->held()) return;
    std::optional<Resolved> resolved = RollBackDead(*journalFile_, directory_);
    if (!resolved) return;
    header_ = resolved->header;
    markBehind_ = resolved->markBehind;
    lastBegun_ = resolved->lastBegun;
    ok_ = true;
}

Operation::~Operation() {
    if (open_) RollBack();
}

Operation::Member* Operation::Find(int fd) {
    for (Member& m : members_) {
        if (m.fd == fd) return &m;
    }
    return nullptr;
}

bool Operation::Append(std::uint32_t kind, const std::string& name, std::uint64_t offset, const void* bytes,
                       std::size_t length) {
    if (!open_) {
        end_ = kJournalEntriesStart;
        open_ = true;
    }
    JournalEntryHeader h{};
    std::memcpy(h.magic, kJournalEntryMagic, sizeof h.magic);
    if (pending_.empty() && end_ == kJournalEntriesStart && ending_ == Ending::KeyHeader) {
        h.flags = kJournalEndsWithKeyHeader;
    }
    h.kind = kind;
    h.operation = header_.finished + 1;
    h.offset = offset;
    h.length = static_cast<std::uint32_t>(length);
    h.nameLength = static_cast<std::uint16_t>(name.size());
    const std::size_t start = pending_.size();
    pending_.resize(start + sizeof h + name.size() + length + sizeof(std::uint32_t));
    char* entry = pending_.data() + start;
    std::memcpy(entry, &h, sizeof h);
    std::memcpy(entry + sizeof h, name.data(), name.size());
    if (length > 0) std::memcpy(entry + sizeof h + name.size(), bytes, length);
    const std::size_t summed = pending_.size() - start - sizeof(std::uint32_t);
    std::uint32_t sum = JournalChecksum(entry, summed);
    std::memcpy(entry + summed, &sum, sizeof sum);
    return true;
}

bool Operation::Flush() {
    if (pending_.empty()) return true;
    if (markBehind_ && end_ == kJournalEntriesStart) {
        // The mark owed for the last operation goes in the same write as this one's first entries.
        std::vector<char> both(kJournalEntriesStart, '\0');
        std::memcpy(both.data(), &header_, sizeof header_);
        both.insert(both.end(), pending_.begin(), pending_.end());
        if (!WriteFully(journal_, both.data(), both.size(), 0)) return false;
        markBehind_ = false;
        journalFile_->markOwed = 0;
    } else if (!WriteFully(journal_, pending_.data(), pending_.size(), end_)) {
        return false;
    }
    end_ += static_cast<off_t>(pending_.size());
    pending_.clear();
    return true;
}

bool Operation::Enter(const PosixFile& file, const std::string& path, const KnownFile* known) {
    if (!ok_) return false;
    if (Find(file.fd()) != nullptr) return true;
    const std::string name = NameOf(path);
    if (DirectoryOf(path) != directory_ || !NameIsPlain(name) || name.size() > kMaxJournalName) return false;
    // An operation that ends with its key file's header changes that file alone.
    if (ending_ == Ending::KeyHeader && !members_.empty()) return false;
    struct stat st {};
    if (known != nullptr) {
        st.st_dev = known->device;
        st.st_ino = known->inode;
    } else if (!members_.empty() && fstat(file.fd(), &st) != 0) {
        return false;
    }
    for (Member& m : members_) {
        // Another handle of a file already entered: its lock and size are had already (and its
        // lock taken again through this handle would wait for itself).
        if (m.device == st.st_dev && m.inode == st.st_ino) {
            members_.push_back(Member{file.fd(), st.st_dev, st.st_ino, m.name, m.size, nullptr});
            return true;
        }
    }
    auto lock = std::make_unique<FileLock>(file.fd(), LockMode::Exclusive);
    if (!lock->held()) return false;
    std::optional<off_t> size = known != nullptr && known->sizeUnderLock ? known->sizeUnderLock() : std::nullopt;
    if (size) {
        st.st_size = *size;
    } else if (fstat(file.fd(), &st) != 0) {
        return false;
    }
    if (!Append(kJournalSize, name, static_cast<std::uint64_t>(st.st_size), nullptr, 0)) return false;
    members_.push_back(Member{file.fd(), st.st_dev, st.st_ino, name, st.st_size, std::move(lock)});
    return true;
}

std::optional<std::pair<dev_t, ino_t>> Operation::IdentityOf(const PosixFile& file) {
    const Member* member = Find(file.fd());
    if (member == nullptr) return std::nullopt;
    return std::make_pair(member->device, member->inode);
}

bool Operation::KeepPending(const PosixFile& file, off_t offset, std::size_t length, const void* old) {
    const Member* member = Find(file.fd());
    if (member == nullptr || length > kMaxJournalBytes) return false;
    if (offset >= member->size) return true;
    length = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(length), member->size - offset));
    std::size_t first = 0;
    while (members_[first].inode != member->inode || members_[first].device != member->device) ++first;
    if (!kept_.emplace(first, offset, length).second) return true;
    std::vector<char> read;
    if (old == nullptr) {
        read.resize(length);
        if (!file.ReadAt(read.data(), length, offset)) return false;
        old = read.data();
    }
    return Append(kJournalBytes, member->name, offset, old, length);
}

bool Operation::Keep(const PosixFile& file, off_t offset, std::size_t length, const void* old) {
    return KeepPending(file, offset, length, old) && Flush();
}

bool Operation::KeepLater(const PosixFile& file, off_t offset, std::size_t length, const void* old) {
    return old != nullptr && KeepPending(file, offset, length, old);
}

off_t Operation::SizeOf(const PosixFile& file) {
    const Member* member = Find(file.fd());
    return member == nullptr ? -1 : member->size;
}

bool Operation::Commit() {
    if (!open_) return ok_;
    JournalHeader ended = header_;
    ++ended.finished;
    if (ending_ == Ending::KeyHeader) {
        // Whole once its key file's header is written: the mark can wait for the next operation.
        // One that wrote nothing has no entries to mark.
        if (end_ > static_cast<off_t>(kJournalEntriesStart)) journalFile_->markOwed = ended.finished;
    } else if (!WriteHeader(journal_, ended)) {
        return false;
    }
    open_ = false;
    return true;
}

void Operation::RollBack() {
    if (!open_) return;
    RollBackUnfinished(journal_, header_, [&](const std::string& name) {
        for (const Member& m : members_) {
            if (m.name == name) return m.fd;
        }
        return -1;
    });
    open_ = false;
    for (auto& forget : forgets_) forget();
}

}  // namespace engine
