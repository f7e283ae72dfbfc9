// A request's notes and invitee list, read from the site notes file as global blocks.
#pragma once

#include <string>

#include "groupsched/data/records/wg_request.h"
#include "win/windows.h"

// A global block with its length, freed when it goes.
class MemoBlock {
public:
    MemoBlock() = default;
    MemoBlock(HGLOBAL block, LONG length) : m_block(block), m_length(block ? length : 0) {}
    ~MemoBlock();
    MemoBlock(MemoBlock&& other) noexcept;
    MemoBlock& operator=(MemoBlock&& other) noexcept;
    MemoBlock(const MemoBlock&) = delete;
    MemoBlock& operator=(const MemoBlock&) = delete;

    HGLOBAL Block() const { return m_block; }
    LONG Length() const { return m_length; }
    explicit operator bool() const { return m_block != nullptr; }
    // The text, never past the block's length nor its first NUL.
    std::string Text() const;

private:
    HGLOBAL m_block = nullptr;
    LONG m_length = 0;
};

struct RequestMemos {
    MemoBlock notes;
    MemoBlock invitees;
};

// Reads the memos whose ids are not -1 from the workgroup's site notes file; empty blocks when
// that file does not open.
RequestMemos ReadRequestMemos(int workgroupIndex, const WGREQUEST& request);

// The notes followed by the invitee list: "\n" after the notes only when there are notes, then
// "Invitees:\n" and the list.
std::string NotesWithInvitees(const std::string& notes, const std::string& invitees);
