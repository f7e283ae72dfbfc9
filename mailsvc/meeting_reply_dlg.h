// CMeetingReplyDlg: the answer to a meeting request, on the compose layout with only the text,
// Send, Cancel and Help enabled. Send mails the prepared reply with the text typed and the
// meeting's appointment.
#pragma once

#include "host/splus.h"
#include "mailsvc/compose_message_dlg.h"

#pragma GCC visibility push(hidden)

// "Include original message in reply?"
constexpr UINT IDS_INCLUDE_ORIGINAL = 10;

class CMeetingReplyDlg : public CComposeMessageDlg {
public:
    // reply and appointment stay the caller's; caption may be null (the template's title stays).
    CMeetingReplyDlg(const MapiMessage* reply, EMLAPPT* appointment, LPCSTR caption, CWnd* pParent);

    // SendMeetingReply: FALSE, after telling the user, when the reply could not be mailed.
    BOOL SendComposedMessage() override;

private:
    EMLAPPT* m_pAppointment;
};

#pragma GCC visibility pop
