// The Read Message dialog.
#include "mailsvc/read_message_dlg.h"

#include <cstring>

#include "mailsvc/email_ids.h"
#include "mailsvc/message_texts.h"
#include "mailsvc/save_attachments_dlg.h"
#include "mailsvc/service_registry.h"
#include "mailsvc/text_trimming.h"

namespace {

// The dialog BUTTONCONTROLSUBCLASSPROC serves: set by the constructor, cleared when the window
// goes, so that the procedure never reaches a dialog that is gone.
CReadMessageDlg* g_readMessageDialog = nullptr;

// Where each button stands, in pixels, by control id: one row at the top.
struct Placement {
    int id;
    int x;
};
constexpr Placement kPlacements[] = {{IDC_READ_REPLY, 8},  {IDC_READ_FORWARD, 64}, {IDC_READ_DELETE, 124},
                                     {IDC_READ_SAVE, 180}, {IDC_READ_PRINT, 240},  {IDC_READ_PREV, 300},
                                     {IDC_READ_NEXT, 356}};
constexpr int kButtonTop = 4;
constexpr int kButtonWidth = 56;
constexpr int kButtonHeight = 40;

}  // namespace

CReadMessageDlg* OpenReadMessageDialog() { return g_readMessageDialog; }

BEGIN_MESSAGE_MAP(CReadMessageDlg, CDialog)
    ON_BN_CLICKED(IDC_READ_REPLY, OnReply)
    ON_BN_CLICKED(IDC_READ_FORWARD, OnForward)
    ON_BN_CLICKED(IDC_READ_SAVE, OnSave)
    ON_BN_CLICKED(IDC_READ_PRINT, OnPrint)
    ON_BN_CLICKED(IDC_READ_PREV, OnPrev)
    ON_BN_CLICKED(IDC_READ_NEXT, OnNext)
    ON_BN_CLICKED(IDC_READ_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_READ_SAVE_ATTACHMENTS, OnSaveAttachments)
    ON_BN_CLICKED(IDC_READ_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CReadMessageDlg::CReadMessageDlg(const EmlEnumRef& ref, SHORT index, SHORT count, CWnd* pParent)
    : CDialog(IDD_READ_MESSAGE, pParent), m_ref(ref), m_nCount(count), m_nIndex(index) {
    g_readMessageDialog = this;
}

CReadMessageDlg::~CReadMessageDlg() {
    if (g_readMessageDialog == this) g_readMessageDialog = nullptr;
    if (m_pMessage != nullptr) DISPOSEEMLMESSAGE(&m_ref, m_pMessage);
}

void CReadMessageDlg::PlaceButtons() {
    for (const Placement& place : kPlacements) {
        ::SetWindowPos(::GetDlgItem(m_hWnd, place.id), HWND(), place.x, kButtonTop, kButtonWidth, kButtonHeight,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int i = 0; i < kReadMessageButtonCount; ++i) {
        m_buttons[i].AutoLoad(static_cast<UINT>(kReadMessageButtons[i].id), this);
    }
    for (int i = 0; i < kReadMessageButtonCount; ++i) {
        const LONG_PTR previous = ::SetWindowLongPtr(m_buttons[i].m_hWnd, GWL_WNDPROC,
                                                     reinterpret_cast<LONG_PTR>(&BUTTONCONTROLSUBCLASSPROC));
        m_previousProcedures[i] = reinterpret_cast<WNDPROC>(previous);
    }
}

void CReadMessageDlg::RestoreButtonProcedures() {
    for (int i = 0; i < kReadMessageButtonCount; ++i) {
        if (m_previousProcedures[i] == nullptr) continue;
        ::SetWindowLongPtr(m_buttons[i].m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProcedures[i]));
        m_previousProcedures[i] = nullptr;
    }
}

WNDPROC CReadMessageDlg::PreviousProcedureOf(int controlId) const {
    for (int i = 0; i < kReadMessageButtonCount; ++i)
        if (kReadMessageButtons[i].id == controlId) return m_previousProcedures[i];
    return nullptr;
}

void CReadMessageDlg::MakeFocusedButtonDefault() {
    for (const ReadMessageButton& button : kReadMessageButtons) {
        if (::SendDlgItemMessage(m_hWnd, button.id, BM_GETSTATE, 0, 0) & BST_FOCUS) {
            SetDefID(static_cast<UINT>(button.id));
            return;
        }
    }
    SetDefID(IDC_READ_HIDDEN_DEFAULT);
}

void CReadMessageDlg::ShowMessage() {
    const MapiMessage empty{};
    const MapiMessage& message = m_pMessage != nullptr ? *m_pMessage : empty;
    SetDlgItemText(IDC_READ_SUBJECT, OrEmpty(message.lpszSubject));
    SetDlgItemText(IDC_READ_DATE, MessageDateText(message).c_str());
    SetDlgItemText(IDC_READ_TEXT, OrEmpty(message.lpszNoteText));
    SetDlgItemText(IDC_READ_FROM, message.lpOriginator != nullptr ? OrEmpty(message.lpOriginator->lpszName) : "");
    SetDlgItemText(IDC_READ_TO, JoinRecipientNames(message, true, "; ").c_str());
    SetDlgItemText(IDC_READ_CC, JoinRecipientNames(message, false, "; ").c_str());
    CListBox* attachments = GetDlgItemAs<CListBox>(IDC_READ_ATTACHMENTS);
    attachments->ResetContent();
    const ULONG files = message.lpFiles != nullptr ? message.nFileCount : 0;
    for (ULONG i = 0; i < files; ++i) {
        const char* name = OrEmpty(message.lpFiles[i].lpszFileName);
        attachments->AddString(*name != '\0' ? name : OrEmpty(message.lpFiles[i].lpszPathName));
    }
    if (files > 0) attachments->SetCurSel(0);
    attachments->EnableWindow(files > 0);
    GetDlgItem(IDC_READ_SAVE_ATTACHMENTS)->EnableWindow(files > 0);
}

BOOL CReadMessageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    PlaceButtons();
    m_pMessage = READEMLMESSAGE(&m_ref, 0);
    // Simple MAPI messages can be edited and saved back; cc:Mail messages cannot.
    if (m_ref.serviceId != kMapiServiceId) SendDlgItemMessage(IDC_READ_TEXT, EM_SETREADONLY, TRUE, 0);
    ShowMessage();
    if (m_nIndex == 0) {
        GetDlgItem(IDC_READ_PREV)->EnableWindow(FALSE);
    } else if (m_nIndex == m_nCount - 1) {
        GetDlgItem(IDC_READ_NEXT)->EnableWindow(FALSE);
    }
    SetDefID(IDC_READ_REPLY);
    return TRUE;
}

