// The sending exports: a message handed to one service directly, or through the Compose Message
// dialog.
#include "mailsvc/compose_ids.h"
#include "mailsvc/compose_message_dlg.h"
#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/service_registry.h"

namespace {

LPSTR OrEmpty(LPCSTR text) { return const_cast<LPSTR>(text != nullptr ? text : ""); }

int RunComposeDialog(const MapiMessage* prefilled, SHORT serviceId, LPCSTR caption, HWND parent) {
    CComposeMessageDlg dialog(prefilled, serviceId, caption, CWnd::FromHandle(parent), IDD_COMPOSE_MESSAGE);
    return dialog.DoModal();
}

}  // namespace

BOOL WINAPI SENDMESSAGETO(MapiRecipDesc* recips, ULONG nRecips, SHORT serviceId, LPCSTR subject, LPCSTR noteText,
                          ULONG nFiles, MapiFileDesc* files, MapiRecipDesc* originator, LPCSTR messageType,
                          BOOL showDialog, LPCSTR caption, HWND parent) {
    if (!EnsureLibraryStarted()) return FALSE;
    MapiMessage record{0,       OrEmpty(subject), OrEmpty(noteText), const_cast<LPSTR>(messageType),
                       nullptr, nullptr,          0,                 originator,
                       nRecips, recips,           nFiles,            files};
    if (showDialog) return RunComposeDialog(&record, serviceId, caption, parent) == IDOK;
    CMailService* service = GetService(serviceId);
    return service != nullptr && service->SubmitMessage(&record, 0);
}

BOOL WINAPI SENDMAIL(LPCSTR subject, LPCSTR noteText, ULONG nFiles, MapiFileDesc* files, BOOL showDialog,
                     LPCSTR caption, HWND parent) {
    SHORT serviceId = -1;
    ULONG count = 0;
    MapiRecipDesc* recipients = nullptr;
    if (!ADDRESSBOOK(parent, &serviceId, nullptr, 2, &count, &recipients)) return FALSE;
    const BOOL sent = SENDMESSAGETO(recipients, count, serviceId, subject, noteText, nFiles, files, nullptr, nullptr,
                                    showDialog, caption, parent);
    DISPOSERECIPIENT(serviceId, recipients, count);
    return sent;
}

BOOL WINAPI COMPOSEMESSAGE(HWND parent, DWORD /*unused*/) {
    if (!EnsureLibraryStarted()) return FALSE;
    return RunComposeDialog(nullptr, -1, nullptr, parent) == IDOK;
}
