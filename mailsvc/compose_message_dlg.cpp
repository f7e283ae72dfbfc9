// The Compose Message dialog: addressing, attaching, and sending through each logged-on service.
#include "mailsvc/compose_message_dlg.h"

#include "mailsvc/attach_file_dlg.h"
#include "mailsvc/compose_ids.h"
#include "mailsvc/email.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/message_texts.h"
#include "mailsvc/sending_message_dlg.h"
#include "mailsvc/service_iterator.h"
#include "mailsvc/service_registry.h"
#include "mailsvc/text_trimming.h"

namespace {

constexpr int kNameSize = 256;
constexpr int kSubjectSize = 256;
constexpr int kServiceNameSize = 256;

RecipientItem* ItemAt(CListBox* list, int index) { return static_cast<RecipientItem*>(list->GetItemDataPtr(index)); }

// Deletes every entry's data, as the list's kind of data says, and empties the list.
template <class Data>
void FreeEntries(CListBox* list) {
    if (list == nullptr) return;
    for (int i = 0; i < list->GetCount(); ++i) delete static_cast<Data*>(list->GetItemDataPtr(i));
    list->ResetContent();
}

std::string ServiceName(SHORT serviceId) {
    char name[kServiceNameSize] = {};
    if (CMailService* service = GetService(serviceId)) service->GetServiceName(name, kServiceNameSize);
    return name;
}

}  // namespace

BEGIN_MESSAGE_MAP(CComposeMessageDlg, CDialog)
    ON_BN_CLICKED(IDC_COMPOSE_ADDRESS, OnAddress)
    ON_BN_CLICKED(IDC_COMPOSE_TO_BUTTON, OnToButton)
    ON_BN_CLICKED(IDC_COMPOSE_CC_BUTTON, OnCcButton)
    ON_BN_CLICKED(IDC_COMPOSE_ATTACH, OnAttach)
    ON_BN_CLICKED(IDC_COMPOSE_REMOVE, OnRemoveAttachment)
    ON_EN_SETFOCUS(IDC_COMPOSE_NAME, OnNameFocus)
    ON_EN_KILLFOCUS(IDC_COMPOSE_NAME, OnFieldLeft)
    ON_EN_SETFOCUS(IDC_COMPOSE_SUBJECT, OnSubjectFocus)
    ON_EN_KILLFOCUS(IDC_COMPOSE_SUBJECT, OnFieldLeft)
    ON_LBN_SETFOCUS(IDC_COMPOSE_TO_LIST, OnToListFocus)
    ON_LBN_KILLFOCUS(IDC_COMPOSE_TO_LIST, OnToListLeft)
    ON_LBN_SETFOCUS(IDC_COMPOSE_CC_LIST, OnCcListFocus)
    ON_LBN_KILLFOCUS(IDC_COMPOSE_CC_LIST, OnCcListLeft)
    ON_BN_CLICKED(IDC_COMPOSE_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CComposeMessageDlg::CComposeMessageDlg(const MapiMessage* prefilled, SHORT serviceId, LPCSTR caption,
                                       CWnd* pParent, UINT nIDTemplate)
    : CDialog(nIDTemplate, pParent), m_pPrefilled(prefilled), m_nServiceId(serviceId), m_lpszCaption(caption) {}

CListBox* CComposeMessageDlg::ToList() const { return GetDlgItemAs<CListBox>(IDC_COMPOSE_TO_LIST); }
CListBox* CComposeMessageDlg::CcList() const { return GetDlgItemAs<CListBox>(IDC_COMPOSE_CC_LIST); }
CListBox* CComposeMessageDlg::AttachmentList() const { return GetDlgItemAs<CListBox>(IDC_COMPOSE_ATTACHMENTS); }

void CComposeMessageDlg::AddRecipient(CListBox* list, const RecipientItem& item) {
    const int index = list->AddString(item.name.c_str());
    if (index >= 0) list->SetItemDataPtr(index, new RecipientItem(item));
}

BOOL CComposeMessageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_addressButton.AutoLoad(IDC_COMPOSE_ADDRESS, this);
    if (m_lpszCaption != nullptr) SetWindowText(m_lpszCaption);
    if (m_pPrefilled == nullptr) return TRUE;
    SetDlgItemText(IDC_COMPOSE_SUBJECT, OrEmpty(m_pPrefilled->lpszSubject));
    SetDlgItemText(IDC_COMPOSE_TEXT, OrEmpty(m_pPrefilled->lpszNoteText));
    const ULONG recipients = m_pPrefilled->lpRecips != nullptr ? m_pPrefilled->nRecipCount : 0;
    for (ULONG i = 0; i < recipients; ++i) {
        const MapiRecipDesc& entry = m_pPrefilled->lpRecips[i];
        const RecipientItem item{entry.ulRecipClass, OrEmpty(entry.lpszName), OrEmpty(entry.lpszAddress),
                                 m_nServiceId};
        AddRecipient(entry.ulRecipClass <= MAPI_TO ? ToList() : CcList(), item);
    }
    const ULONG files = m_pPrefilled->lpFiles != nullptr ? m_pPrefilled->nFileCount : 0;
    for (ULONG i = 0; i < files; ++i) {
        const MapiFileDesc& file = m_pPrefilled->lpFiles[i];
        const int index = AttachmentList()->AddString(OrEmpty(file.lpszFileName));
        if (index >= 0) AttachmentList()->SetItemDataPtr(index, new std::string(OrEmpty(file.lpszPathName)));
    }
    if (recipients == 0) return TRUE;
    GotoDlgCtrl(GetDlgItem(IDC_COMPOSE_TEXT));
    return FALSE;
}

