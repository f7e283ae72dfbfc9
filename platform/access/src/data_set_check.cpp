// The checker: reads every engine file of a directory straight from its bytes (each one outside
// input), pairs key files with their data files and compares entries with live records.
#include "access/data_set_check.h"

#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "data_file.h"
#include "host/access.h"
#include "journal_format.h"
#include "key_format.h"
#include "key_tree.h"
#include "key_tree_check.h"
#include "operation.h"

namespace access_check {

std::size_t DirectoryReport::FindingCount() const { return AllFindings().size(); }

// Findings that belong to no data set come first, then those of each set in report order. Repairs
// are not findings and are left out.
std::vector<std::string> DirectoryReport::AllFindings() const {
    std::vector<std::string> all = findings;
    for (const DataSetReport& set : dataSets) all.insert(all.end(), set.findings.begin(), set.findings.end());
    return all;
}

namespace {

using engine::Entry;
using engine::PageBytes;

// Pages read from a file, nothing written: the checker changes nothing.
class ReadPages : public engine::PageIo {
public:
    // The descriptor is borrowed: the file it came from must stay open as long as this object is
    // used.
    explicit ReadPages(int fd) : fd_(fd) {}
    bool Read(std::uint32_t page, PageBytes& out) override {
        // Page 0 is the header page, so page p starts at p page sizes. The cast comes before the
        // multiplication to keep the product from wrapping in 32 bits.
        return engine::ReadFully(fd_, out.data(), out.size(), static_cast<off_t>(page) * engine::kPageSize);
    }
    // A tree edit through this class fails instead of reaching the file.
    bool Write(std::uint32_t, const PageBytes&) override { return false; }

private:
    int fd_;
};

// Pages of a tree being built in memory.
class MemoryPages : public engine::PageIo {
public:
    bool Read(std::uint32_t page, PageBytes& out) override {
        auto it = pages_.find(page);
        // A page never written fails, as a read past the end of a file does.
        if (it == pages_.end()) return false;
        out = it->second;
        return true;
    }
    bool Write(std::uint32_t page, const PageBytes& bytes) override {
        pages_[page] = bytes;
        return true;
    }
    // The map is ordered by page number, so RebuildKeyFile writes the pages in ascending order.
    const std::map<std::uint32_t, PageBytes>& pages() const { return pages_; }

private:
    std::map<std::uint32_t, PageBytes> pages_;
};

struct DataFileState {
    std::string name;
    std::uint16_t recordLength = 0;
    LONG records = 0;  // whole records, the header included
    // Indexed by record number, so slot 0 belongs to the header and stays false.
    std::vector<bool> live;
};

// What one key file holds, as ReadKeyFile found it. It is filled for a damaged tree too, so that a
// repair has entries to work from.
struct KeyFileState {
    std::string name;
    std::string indexes;  // the data file it names, empty when not known
    engine::KeyFileHeader header{};
    bool treeSound = false;
    // From a walk of a sound tree, or from every sound leaf of a damaged one.
    std::vector<Entry> entries;
};

std::string Quoted(const std::string& key) {
    // Keys are padded with NULs to the key length, so the text ends at the first one. A key that
    // fills its whole length has none, and substr then takes it entire.
    std::string shown = key.substr(0, key.find('\0'));
    return "'" + shown + "'";
}

// Reads a data file's header and live records; nullopt with a finding when it has not the form.
std::optional<DataFileState> ReadDataFile(const engine::PosixFile& file, const std::string& name,
                                          std::vector<std::string>& findings) {
    engine::DataFileHeader header{};
    std::optional<off_t> size = file.Size();
    // KindOf has already matched the magic. The length test also keeps a zero record length away
    // from the divisions below.
    if (!size || !file.ReadAt(&header, sizeof header, 0) || header.version != engine::kDataFileVersion ||
        header.recordLength < sizeof header) {
        findings.push_back(name + ": the data file's header is damaged");
        return std::nullopt;
    }
    // At record length 100, a file of 1050 bytes gives 10 records and a fragment of 50 bytes,
    // reported as following record 9.
    DataFileState state{name, header.recordLength, static_cast<LONG>(*size / header.recordLength), {}};
    if (off_t fragment = *size % header.recordLength; fragment != 0) {
        findings.push_back(name + ": a trailing fragment of " + std::to_string(fragment) + " bytes after record " +
                           std::to_string(state.records - 1));
    }
    state.live.assign(static_cast<std::size_t>(state.records), false);
    std::vector<char> record(header.recordLength);
    for (LONG i = 1; i < state.records; ++i) {
        DWORD first = 0;
        if (!file.ReadAt(&first, sizeof first, static_cast<off_t>(i) * header.recordLength)) break;
        state.live[static_cast<std::size_t>(i)] = first != ACCESS_TOMBSTONE;
    }
    return state;
}

// Every entry of the sound leaves, in order and once each: what a damaged tree still holds.
std::vector<Entry> EntriesOfSoundLeaves(engine::PageIo& io, const engine::KeyFileHeader& header) {
    // A damaged file can hold the same entry on more than one leaf, and this set lets only the
    // first through.
    std::set<std::pair<std::string, std::uint32_t>> seen;
    std::vector<Entry> entries;
    PageBytes page;
    // Goes through the pages by number instead of following the tree's links, which a damaged tree
    // may have wrong. Page 0 is the header and is skipped.
    for (std::uint32_t p = 1; p < header.pageCount; ++p) {
        if (!io.Read(p, page) ||
            !engine::NodeIsSound(page, p, engine::NodeType::Leaf, header.keyLength, header.pageCount)) continue;
        engine::Node node(page, header.keyLength);
        for (std::size_t i = 0; i < node.count(); ++i) {
            Entry e = node.EntryAt(i);
            if (seen.emplace(e.key, e.number).second) entries.push_back(std::move(e));
        }
    }
    // Pages lie in the file in no key order, so the entries are sorted once they are all
    // collected.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return CompareEntries(a, b) < 0; });
    return entries;
}

// Gives nullopt only when the header cannot be used. A damaged tree still gives a state, with
// treeSound false and the entries of its sound leaves.
std::optional<KeyFileState> ReadKeyFile(const engine::PosixFile& file, const std::string& name,
                                        std::vector<std::string>& findings) {
    KeyFileState state{name, {}, {}, false, {}};
    char indexes[engine::kIndexedFileSize] = {};
    std::optional<off_t> size = file.Size();
    if (!size || !file.ReadAt(&state.header, sizeof state.header, 0) ||
        !file.ReadAt(indexes, sizeof indexes, engine::kIndexedFileOffset)) {
        findings.push_back(name + ": the key file's header cannot be read");
        return std::nullopt;
    }
    // The page count is bounded by the real file size before it is checked, because it later
    // limits the page scan.
    engine::BoundByFile(state.header, static_cast<std::uint64_t>(*size));
    if (!engine::HeaderIsSound(state.header)) {
        findings.push_back(name + ": the key file's header is damaged");
        return std::nullopt;
    }
    // The name may fill its field without a closing NUL, so the length is bounded by the field.
    state.indexes.assign(indexes, strnlen(indexes, sizeof indexes));
    ReadPages io(file.fd());
    engine::TreeShape shape = engine::ShapeOf(state.header);
    // The tree is checked as a whole first, and only one without a fault is walked through
    // KeyTree.
    std::string fault = engine::TreeFault(io, shape);
    state.treeSound = fault.empty();
    if (!state.treeSound) {
        findings.push_back(name + ": tree damage: " + fault);
        state.entries = EntriesOfSoundLeaves(io, state.header);
        return state;
    }
    engine::KeyTree tree(io, shape);
    engine::Position at, next;
    // No entry sorts before an all-NUL key with number 0, so the lower bound of this one is the
    // first entry in the file.
    int r = tree.LowerBound(Entry{std::string(state.header.keyLength, '\0'), 0}, &at);
    for (; r == ACCESS_OK; r = tree.After(at, &next), at = next) state.entries.push_back(at.entry);
    // ACCESS_NOT_FOUND is the normal end of the walk, after the last entry or at once in an empty
    // tree.
    if (r != ACCESS_NOT_FOUND) findings.push_back(name + ": a walk of the entries stops with result " + std::to_string(r));
    return state;
}

enum class Kind { Data, Key, Other };

// A file shorter than four bytes cannot be read here and counts as Other, which the survey passes
// over without a finding.
Kind KindOf(const engine::PosixFile& file) {
    char magic[4] = {};
    if (!file.ReadAt(magic, sizeof magic, 0)) return Kind::Other;
    if (std::memcmp(magic, engine::kDataFileMagic, 4) == 0) return Kind::Data;
    if (std::memcmp(magic, engine::kKeyFileMagic, 4) == 0) return Kind::Key;
    return Kind::Other;
}

// The whole state of a directory as read, and the report of it.
struct Survey {
    std::map<std::string, DataFileState> data;
    std::map<std::string, KeyFileState> keys;
    DirectoryReport report;
    // Key files with a finding of their own or about their entries.
    std::set<std::string> keysToRebuild;
    // Data files with a partial record at the end. They are kept by name so that a repair need not
    // read them out of the findings' text.
    std::set<std::string> fragments;
};

bool NamesLiveRecord(const DataFileState& data, std::uint32_t number) {
    // The range tests come first and guard the index: an entry's number is taken from the file and
    // can be anything.
    return number >= 1 && number < data.live.size() && data.live[number];
}

// Compares both ways: each key entry must name a live record, and each live record must be named
// by some key file of its data set. Sets are grouped by data file name, with the empty name for
// key files that have no data file in the survey.
void Compare(Survey& survey) {
    std::map<std::string, DataSetReport> sets;
    for (const auto& [name, data] : survey.data) sets[name].dataFile = name;
    for (auto& [name, key] : survey.keys) {
        auto data = survey.data.find(key.indexes);
        if (key.indexes.empty() || data == survey.data.end()) {
            DataSetReport& loose = sets[std::string()];
            loose.keyFiles.push_back(name);
            if (!key.indexes.empty()) {
                loose.findings.push_back(name + ": names the data file " + key.indexes + ", which is not there");
            }
            continue;
        }
        DataSetReport& set = sets[key.indexes];
        set.keyFiles.push_back(name);
        for (const Entry& e : key.entries) {
            if (NamesLiveRecord(data->second, e.number)) continue;
            // Affects only the wording: a number within the file is a deleted record, any other
            // does not exist.
            const bool exists = e.number >= 1 && e.number < data->second.live.size();
            set.findings.push_back(name + ": the key " + Quoted(e.key) + " names record " + std::to_string(e.number) +
                                   " of " + key.indexes + (exists ? ", which is deleted" : ", which does not exist"));
            survey.keysToRebuild.insert(name);
        }
    }
    for (auto& [name, data] : survey.data) {
        DataSetReport& set = sets[name];
        // Without this, a data file that has no key files at all would have every live record
        // reported.
        if (set.keyFiles.empty()) continue;
        // One flag per record, shared by all key files of the set, so being named in one of them
        // is enough. If records 1 to 3 are live and the keys name 1 and 3, record 2 is reported.
        std::vector<bool> named(data.live.size(), false);
        for (const std::string& keyName : set.keyFiles) {
            for (const Entry& e : survey.keys[keyName].entries) {
                // Entries that name missing records are still in the list, so the index needs this
                // test.
                if (e.number < named.size()) named[e.number] = true;
            }
        }
        for (std::size_t i = 1; i < data.live.size(); ++i) {
            if (data.live[i] && !named[i]) {
                set.findings.push_back(name + ": record " + std::to_string(i) + " is live and no key file names it");
            }
        }
    }
    for (auto& [name, set] : sets) {
        if (!name.empty() || !set.keyFiles.empty()) survey.report.dataSets.push_back(std::move(set));
    }
}

Survey SurveyDirectory(const std::string& directory) {
    Survey survey;
    std::vector<std::string>& loose = survey.report.findings;
    // The function takes the path of a file and recovers its directory, so any name in the
    // directory would serve. A failure is reported and the survey goes on.
    if (!engine::RecoverDirectoryOf(directory + "/" + engine::kJournalName)) {
        loose.push_back(directory + "/" + engine::kJournalName + ": an unfinished operation cannot be rolled back");
    }
    // No writer changes the directory while it is read.
    engine::Operation quiet(directory);
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        std::string name = entry.path().filename().string();
        // Names that start with a dot are left out, as is anything that is not a regular file.
        if (name.empty() || name[0] == '.' || !entry.is_regular_file(error)) continue;
        names.push_back(name);
    }
    if (error) loose.push_back(directory + ": the directory cannot be read");
    std::sort(names.begin(), names.end());
    // Held back by file name for now, because which data set a key file belongs to is settled only
    // in Compare.
    std::map<std::string, std::vector<std::string>> ownFindings;
    for (const std::string& name : names) {
        engine::PosixFile file(open((directory + "/" + name).c_str(), O_RDONLY | O_CLOEXEC));
        if (!file.IsOpen()) continue;
        std::vector<std::string> found;
        switch (KindOf(file)) {
            case Kind::Data:
                if (auto state = ReadDataFile(file, name, found)) {
                    // The record length cannot be zero here, since ReadDataFile refuses one
                    // smaller than the header.
                    if (file.Size().value_or(0) % state->recordLength != 0) survey.fragments.insert(name);
                    survey.data.emplace(name, std::move(*state));
                }
                break;
            case Kind::Key:
                if (auto state = ReadKeyFile(file, name, found)) {
                    if (!state->treeSound) survey.keysToRebuild.insert(name);
                    survey.keys.emplace(name, std::move(*state));
                }
                break;
            case Kind::Other:
                break;
        }
        if (!found.empty()) ownFindings[name] = std::move(found);
    }
    Compare(survey);
    // A file's own findings go with its data set.
    for (DataSetReport& set : survey.report.dataSets) {
        std::vector<std::string> own;
        for (const std::string& name : set.keyFiles) {
            auto it = ownFindings.find(name);
            if (it != ownFindings.end()) own.insert(own.end(), it->second.begin(), it->second.end());
            // Erasing what has been placed leaves only the findings of files in no set, which go
            // to the loose findings at the end.
            ownFindings.erase(name);
        }
        if (auto it = ownFindings.find(set.dataFile); it != ownFindings.end()) {
            // The data file's findings go ahead of those of its key files, and both go ahead of
            // what Compare found. For the set without a data file the name is empty and nothing
            // matches.
            own.insert(own.begin(), it->second.begin(), it->second.end());
            ownFindings.erase(it);
        }
        set.findings.insert(set.findings.begin(), own.begin(), own.end());
    }
    for (auto& [name, found] : ownFindings) loose.insert(loose.end(), found.begin(), found.end());
    return survey;
}

// Writes a fresh tree of the entries over the key file, as one operation.
bool RebuildKeyFile(const std::string& path, const KeyFileState& key, const std::vector<Entry>& entries) {
    MemoryPages io;
    // The new tree starts as a single empty leaf on page 1, with page 0 left for the header. The
    // shape is used again after the inserts, for the header and the new file length.
    engine::TreeShape shape{key.header.keyLength, 1, 1, 2, 0};
    PageBytes root{};
    engine::Node(root, key.header.keyLength).Init(1, engine::NodeType::Leaf, 0);
    io.Write(1, root);
    engine::KeyTree tree(io, shape);
    for (const Entry& e : entries) {
        // The whole tree is built in memory first, so a failed insert returns with the key file
        // untouched.
        if (tree.Insert(e, false) != ACCESS_OK) return false;
    }
    // Starting from the old header keeps fields such as the key flag; RecordChange then enters the
    // new tree's shape.
    engine::KeyFileHeader header = key.header;
    engine::RecordChange(header, shape);
    PageBytes first{};
    std::memcpy(first.data(), &header, sizeof header);
    // The page is zeroed and at most one byte less than the field is copied, so the name always
    // ends in a NUL.
    std::memcpy(first.data() + engine::kIndexedFileOffset, key.indexes.data(),
                std::min(key.indexes.size(), engine::kIndexedFileSize - 1));

    engine::PosixFile file = engine::PosixFile::OpenExisting(path);
    // Declared after the file, so it is destroyed first, while the descriptor is still open.
    engine::Operation op(engine::DirectoryOf(path));
    std::optional<off_t> size = file.IsOpen() && op.Enter(file, path) ? file.Size() : std::nullopt;
    if (!size) return false;
    // The old file is kept whole before the first change, in pieces no larger than the journal
    // takes: a file of two and a half such pieces needs three calls.
    for (off_t at = 0; at < *size; at += engine::kMaxJournalBytes) {
        std::size_t length = static_cast<std::size_t>(std::min<off_t>(engine::kMaxJournalBytes, *size - at));
        if (!op.Keep(file, at, length)) return false;
    }
    const off_t end = static_cast<off_t>(shape.pageCount) * engine::kPageSize;
    // This only ever shortens the file: 10 old pages and 4 new ones are cut to 4. When the new
    // tree is larger, the length stays and the writes below extend it.
    if (!file.Truncate(std::min(end, *size))) return false;
    for (const auto& [page, bytes] : io.pages()) {
        if (!file.WriteAt(bytes.data(), bytes.size(), static_cast<off_t>(page) * engine::kPageSize)) return false;
    }
    // The header page is written apart from the others because the tree in memory has no page 0.
    return file.WriteAt(first.data(), first.size(), 0) && op.Commit();
}

}  // namespace

