// The pages of key files this process has closed, kept for the next open of the same file: an
// open followed by one find then reads no page. Only a handle that changed nothing puts its pages
// here, with the change time its file had when it was opened, before any page was read. A handle
// opened on the file takes them only when the file is the same one (birth time included, so a
// file deleted and made again is not), its change time is still that one (no program has written
// to it since), and its header's change counter is theirs; its first call under the lock checks
// the counter again before they answer anything, as for pages kept by an open handle. The shelf
// holds at most kPageBudget pages in all (64 MiB), the set put away longest going first.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <mutex>

#include "file_pages.h"
#include "posix_file.h"

namespace engine {

class PageShelf {
public:
    explicit PageShelf(std::size_t budget) : budget_(budget) {}
    static PageShelf& OfProcess();

    // Keeps a closed handle's pages, read after the file showed this change time, in place of any
    // set kept for the file before.
    void Put(const FileIdentity& file, ChangeTime changed, KeptPages pages);
    // The file's pages when its change time and counter are theirs; none otherwise, and a set that
    // does not match is let go: it would never match again.
    KeptPages Take(const FileIdentity& file, ChangeTime changed, std::uint64_t counter);
    std::size_t PageCount() const;

private:
    struct Shelved {
        FileIdentity file;
        ChangeTime changed;
        KeptPages pages;
    };
    using Sets = std::list<Shelved>;
    KeptPages Remove(Sets::iterator it);

    const std::size_t budget_;
    mutable std::mutex mutex_;
    // Newest first.
    Sets sets_;
    std::map<FileIdentity, Sets::iterator> byFile_;
    std::size_t pageCount_ = 0;
};

}  // namespace engine