BOOL CComposeMessageDlg::IsNameListed(LPCSTR name) {
    for (CListBox* list : {ToList(), CcList()}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            if (text.CompareNoCase(name) == 0) return TRUE;
        }
    }
    return FALSE;
}

void CComposeMessageDlg::ShowAlreadyListed(LPCSTR name) {
    MessageBeep(MB_ICONSTOP);
    CString text;
    AfxFormatString1(text, IDS_NAME_ALREADY_LISTED, name);
    MessageBox(text, "Name Already Listed", MB_OK | MB_ICONSTOP);
}

void CComposeMessageDlg::ResolveNameInto(bool toList) {
    CListBox* list = toList ? ToList() : CcList();
    const int selected = list->GetCurSel();
    if (selected != LB_ERR) {
        delete ItemAt(list, selected);
        list->DeleteString(static_cast<UINT>(selected));
        if (toList) m_bReady = 0;
        return;
    }
    CWnd* nameField = GetDlgItem(IDC_COMPOSE_NAME);
    char typed[kNameSize] = {};
    GetDlgItemText(IDC_COMPOSE_NAME, typed, kNameSize);
    const std::string name = WithoutTrailingBlanks(typed);
    if (name.empty()) {
        if (toList) m_bReady = ToList()->GetCount() > 0 ? 1 : 0;
        GotoDlgCtrl(nameField);
        return;
    }
    m_bReady = 0;
    if (IsNameListed(name.c_str())) {
        ShowAlreadyListed(name.c_str());
    } else {
        MapiRecipDesc* entry = nullptr;
        const SHORT serviceId = CHECKNAME(name.c_str(), m_hWnd, &entry);
        if (serviceId >= 0) {
            AddRecipient(list, {toList ? MAPI_TO : MAPI_CC, OrEmpty(entry->lpszName), OrEmpty(entry->lpszAddress),
                                serviceId});
            DISPOSERECIPIENT(serviceId, entry, 1);
            SetDlgItemText(IDC_COMPOSE_NAME, "");
            if (toList) m_bReady = 1;
        } else if (serviceId == -1) {
            CString text;
            AfxFormatString1(text, IDS_NAME_NOT_RESOLVED, name.c_str());
            MessageBox(text, "Could Not Resolve", MB_OK);
        }
    }
    GotoDlgCtrl(nameField);
}

