/*
 * Lets the user browse one address book at a time and collect recipients from it. Every list box
 * row owns a heap copy of its directory entry, kept as item data, so whatever takes a row away has
 * to delete that copy first. The view buttons refill the listing, the add buttons copy chosen rows
 * to a recipient list, and OK turns the recipient lists into one array obtained from the service.
 * Lists are looked up by control id on each use, because some templates lack them.
 */
#include "mailsvc/vim_directory_dlg.h"

#include "mailsvc/compose_ids.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/recipient_entries.h"
#include "mailsvc/vim_address_book_cursor.h"
#include "mailsvc/vim_service.h"

namespace {

// The index must be that of an existing row: the item data is cast without a check. The pointer
// stays owned by the row.
VimAddressEntry* EntryAt(CListBox* list, int index) {
    return static_cast<VimAddressEntry*>(list->GetItemDataPtr(index));
}

// Adds the name at the end of the list with a copy of the entry as its item data.
void AddEntry(CListBox* list, const VimAddressEntry& entry) {
    const int index = list->AddString(entry.name.c_str());
    // The index returned by AddString ties the copy to its own row. The row then owns the copy
    // until EmptyList or RemoveSelected deletes it.
    list->SetItemDataPtr(index, new VimAddressEntry(entry));
}

}  // namespace

// A double click in the listing runs the same handler as the To button, in every template. Where
// there is no To list, AddSelected finds no target and nothing is added.
BEGIN_MESSAGE_MAP(CVimDirectoryDlg, CDialog)
    ON_BN_CLICKED(IDC_VIEW_DIRECTORY, OnDirectory)
    ON_BN_CLICKED(IDC_VIEW_PUBLIC_LISTS, OnPublicLists)
    ON_BN_CLICKED(IDC_VIEW_PRIVATE_LISTS, OnPrivateLists)
    ON_BN_CLICKED(IDC_ADD_TO, OnAddTo)
    ON_LBN_DBLCLK(IDC_DIRECTORY_LISTING, OnAddTo)
    ON_BN_CLICKED(IDC_ADD_CC, OnAddCc)
    ON_BN_CLICKED(IDC_REMOVE_TO, OnRemoveTo)
    ON_BN_CLICKED(IDC_REMOVE_CC, OnRemoveCc)
    ON_BN_CLICKED(IDC_DIALOG_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CVimDirectoryDlg::CVimDirectoryDlg(LPCSTR caption, LPCSTR labels, DWORD* count, MapiRecipDesc** entries,
                                   UINT templateId, CWnd* pOwner, CVimService* service)
    : CDialog(templateId, pOwner),
      m_lpszCaption(caption),
      m_lpszLabels(labels),
      m_pCount(count),
      m_pEntries(entries),
      m_pService(service) {}

CListBox* CVimDirectoryDlg::List(int id) const {
    return GetDlgItem(id) != nullptr ? GetDlgItemAs<CListBox>(id) : nullptr;
}

BOOL CVimDirectoryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    if (m_lpszCaption != nullptr) SetWindowText(m_lpszCaption);
    // The button checked here has to agree with the book loaded on the next line, which is the one
    // OnDirectory loads.
    CheckRadioButton(IDC_VIEW_DIRECTORY, IDC_VIEW_PRIVATE_LISTS, IDC_VIEW_DIRECTORY);
    FillListing("");
    return TRUE;
}

void CVimDirectoryDlg::OnDirectory() { FillListing(""); }
void CVimDirectoryDlg::OnPublicLists() { FillListing(VIM_PUBLIC); }
void CVimDirectoryDlg::OnPrivateLists() { FillListing(VIM_PRIVATE); }
void CVimDirectoryDlg::OnAddTo() { AddSelected(IDC_TO_LIST); }
void CVimDirectoryDlg::OnAddCc() { AddSelected(IDC_CC_LIST); }
void CVimDirectoryDlg::OnRemoveTo() { RemoveSelected(IDC_TO_LIST); }
void CVimDirectoryDlg::OnRemoveCc() { RemoveSelected(IDC_CC_LIST); }

void CVimDirectoryDlg::EmptyList(int listId) {
    CListBox* list = List(listId);
    if (list == nullptr) return;
    // The copies are deleted while the rows still hold their pointers; after ResetContent there
    // would be no way to reach them.
    for (int i = list->GetCount() - 1; i >= 0; --i) delete EntryAt(list, i);
    list->ResetContent();
}

