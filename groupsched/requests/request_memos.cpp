#include "groupsched/requests/request_memos.h"

#include <cstring>
#include <memory>
#include <utility>

#include "groupsched/data/appointments/appointment_files.h"
#include "host/kvapi.h"

MemoBlock::~MemoBlock() {
    if (m_block) GlobalFree(m_block);
}

MemoBlock::MemoBlock(MemoBlock&& other) noexcept
    : m_block(std::exchange(other.m_block, nullptr)), m_length(std::exchange(other.m_length, 0)) {}

MemoBlock& MemoBlock::operator=(MemoBlock&& other) noexcept {
    if (this != &other) {
        if (m_block) GlobalFree(m_block);
        m_block = std::exchange(other.m_block, nullptr);
        m_length = std::exchange(other.m_length, 0);
    }
    return *this;
}

std::string MemoBlock::Text() const {
    if (!m_block || m_length <= 0) return {};
    const char* text = static_cast<const char*>(GlobalLock(m_block));
    if (!text) return {};
    std::string copy(text, ::strnlen(text, static_cast<std::size_t>(m_length)));
    GlobalUnlock(m_block);
    return copy;
}

RequestMemos ReadRequestMemos(int workgroupIndex, const WGREQUEST& request) {
    RequestMemos memos;
    if (request.appointment.noteId == kNoSiteNote && request.inviteeListId == kNoInviteeList) return memos;
    std::unique_ptr<CLockingMemoFile> memo(OpenMemoFileForWorkgroup(workgroupIndex));
    if (!memo) return memos;
    auto read = [&](LONG id) {
        if (id == KVAPI_NO_MEMO) return MemoBlock();
        LONG length = 0;
        HGLOBAL block = kvapi_read_memo(0, memo->MemoHandle1(), id, &length);
        return MemoBlock(block, length);
    };
    memos.notes = read(request.appointment.noteId);
    memos.invitees = read(request.inviteeListId);
    return memos;
}

std::string NotesWithInvitees(const std::string& notes, const std::string& invitees) {
    std::string joined = notes;
    if (!notes.empty()) joined += "\n";
    return joined + "Invitees:\n" + invitees;
}