void CComposeMessageDlg::OnToButton() { ResolveNameInto(true); }
void CComposeMessageDlg::OnCcButton() { ResolveNameInto(false); }

void CComposeMessageDlg::OnAddress() {
    SHORT serviceId = -1;
    ULONG count = 0;
    MapiRecipDesc* chosen = nullptr;
    if (!ADDRESSBOOK(m_hWnd, &serviceId, nullptr, 2, &count, &chosen)) return;
    for (ULONG i = 0; chosen != nullptr && i < count; ++i) {
        const char* name = OrEmpty(chosen[i].lpszName);
        if (IsNameListed(name)) {
            ShowAlreadyListed(name);
            continue;
        }
        AddRecipient(chosen[i].ulRecipClass == MAPI_TO ? ToList() : CcList(),
                     {chosen[i].ulRecipClass, name, OrEmpty(chosen[i].lpszAddress), serviceId});
    }
    DISPOSERECIPIENT(serviceId, chosen, count);
}

void CComposeMessageDlg::OnAttach() {
    std::string lastDirectory;
    std::string lastFileName;
    for (;;) {
        CAttachFileDlg dialog(this, lastDirectory, lastFileName);
        if (dialog.DoModal() != IDOK) break;
        const CString path = dialog.GetPathName();
        const CString title = dialog.GetFileName();
        const int index = AttachmentList()->AddString(title);
        if (index >= 0) AttachmentList()->SetItemDataPtr(index, new std::string(path.str()));
        lastDirectory = path.str().substr(0, path.str().find_last_of("/\\") + 1);
        lastFileName = title.str();
    }
}

void CComposeMessageDlg::OnRemoveAttachment() {
    CListBox* list = AttachmentList();
    const int selected = list->GetCurSel();
    if (selected == LB_ERR) return;
    delete static_cast<std::string*>(list->GetItemDataPtr(selected));
    list->DeleteString(static_cast<UINT>(selected));
}

void CComposeMessageDlg::OnNameFocus() { SetDefID(IDC_COMPOSE_TO_BUTTON); }
// Enter in the subject does nothing: the hidden BCC button is the default there.
void CComposeMessageDlg::OnSubjectFocus() { SetDefID(IDC_COMPOSE_BCC); }
void CComposeMessageDlg::OnFieldLeft() { SetDefID(IDOK); }

void CComposeMessageDlg::OnToListFocus() {
    CcList()->SetCurSel(-1);
    SetDlgItemText(IDC_COMPOSE_TO_BUTTON, "&Remove");
}
void CComposeMessageDlg::OnToListLeft() { SetDlgItemText(IDC_COMPOSE_TO_BUTTON, "&To:"); }
void CComposeMessageDlg::OnCcListFocus() {
    ToList()->SetCurSel(-1);
    SetDlgItemText(IDC_COMPOSE_CC_BUTTON, "&Remove");
}
void CComposeMessageDlg::OnCcListLeft() { SetDlgItemText(IDC_COMPOSE_CC_BUTTON, "&CC:"); }

void CComposeMessageDlg::OnOK() {
    GotoDlgCtrl(GetDlgItem(IDC_COMPOSE_NAME));
    ResolveNameInto(true);
    const bool ready = m_bReady != 0;
    m_bReady = 0;
    if (ready && SendComposedMessage()) EndDialog(IDOK);
}

std::string CComposeMessageDlg::ComposedText() const {
    CString field;
    GetDlgItemText(IDC_COMPOSE_TEXT, field);
    const auto blanks = static_cast<std::size_t>(AttachmentList()->GetCount());
    return WithoutTrailingBlanks(field.str()) + std::string(blanks, ' ');
}

