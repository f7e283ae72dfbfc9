// Cached reads: a file's header page seen through a shared read-only mapping. A key file's tells a
// read without a lock or a system call that the file is unchanged since its pages were kept:
// writers write a change's pages first and the header, with its raised change counter, last.
// A file cut short by another program under its mapping loses the view (see mapping_guard.h): the
// page then reads as 0xFF bytes, a counter no file has and no header's magic, and its owner reads
// the file instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

enum class ReadMode { Cached, Locked };

// The setting ACCESS_READS ("cached" or "locked") when given; else locked on a network or FUSE
// file system (NFS, SMB/CIFS, FUSE, and the like by statfs type), where a mapping is not kept
// coherent across machines, and cached elsewhere. The file lies in the directory, whose file
// system is asked once.
ReadMode ReadModeFor(int fd, const std::string& directory);

class HeaderView {
public:
    HeaderView() = default;
    HeaderView(const HeaderView&) = delete;
    HeaderView& operator=(const HeaderView&) = delete;
    ~HeaderView();

    // Maps the file's first page; false (and no mapping) when the system refuses or too many
    // views are mapped. The file must have a first byte when it is mapped.
    bool Map(int fd);
    void Unmap();
    // False once the file was found cut short under the mapping.
    bool IsMapped() const;
    const char* Bytes() const { return static_cast<const char*>(page_); }
    // The change counter now in the file's header (an acquire load).
    std::uint64_t Counter() const;

private:
    const void* page_ = nullptr;
    // The mapping's guard against the file being cut short.
    std::size_t guard_ = 0;
};

}  // namespace engine
