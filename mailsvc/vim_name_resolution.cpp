// Names through cc:Mail's directory: a typed name to one entry (Select Recipient when several
// match), and the directory dialog as the address book.
#include <cstring>
#include <vector>

#include "mailsvc/email_ids.h"
#include "mailsvc/recipient_entries.h"
#include "mailsvc/select_recipient_dlg.h"
#include "mailsvc/vim_directory_dlg.h"
#include "mailsvc/vim_service.h"

namespace {

CWnd* OwnerOf(HWND parent) { return parent ? CWnd::FromHandle(parent) : nullptr; }

}  // namespace

// Gathers all matches, settles on one and frees the rest. A single match is taken without asking,
// and several need MAPI_DIALOG and a choice by the user. On FALSE the caller's pointer is not
// written; on TRUE the caller owns the entry and frees it with FreeRecipients and a count of 1.
BOOL CVimService::ResolveName(LPCSTR name, HWND parent, DWORD flags, MapiRecipDesc** recipient) {
    if (!IsLoggedOn() || name == nullptr || recipient == nullptr || m_api.openAddressBook == nullptr ||
        m_api.matchAddressBook == nullptr || m_api.getABEntryAttributes == nullptr) {
        return FALSE;
    }
    VIMADDRESSBOOK book = 0;
    if (m_api.openAddressBook(m_session, "", &book) != VIM_SUCCESS) return FALSE;
    std::vector<MapiRecipDesc*> candidates;
    // Kept outside the loop so that each call continues from the match before. The first status
    // other than success ends the search.
    VimKey position{};
    VimKey entry{};
    while (m_api.matchAddressBook(book, VIM_MATCH_ON_NAME, name, VIM_MATCH_NAME_RULE, 0, &position, &entry) ==
           VIM_SUCCESS) {
        char entryName[1024] = {};
        VimAddressValue address{};
        VimAttribute attributes[] = {{VIM_ATTR_NAME, sizeof entryName, entryName},
                                     {VIM_ATTR_ADDRESS, sizeof address, &address}};
        if (m_api.getABEntryAttributes(book, &position, 0, 2, attributes) == VIM_SUCCESS) {
            // Taken from HandOutEntries so that FreeRecipients will accept it, both below and from
            // the caller.
            MapiRecipDesc* candidate = HandOutEntries(1);
            SetRecipientEntry(*candidate, MAPI_ORIG, {entryName, strnlen(entryName, sizeof entryName)},
                              {address.text, strnlen(address.text, sizeof address.text)});
            candidates.push_back(candidate);
        }
    }
    BOOL found = FALSE;
    std::size_t chosen = 0;
    if (candidates.size() == 1) {
        found = TRUE;
    } else if (candidates.size() > 1 && (flags & MAPI_DIALOG) != 0) {
        CSelectRecipientDlg dialog(candidates, OwnerOf(parent));
        // OK can come without a choice, which a negative index shows; the name then counts as not
        // found.
        if (dialog.DoModal() == IDOK && dialog.m_nChosen >= 0) {
            chosen = static_cast<std::size_t>(dialog.m_nChosen);
            found = TRUE;
        }
    }
    if (found) {
        *recipient = candidates[chosen];
        // Takes the chosen entry out of the list before the rest are freed. With three matches and
        // index 1 chosen, entries 0 and 2 are freed.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    for (MapiRecipDesc* left : candidates) FreeRecipients(left, 1);
    if (m_api.closeAddressBook != nullptr) m_api.closeAddressBook(book);
    return found;
}

BOOL CVimService::ShowAddressBook(HWND parent, LPCSTR caption, DWORD editFields, LPCSTR labels, DWORD* count,
                                  MapiRecipDesc** entries) {
    // Only the exact values 1 and 2 give recipient lists. Any other value, such as 0 or 3, opens
    // the dialog for browsing alone.
    WORD templateId = IDD_VIM_DIRECTORY;
    if ((editFields >> 16) == 0 && editFields == 1) templateId = IDD_VIM_DIRECTORY_TO;
    if ((editFields >> 16) == 0 && editFields == 2) templateId = IDD_VIM_DIRECTORY_TO_CC;
    CVimDirectoryDlg dialog(caption, labels, count, entries, templateId, OwnerOf(parent), this);
    // The count and the entries are written by the dialog's OnOK, so a cancelled dialog leaves
    // them untouched.
    return dialog.DoModal() == IDOK;
}
