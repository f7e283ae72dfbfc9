// The display exports: the Read Message dialog, and replying to and forwarding the message a
// reference names.
#include <string>

#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/message_texts.h"
#include "mailsvc/read_message_ids.h"
#include "mailsvc/read_message_dlg.h"

namespace {

// Reads the message, opens the compose dialog with the answer and disposes the record (and its
// temporary attachment copies) before returning.
BOOL Answer(EmlEnumRef* ref, HWND parent, bool reply) {
    if (ref == nullptr || !EnsureLibraryStarted()) return FALSE;
    MapiMessage* message = READEMLMESSAGE(ref, 0);
    if (message == nullptr) return FALSE;
    const std::string subject = (reply ? "RE:  " : "FORW:  ") + std::string(OrEmpty(message->lpszSubject));
    std::string text = QuotedMessage(*message);
    if (reply && AfxMessageBox(IDS_INCLUDE_ORIGINAL, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        text.clear();
    }
    MapiRecipDesc* to = reply ? message->lpOriginator : nullptr;
    const ULONG files = reply || message->lpFiles == nullptr ? 0 : message->nFileCount;
    const BOOL sent = SENDMESSAGETO(to, to != nullptr ? 1 : 0, ref->serviceId, subject.c_str(), text.c_str(), files,
                                    files != 0 ? message->lpFiles : nullptr, nullptr, nullptr, TRUE,
                                    reply ? "Reply" : "Forward", parent);
    DISPOSEEMLMESSAGE(ref, message);
    return sent;
}

}  // namespace

SHORT WINAPI DISPLAYEMLMESSAGE(EmlEnumRef* ref, DWORD position, HWND parent) {
    if (ref == nullptr || !EnsureLibraryStarted()) return -1;
    CReadMessageDlg dialog(*ref, static_cast<SHORT>(LOWORD(position)), static_cast<SHORT>(HIWORD(position)),
                           CWnd::FromHandle(parent));
    return static_cast<SHORT>(dialog.DoModal());
}

BOOL WINAPI REPLYEMLMESSAGE(EmlEnumRef* ref, HWND parent) { return Answer(ref, parent, true); }

BOOL WINAPI FORWARDEMLMESSAGE(EmlEnumRef* ref, HWND parent) { return Answer(ref, parent, false); }