DirectoryReport CheckDirectory(const std::string& directory) { return SurveyDirectory(directory).report; }

// Fragments are dropped first, then key files are rebuilt against the live records of the survey.
// That table stays valid because DataFile::Rebuild moves no record. The survey's own operation has
// ended by the time each repair starts one.
DirectoryReport RepairDirectory(const std::string& directory) {
    Survey survey = SurveyDirectory(directory);
    std::vector<std::string> repairs;
    for (const std::string& name : survey.fragments) {
        const DataFileState& data = survey.data[name];
        std::unique_ptr<engine::DataFile> file = engine::DataFile::Open(directory + "/" + name, data.recordLength);
        if (file && file->Rebuild()) repairs.push_back(name + ": the trailing fragment was dropped");
    }
    for (const std::string& name : survey.keysToRebuild) {
        const KeyFileState& key = survey.keys[name];
        auto data = survey.data.find(key.indexes);
        std::vector<Entry> kept;
        for (const Entry& e : key.entries) {
            // With no data file to compare against, no entry can be judged, so all are kept.
            if (data == survey.data.end() || NamesLiveRecord(data->second, e.number)) kept.push_back(e);
        }
        // A repair that fails is not listed, and its damage shows up again in the final check. Of
        // 10 entries with 2 naming dead records, the sentence reports 8 kept and 2 dropped.
        if (RebuildKeyFile(directory + "/" + name, key, kept)) {
            repairs.push_back(name + ": rebuilt with " + std::to_string(kept.size()) + " entries, " +
                              std::to_string(key.entries.size() - kept.size()) + " dropped");
        }
    }
    // The survey describes the files before the repairs, so the directory is read afresh for the
    // findings returned.
    DirectoryReport after = CheckDirectory(directory);
    after.repairs = std::move(repairs);
    return after;
}

}  // namespace access_check
