// The B+tree of a key file over a source of pages. Every page is checked as it is read, so a
// damaged file gives ACCESS_DAMAGED (or ACCESS_IO_ERROR for a short read), never a bad access.
// Deletes never merge nodes: an emptied leaf stays in the chain until the file is rebuilt.
#pragma once

#include <cstdint>
#include <vector>

#include "key_format.h"
#include "key_node.h"

namespace engine {

// Where the tree's pages come from and go to: the key file, or memory.
class PageIo {
public:
    virtual ~PageIo() = default;
    virtual bool Read(std::uint32_t page, PageBytes& out) = 0;
    // The page's bytes: in place where the source keeps its pages, else read into scratch; null
    // when the page cannot be read.
    virtual const PageBytes* Fetch(std::uint32_t page, PageBytes& scratch) {
        return Read(page, scratch) ? &scratch : nullptr;
    }
    virtual bool Write(std::uint32_t page, const PageBytes& bytes) = 0;
    // A page the source keeps that was found sound as a node of this type in a tree of at most
    // pageCount pages, to be read in place; null when there is none.
    virtual const PageBytes* SoundKept(std::uint32_t, NodeType, std::uint32_t) { return nullptr; }
    // The page last read was found sound as a node of this type in a tree of pageCount pages.
    virtual void NoteSound(std::uint32_t, NodeType, std::uint32_t) {}
};

// The header's description of the tree; changes made by inserts are written back by the caller.
struct TreeShape {
    std::uint16_t keyLength = 0;
    std::uint32_t root = 0;
    std::uint32_t height = 0;
    std::uint32_t pageCount = 0;
    std::uint64_t entryCount = 0;
};

// True when the header describes a tree the engine can read: its magic, version and page size,
// a root and height inside the file, a key length the engine takes.
bool HeaderIsSound(const KeyFileHeader& header);
// Counts no more pages than a file of this many bytes holds, whatever the header says, so that
// every walk stays inside the file. A writer killed after adding pages leaves the file longer
// than its header counts, never shorter.
void BoundByFile(KeyFileHeader& header, std::uint64_t fileBytes);
TreeShape ShapeOf(const KeyFileHeader& header);
// Records a changed shape in the header and raises the change counter.
void RecordChange(KeyFileHeader& header, const TreeShape& shape);

// An entry and where it was found; the place holds while the file is unchanged.
struct Position {
    Entry entry;
    std::uint32_t leaf = 0;
    std::size_t slot = 0;
};

class KeyTree {
public:
    KeyTree(PageIo& io, TreeShape& shape) : io_(io), shape_(shape) {}

    // The first entry >= e, or > e. ACCESS_NOT_FOUND past the last entry.
    int LowerBound(const Entry& e, Position* out);
    int UpperBound(const Entry& e, Position* out);
    // The entry after a position taken while the file was as it is now.
    int After(const Position& at, Position* out);
    // Adds e. An identical entry refuses it, and with refuseEqualKey any entry with its key does.
    // New pages are written before the pages that point at them.
    int Insert(const Entry& e, bool refuseEqualKey);
    // Removes exactly e.
    int Erase(const Entry& e);

private:
    struct Level {
        std::uint32_t page;
        PageBytes bytes;
        std::size_t slot;
    };

    // Points view at the checked node: the source's kept page, or the page read into buffer.
    int ViewNode(std::uint32_t page, NodeType type, PageBytes& buffer, const PageBytes*& view);
    int Write(std::uint32_t page, const PageBytes& bytes);
    // A node to read only (its changing members are never called).
    const Node Reading(const PageBytes& page) const { return Node(const_cast<PageBytes&>(page), shape_.keyLength); }
    // Reads down to the leaf whose range holds e, keeping the internal levels when path is given.
    // leafView points at the leaf's bytes: kept by the source, or in buffer.
    int Descend(const Entry& e, std::vector<Level>* path, std::uint32_t* leaf, PageBytes& buffer,
                const PageBytes*& leafView);
    int Seek(const Entry& e, bool strictlyAfter, Position* out, PageBytes& buffer, const PageBytes*& leafView);
    // The first entry at or after the slot of the leaf, following the leaf chain.
    int ScanFrom(std::uint32_t leaf, std::size_t slot, PageBytes& buffer, const PageBytes* leafView, Position* out);
    // The bytes in buffer, to be changed there.
    static void Own(PageBytes& buffer, const PageBytes* view) {
        if (view != &buffer) buffer = *view;
    }
    static int CheckBeyond(const Entry& from, bool strictlyAfter, const Position& found);
    int InsertIntoParents(std::vector<Level>& path, Entry separator, std::uint32_t child);
    bool NewPage(std::uint32_t* page);

    PageIo& io_;
    TreeShape& shape_;
};

}  // namespace engine
