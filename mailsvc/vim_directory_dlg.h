// CVimDirectoryDlg: cc:Mail's Directory, the VIM service's address book. The listing shows the
// directory, the public lists or the user's private lists; the To and CC lists (in the templates
// that have them) collect the recipients that OK hands back.
#pragma once

#include "afx/afxwin.h"
#include "host/mapi.h"

#pragma GCC visibility push(hidden)

class CVimService;
struct VimAddressEntry;

class CVimDirectoryDlg : public CDialog {
public:
    // templateId: IDD_VIM_DIRECTORY (browse only), IDD_VIM_DIRECTORY_TO or IDD_VIM_DIRECTORY_TO_CC.
    CVimDirectoryDlg(LPCSTR caption, LPCSTR labels, DWORD* count, MapiRecipDesc** entries, UINT templateId,
                     CWnd* pOwner, CVimService* service);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDirectory();
    void OnPublicLists();
    void OnPrivateLists();
    void OnAddTo();
    void OnAddCc();
    void OnRemoveTo();
    void OnRemoveCc();
    void OnHelp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // The list, or null when the template lacks it.
    CListBox* List(int id) const;
    void FillListing(LPCSTR bookName);
    void AddSelected(int targetId);
    void RemoveSelected(int listId);
    // Frees the entries of the list, from the last, and empties it.
    void EmptyList(int listId);
    // The name is on the To or the CC list, letter case counting.
    BOOL IsEntryListed(const char* name) const;

    LPCSTR m_lpszCaption;
    LPCSTR m_lpszLabels;
    DWORD* m_pCount;
    MapiRecipDesc** m_pEntries;
    CVimService* m_pService;
};

#pragma GCC visibility pop
