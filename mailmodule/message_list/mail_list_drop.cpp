// Host records dropped on the list: the host's query and drop (KVDRAG), and the mailing of the
// record once the host's drag has returned, with the mail timer stopped.
#include <cstring>
#include <optional>

#include "mailmodule/dropped_records/dropped_item_mail.h"
#include "mailmodule/email_link/email_calls.h"
#include "mailmodule/message_list/mail_list_box.h"
#include "mailmodule/timer/mail_timer.h"
#include "win/windows.h"

namespace {

// A copy of size bytes of what p points at in a new movable, zero-filled block; null when the
// block cannot be had.
HGLOBAL CopyToBlock(const void* p, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(size));
    if (!block) return HGLOBAL();
    if (void* to = GlobalLock(block)) {
        std::memcpy(to, p, size);
        GlobalUnlock(block);
    }
    return block;
}

// The record a block holds, when it holds at least a whole one.
template <class Record>
bool ReadRecord(HGLOBAL block, Record& record) {
    if (!block || GlobalSize(block) < sizeof record) return false;
    const void* p = GlobalLock(block);
    if (p == nullptr) return false;
    std::memcpy(&record, p, sizeof record);
    GlobalUnlock(block);
    return true;
}

}  // namespace

LRESULT CMailListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const crvmail::DragMessages& drag = crvmail::TheDragMessages();
    if (drag.query != 0 && message == drag.query) {
        const auto* header = reinterpret_cast<const DRAGHEADER*>(lParam);
        return header != nullptr && m_formats.Takes(header->formatId) ? 1 : 0;
    }
    if (drag.drop != 0 && message == drag.drop) {
        const auto* header = reinterpret_cast<const DRAGHEADER*>(lParam);
        if (header == nullptr) return 0;
        if (DropRecord(*header) == 0) return 0;
        ::PostMessage(m_hWnd, crvmail::WM_SEND_DROPPED_ITEM, wParam, static_cast<LPARAM>(m_drop.header.value()));
        return 1;
    }
    if (drag.third != 0 && (message == drag.third || message == drag.fourth)) return 0;
    if (message == crvmail::WM_SEND_DROPPED_ITEM) return SendDroppedItem();
    return CListBox::WindowProc(message, wParam, lParam);
}

LRESULT CMailListBox::DropRecord(const DRAGHEADER& header) {
    m_drop.Free();  // a drop not yet mailed is replaced
    m_drop.header = CopyToBlock(&header, sizeof header);
    if (!m_drop.header) return 0;
    auto take = [&](auto record) -> LRESULT {
        if (!ReadRecord(header.record, record)) return 1;  // nothing to copy: nothing is mailed
        m_drop.notes = crvmail::ReadItemNotes(record.noteId);
        m_drop.record = CopyToBlock(&record, sizeof record);
        return m_drop.record ? 1 : 0;
    };
    LRESULT answer = 1;
    if (header.formatId == m_formats.task) {
        answer = take(TAGTASKSTRUCT{});
    } else if (header.formatId == m_formats.appointment) {
        answer = take(TAGAPPOINTSTRUCT{});
    } else if (header.formatId == m_formats.masterTask) {
        answer = take(TAGMASTERTASKSTRUCT{});
    }
    if (answer == 0) m_drop.Free();
    return answer;
}

SHORT CMailListBox::SendDroppedItem() {
    if (!m_drop.Pending()) return 0;
    DRAGHEADER header{};
    ReadRecord(m_drop.header, header);
    std::optional<crvmail::DroppedItemMail> mail;
    if (TAGTASKSTRUCT task{}; header.formatId == m_formats.task && ReadRecord(m_drop.record, task)) {
        mail = crvmail::TaskMail(task, m_drop.notes);
    } else if (TAGAPPOINTSTRUCT appointment{};
               header.formatId == m_formats.appointment && ReadRecord(m_drop.record, appointment)) {
        mail = crvmail::AppointmentMail(appointment, m_drop.notes);
    } else if (TAGMASTERTASKSTRUCT masterTask{};
               header.formatId == m_formats.masterTask && ReadRecord(m_drop.record, masterTask)) {
        mail = crvmail::MasterTaskMail(masterTask, m_drop.notes);
    }
    m_drop.Free();
    if (!mail) return 0;
    return static_cast<SHORT>(WithMailTimerStopped([&] {
        return crvmail::email::SendMail(mail->subject.c_str(), mail->text.c_str(), mail->caption.c_str(), m_hWnd);
    }));
}