void CComposeMessageDlg::ReportUnreachableRecipients() {
    for (CListBox* list : {ToList(), CcList()}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            const RecipientItem* item = ItemAt(list, i);
            if (ISSERVICEAVAILABLE(item->serviceId)) continue;
            CString text;
            AfxFormatString1(text, IDS_SERVICE_NOT_LOGGED_ON, item->name.c_str());
            MessageBox(text, "Send", MB_OK | MB_ICONEXCLAMATION);
        }
    }
}

int CComposeMessageDlg::SubmitToService(SHORT serviceId, const std::string& subject, const std::string& text,
                                        std::vector<MapiFileDesc>& files) {
    std::vector<MapiRecipDesc> recipients;
    const std::pair<CListBox*, ULONG> lists[] = {{ToList(), MAPI_TO}, {CcList(), MAPI_CC}};
    for (const auto& [list, recipientClass] : lists) {
        for (int i = list->GetCount() - 1; i >= 0; --i) {
            RecipientItem* item = ItemAt(list, i);
            if (item->serviceId != serviceId) continue;
            recipients.push_back({0, recipientClass, item->name.data(), item->address.data(), 0, nullptr});
        }
    }
    if (recipients.empty()) return 0;
    CSendingMessageDlg sending;
    const BOOL sent = SENDMESSAGETO(recipients.data(), static_cast<ULONG>(recipients.size()), serviceId,
                                    subject.c_str(), text.c_str(), static_cast<ULONG>(files.size()),
                                    files.empty() ? nullptr : files.data(), nullptr, nullptr, FALSE, nullptr, HWND());
    return sent ? static_cast<int>(recipients.size()) : -1;
}

void CComposeMessageDlg::RemoveRecipientsOf(SHORT serviceId) {
    for (CListBox* list : {ToList(), CcList()}) {
        for (int i = list->GetCount() - 1; i >= 0; --i) {
            if (ItemAt(list, i)->serviceId != serviceId) continue;
            delete ItemAt(list, i);
            list->DeleteString(static_cast<UINT>(i));
        }
    }
}

BOOL CComposeMessageDlg::SendComposedMessage() {
    char subject[kSubjectSize] = {};
    GetDlgItemText(IDC_COMPOSE_SUBJECT, subject, kSubjectSize);
    const std::string text = ComposedText();
    const ULONG trimmedLength = static_cast<ULONG>(text.size()) - static_cast<ULONG>(AttachmentList()->GetCount());
    std::vector<std::string> paths;
    std::vector<std::string> names;
    for (int i = 0; i < AttachmentList()->GetCount(); ++i) {
        paths.push_back(*static_cast<std::string*>(AttachmentList()->GetItemDataPtr(i)));
        CString name;
        AttachmentList()->GetText(i, name);
        names.push_back(name.str());
    }
    std::vector<MapiFileDesc> files;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        files.push_back({0, 0, trimmedLength + static_cast<ULONG>(i), paths[i].data(), names[i].data(), nullptr});
    }
    ReportUnreachableRecipients();
    bool reached = false;
    bool failed = false;
    CServiceIterator it(-1);
    for (CMailService* service = it.FirstLoggedOnService(); service; service = it.NextLoggedOnService()) {
        const SHORT serviceId = service->GetServiceId();
        const int sent = SubmitToService(serviceId, subject, text, files);
        if (sent < 0) {
            CString box;
            AfxFormatString1(box, IDS_SEND_FAILED, ServiceName(serviceId).c_str());
            MessageBox(box, "Send", MB_OK | MB_ICONEXCLAMATION);
            failed = true;
        } else if (sent > 0) {
            // What went out is taken off the lists, so that sending again reaches only the others.
            RemoveRecipientsOf(serviceId);
            reached = true;
        }
    }
    return reached && !failed;
}

void CComposeMessageDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kComposeHelpContext); }

void CComposeMessageDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    FreeEntries<RecipientItem>(CcList());
    FreeEntries<RecipientItem>(ToList());
    FreeEntries<std::string>(AttachmentList());
    CDialog::OnDestroy();
}
