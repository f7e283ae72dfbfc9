// CMailItem: one message of the list: its service, the enumeration reference that names it, its
// flags as read (bit 0: unread) and the three texts of its columns.
#pragma once

#include <string>

#include "mailsvc/email.h"

#pragma GCC visibility push(hidden)

struct CMailItem {
    SHORT m_nService = -1;
    EmlEnumRef m_ref{};
    DWORD m_flFlags = 0;
    std::string m_strFrom;
    std::string m_strSubject;
    std::string m_strDate;  // YYYY/MM/DD HH:MM

    bool Unread() const { return (m_flFlags & MAPI_UNREAD) != 0; }
    void MarkRead() { m_flFlags &= ~MAPI_UNREAD; }
    // The item's sort key for the key number (0 From, 1 Subject, 2 Date): a blank when the field
    // is empty or the key unknown.
    std::string SortKey(SHORT sortKey) const;
};

namespace crvmail {

// True when both name one message: the service id and the service's whole message id (Simple
// MAPI: the id text of the position; VIM: the 8 bytes of its message reference).
bool CompareRefs(const EmlEnumRef& ref, const EmlEnumRef* itemRef);

}  // namespace crvmail

#pragma GCC visibility pop