void CReadMessageDlg::SaveModifiedText() {
    if (m_ref.serviceId != kMapiServiceId || m_pMessage == nullptr) return;
    if (!SendDlgItemMessage(IDC_READ_TEXT, EM_GETMODIFY, 0, 0)) return;
    if (AfxMessageBox("Modification found, save changes ?", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) return;
    CString field;
    GetDlgItemText(IDC_READ_TEXT, field);
    const ULONG files = m_pMessage->lpFiles != nullptr ? m_pMessage->nFileCount : 0;
    const std::string trimmed = WithoutTrailingBlanks(field.str());
    std::string text = trimmed + std::string(files, ' ');
    // The record carries the new text, and each attachment at its own blank, for the save only.
    LPSTR ownText = m_pMessage->lpszNoteText;
    std::vector<ULONG> ownPositions;
    for (ULONG i = 0; i < files; ++i) {
        ownPositions.push_back(m_pMessage->lpFiles[i].nPosition);
        m_pMessage->lpFiles[i].nPosition = static_cast<ULONG>(trimmed.size()) + i;
    }
    m_pMessage->lpszNoteText = text.data();
    CMailService* service = GetService(kMapiServiceId);
    const BOOL saved = service != nullptr && service->SaveMessage(m_pMessage, 0, &m_ref);
    m_pMessage->lpszNoteText = ownText;
    for (ULONG i = 0; i < files; ++i) m_pMessage->lpFiles[i].nPosition = ownPositions[i];
    if (!saved) {
        AfxMessageBox(IDS_TEXT_NOT_SAVED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SendDlgItemMessage(IDC_READ_TEXT, EM_SETMODIFY, FALSE, 0);
    DISPOSEEMLMESSAGE(&m_ref, m_pMessage);
    m_pMessage = READEMLMESSAGE(&m_ref, 0);
    ShowMessage();
}

void CReadMessageDlg::OnReply() {
    SaveModifiedText();
    REPLYEMLMESSAGE(&m_ref, m_hWnd);
}

void CReadMessageDlg::OnForward() {
    SaveModifiedText();
    FORWARDEMLMESSAGE(&m_ref, m_hWnd);
}

void CReadMessageDlg::OnSave() {
    SaveModifiedText();
    SAVEEMLMESSAGE(&m_ref, m_hWnd);
}

void CReadMessageDlg::OnPrint() {
    SaveModifiedText();
    ONPRINTMAILMSG(m_hWnd, &m_ref);
}

void CReadMessageDlg::OnPrev() {
    SaveModifiedText();
    EndDialog(IDC_READ_PREV);
}

void CReadMessageDlg::OnNext() {
    SaveModifiedText();
    EndDialog(IDC_READ_NEXT);
}

// The caller deletes the message; an edit is dropped.
void CReadMessageDlg::OnDelete() { EndDialog(IDC_READ_DELETE); }

void CReadMessageDlg::OnOK() {
    SaveModifiedText();
    EndDialog(IDOK);
}

void CReadMessageDlg::OnSaveAttachments() {
    if (m_pMessage == nullptr) return;
    CSaveAttachmentsDlg dialog(m_pMessage->lpFiles, m_pMessage->nFileCount, this);
    dialog.DoModal();
}

void CReadMessageDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kReadMessageHelpContext); }

void CReadMessageDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    RestoreButtonProcedures();
    if (g_readMessageDialog == this) g_readMessageDialog = nullptr;
    CDialog::OnDestroy();
}

LRESULT WINAPI BUTTONCONTROLSUBCLASSPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CReadMessageDlg* dialog = OpenReadMessageDialog();
    if (dialog == nullptr) return DefWindowProc(window, message, wParam, lParam);
    if (message == WM_KEYUP) dialog->MakeFocusedButtonDefault();
    const WNDPROC previous = dialog->PreviousProcedureOf(GetDlgCtrlID(window));
    return previous != nullptr ? CallWindowProc(previous, window, message, wParam, lParam)
                               : DefWindowProc(window, message, wParam, lParam);
}
