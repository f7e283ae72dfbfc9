#include "mailsvc/meeting_reply_dlg.h"

#include "mailsvc/compose_ids.h"
#include "mailsvc/email.h"
#include "mailsvc/service_registry.h"
#include "mailsvc/text_trimming.h"

namespace {

constexpr int kServiceNameSize = 256;

}  // namespace

CMeetingReplyDlg::CMeetingReplyDlg(const MapiMessage* reply, EMLAPPT* appointment, LPCSTR caption, CWnd* pParent)
    : CComposeMessageDlg(reply, kMapiServiceId, caption, pParent, IDD_MEETING_REPLY), m_pAppointment(appointment) {}

BOOL CMeetingReplyDlg::SendComposedMessage() {
    CString field;
    GetDlgItemText(IDC_COMPOSE_TEXT, field);
    std::string text = WithoutTrailingBlanks(field.str());
    MapiMessage reply = *m_pPrefilled;
    reply.lpszNoteText = text.data();
    if (SENDEMLMEETING(&reply, m_pAppointment)) return TRUE;
    char serviceName[kServiceNameSize] = {};
    if (CMailService* service = GetService(kMapiServiceId)) service->GetServiceName(serviceName, kServiceNameSize);
    CString box;
    AfxFormatString1(box, IDS_SEND_FAILED, serviceName);
    MessageBox(box, "Send", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}