void CVimDirectoryDlg::FillListing(LPCSTR bookName) {
    CVimAddressBookCursor cursor(bookName, m_pService);
    EmptyList(IDC_DIRECTORY_LISTING);
    CListBox* listing = List(IDC_DIRECTORY_LISTING);
    for (VimAddressEntry* entry = cursor.Restart(); entry != nullptr; entry = cursor.NextEntry()) {
        // The row gets a copy, so its life does not depend on the cursor, which ends with this
        // method.
        AddEntry(listing, *entry);
    }
}

BOOL CVimDirectoryDlg::IsEntryListed(const char* name) const {
    for (int id : {IDC_TO_LIST, IDC_CC_LIST}) {
        CListBox* list = List(id);
        // A missing list starts at -1, so its loop does not run and the search goes on with the
        // other list.
        for (int i = list != nullptr ? list->GetCount() - 1 : -1; i >= 0; --i) {
            CString text;
            list->GetText(i, text);
            if (text == name) return TRUE;
        }
    }
    return FALSE;
}

void CVimDirectoryDlg::AddSelected(int targetId) {
    CListBox* listing = List(IDC_DIRECTORY_LISTING);
    CListBox* target = List(targetId);
    // From the bottom, so several chosen together arrive in the reverse of their listing order.
    for (int i = listing->GetCount() - 1; i >= 0; --i) {
        // GetSel gives 0 for a row that is not selected and a negative value on error; both are
        // skipped.
        if (listing->GetSel(i) <= 0) continue;
        const VimAddressEntry* entry = EntryAt(listing, i);
        // The check is made just before each add and covers both recipient lists. If two chosen
        // rows share a name, the first one added makes the second one bring up the message.
        if (IsEntryListed(entry->name.c_str())) {
            CString text;
            AfxFormatString1(text, IDS_NAME_ALREADY_LISTED, entry->name.c_str());
            MessageBox(text, "Name Exists", MB_OK);
        } else if (target != nullptr) {
            AddEntry(target, *entry);
        }
    }
}

void CVimDirectoryDlg::RemoveSelected(int listId) {
    CListBox* list = List(listId);
    const int selected = list != nullptr ? list->GetCurSel() : LB_ERR;
    if (selected == LB_ERR) return;
    // The copy goes before the row, since DeleteString drops the only pointer to it.
    delete EntryAt(list, selected);
    list->DeleteString(static_cast<UINT>(selected));
}

// The lists are read before CDialog::OnOK ends the dialog, as OnDestroy later frees their entries.
// Without both output pointers nothing is written, and with no recipients the count becomes 0
// while the entries pointer is left alone.
void CVimDirectoryDlg::OnOK() {
    if (m_pCount != nullptr && m_pEntries != nullptr) {
        CListBox* to = List(IDC_TO_LIST);
        CListBox* cc = List(IDC_CC_LIST);
        const int toCount = to != nullptr ? to->GetCount() : 0;
        const int ccCount = cc != nullptr ? cc->GetCount() : 0;
        *m_pCount = static_cast<DWORD>(toCount + ccCount);
        if (*m_pCount != 0) {
            // The array is registered with the service, so the caller gives it back through
            // FreeRecipients.
            MapiRecipDesc* entries = m_pService->HandOutEntries(*m_pCount);
            for (int i = 0; i < toCount; ++i) {
                SetRecipientEntry(entries[i], MAPI_TO, EntryAt(to, i)->name, EntryAt(to, i)->address);
            }
            for (int i = 0; i < ccCount; ++i) {
                // CC entries follow the To entries: with two To and one CC, the To rows fill 0 and
                // 1 and the CC row fills 2.
                SetRecipientEntry(entries[toCount + i], MAPI_CC, EntryAt(cc, i)->name, EntryAt(cc, i)->address);
            }
            *m_pEntries = entries;
        }
    }
    CDialog::OnOK();
}

void CVimDirectoryDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kVimDirectoryHelpContext); }

void CVimDirectoryDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    // At WM_DESTROY the child windows still exist, so the rows can still be read and their copies
    // freed, whether the dialog ended by OK or Cancel.
    for (int id : {IDC_DIRECTORY_LISTING, IDC_TO_LIST, IDC_CC_LIST}) EmptyList(id);
    CDialog::OnDestroy();
}
