// VimAddressEntry, one entry of cc:Mail's directory or lists, and CVimAddressBookCursor, which
// reads one address book entry by entry through the VIM service's session.
#pragma once

#include <string>

#include "afx/afxwin.h"
#include "host/vim.h"

#pragma GCC visibility push(hidden)

class CVimService;

struct VimAddressEntry {
    std::string name;
    std::string address;
};

class CVimAddressBookCursor : public CObject {
public:
    // "" is the directory; VIM_PUBLIC and VIM_PRIVATE the lists. A null service opens nothing.
    CVimAddressBookCursor(LPCSTR name, CVimService* service);
    // Closes the book when it was opened.
    ~CVimAddressBookCursor() override;
    CVimAddressBookCursor(const CVimAddressBookCursor&) = delete;
    CVimAddressBookCursor& operator=(const CVimAddressBookCursor&) = delete;

    // Back to the start: the first entry, or null for none (or a book not opened).
    VimAddressEntry* Restart();
    // The next entry, or null at the end. The entry is the cursor's own, until the next call.
    VimAddressEntry* NextEntry();

private:
    CVimService* m_pService;
    VIMADDRESSBOOK m_hBook = 0;
    BOOL m_bOpened = FALSE;
    BOOL m_bMoreEntries = FALSE;
    VimKey m_position{};
    VimAddressEntry m_current;
    ULONG m_nType = 0;
};

#pragma GCC visibility pop
