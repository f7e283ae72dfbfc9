// The Remote User dialog: a typed name resolved through EMAIL's CHECKNAME, names taken from an
// address book, the list of users added (sorted, its entries in the order of its lines) and the
// statement each carries.
#include "groupsched/requests/remote_user_dlg.h"

#include <string>

#include "afx/message_map.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/email_exports.h"
#include "groupsched/requests/remote_user_resources.h"
#include "win/resources.h"

namespace {

constexpr int kNameLimit = 255;
// One less than the field, leaving room for the terminating zero: 256 gives 255.
constexpr int kStatementLimit = kInviteeStatementSize - 1;
constexpr DWORD kToField = 1;
constexpr SHORT kChooseService = -1;
constexpr SHORT kNotResolved = -1;
// Lies below kNotResolved, so a test for "not resolved or less" also catches it; cancellation must
// be tested first.
constexpr SHORT kChoiceCancelled = -2;

}  // namespace

BEGIN_MESSAGE_MAP(CRemoteUserDlg, CTeamcalDialog)
    ON_EN_CHANGE(IDC_REMOTE_NAME, OnNameChanged)
    ON_BN_CLICKED(IDC_REMOTE_ADD, OnAddUser)
    ON_BN_CLICKED(IDC_REMOTE_ADDRESS_BOOK, OnAddressBook)
    ON_BN_CLICKED(IDC_REMOTE_REMOVE, OnRemoveUser)
    ON_LBN_SELCHANGE(IDC_REMOTE_ADDED, OnSelectionChanged)
END_MESSAGE_MAP()

CRemoteUserDlg::CRemoteUserDlg(CWnd* pParent) : CTeamcalDialog(IDD_REMOTE_USER, pParent, kRemoteUserHelpContext) {
    RemoteUserResources();
}

CRemoteUserDlg::~CRemoteUserDlg() {
    // Frees the entries nobody took. After GiveUpEntries the array is empty, so entries handed
    // over are not deleted twice.
    for (int index = 0; index < m_entries.GetSize(); ++index) delete static_cast<SInvitee*>(m_entries[index]);
    m_entries.RemoveAll();
}

CListBox* CRemoteUserDlg::Added() const { return GetDlgItemAs<CListBox>(IDC_REMOTE_ADDED); }

BOOL CRemoteUserDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SendDlgItemMessage(IDC_REMOTE_STATEMENT, EM_LIMITTEXT, kStatementLimit);
    SetDlgItemText(IDC_REMOTE_STATEMENT, RemoteUserString(IDS_DEFAULT_STATEMENT));
    return TRUE;
}

// Enter presses the default button; the dialog itself ends only with Close.
void CRemoteUserDlg::OnOK() {}

// Keeps the Add button and the default button in step with the name field: Enter adds the user
// while a name is typed and closes the dialog when the field is empty.
void CRemoteUserDlg::OnNameChanged() {
    const bool typed = GetDlgItem(IDC_REMOTE_NAME)->GetWindowTextLength() > 0;
    GetDlgItem(IDC_REMOTE_ADD)->EnableWindow(typed);
    SetDefID(typed ? IDC_REMOTE_ADD : IDCANCEL);
}

void CRemoteUserDlg::OnAddUser() {
    const std::string name = ItemText(IDC_REMOTE_NAME, kNameLimit);
    if (name.empty()) return;
    MapiRecipDesc* recipient = nullptr;
    const SHORT service = teamcal::email::CheckName(name.c_str(), m_hWnd, &recipient);
    // The user cancelled the choice himself, so there is no message, and the typed name stays for
    // another try.
    if (service == kChoiceCancelled) return;
    if (service <= kNotResolved || recipient == nullptr) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        const std::string text =
            layer::SubstituteArguments(static_cast<LPCSTR>(RemoteUserString(IDS_NAME_NOT_FOUND)), {name});
        MessageBox(text.c_str(), "Corvan", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AddRemoteEntry(recipient, service);
    // The entry holds its own copies of name and address, so the recipient can be released once it
    // is added.
    teamcal::email::DisposeRecipient(service, recipient, 1);
    SetDlgItemText(IDC_REMOTE_NAME, "");
}

void CRemoteUserDlg::OnAddressBook() {
    // Passed by address: the call can replace it with the service chosen, which the entries and
    // the release below then use.
    SHORT service = kChooseService;
    DWORD count = 0;
    MapiRecipDesc* recipients = nullptr;
    if (!teamcal::email::AddressBook(m_hWnd, &service, nullptr, kToField, &count, &recipients)) return;
    // The chosen recipients share one service, and each gets the statement as it stands in the
    // field now.
    for (DWORD index = 0; recipients != nullptr && index < count; ++index) AddRemoteEntry(&recipients[index], service);
    teamcal::email::DisposeRecipient(service, recipients, count);
}

// Reads the statement at the moment of adding, so later edits of the field do not reach users
// already in the list.
SHORT CRemoteUserDlg::AddRemoteEntry(MapiRecipDesc* recipient, SHORT serviceId) {
    const std::string statement = ItemText(IDC_REMOTE_STATEMENT, kStatementLimit);
    auto* invitee = new SInvitee(recipient->lpszName, recipient->lpszAddress, serviceId, statement.c_str());
    // The line shows the name as the entry keeps it, so that both say the same.
    const int line = Added()->AddString(FieldText(invitee->name).c_str());
    // The list box refused the line: the entry is dropped too, and the negative error code is
    // returned in place of an index.
    if (line < 0) {
        delete invitee;
        return static_cast<SHORT>(line);
    }
    m_entries.InsertAt(line, invitee);
    return static_cast<SHORT>(line);
}

void CRemoteUserDlg::OnRemoveUser() {
    const int line = Added()->GetCurSel();
    if (line < 0 || line >= m_entries.GetSize()) return;
    // The array holds plain pointers, so the entry is deleted before its slot is removed; array
    // and list box must lose the same index.
    delete static_cast<SInvitee*>(m_entries[line]);
    m_entries.RemoveAt(line);
    Added()->DeleteString(static_cast<UINT>(line));
    Added()->SetCurSel(line);
    // Setting the selection from code sends no LBN_SELCHANGE, so the Remove button is updated by
    // hand.
    OnSelectionChanged();
}

void CRemoteUserDlg::OnSelectionChanged() { GetDlgItem(IDC_REMOTE_REMOVE)->EnableWindow(Added()->GetCurSel() >= 0); }
