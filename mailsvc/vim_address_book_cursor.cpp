#include "mailsvc/vim_address_book_cursor.h"

#include <cstring>

#include "mailsvc/vim_service.h"

CVimAddressBookCursor::CVimAddressBookCursor(LPCSTR name, CVimService* service) : m_pService(service) {
    if (service == nullptr || service->Api().openAddressBook == nullptr) return;
    m_bOpened = service->Api().openAddressBook(service->GetSession(), name, &m_hBook) == VIM_SUCCESS;
}

CVimAddressBookCursor::~CVimAddressBookCursor() {
    if (m_bOpened && m_pService->Api().closeAddressBook != nullptr) m_pService->Api().closeAddressBook(m_hBook);
}

VimAddressEntry* CVimAddressBookCursor::Restart() {
    m_current = VimAddressEntry{};
    m_position = VimKey{};
    m_bMoreEntries = TRUE;
    return NextEntry();
}

VimAddressEntry* CVimAddressBookCursor::NextEntry() {
    if (!m_bOpened || !m_bMoreEntries || m_pService->Api().enumerateAddressBookEntries == nullptr) return nullptr;
    char name[1024] = {};
    VimAddressValue address{};
    ULONG type = 0;
    VimAttribute attributes[] = {{VIM_ATTR_NAME, sizeof name, name},
                                 {VIM_ATTR_ADDRESS, sizeof address, &address},
                                 {VIM_ATTR_TYPE, sizeof type, &type}};
    const VimKey root{};
    WORD count = 1;
    if (m_pService->Api().enumerateAddressBookEntries(m_hBook, &root, 0, &m_position, 1, 3, attributes, &count,
                                                      VIM_ORDER_OF_BOOK, 0, &m_bMoreEntries) != VIM_SUCCESS ||
        count == 0) {
        m_bMoreEntries = FALSE;
        return nullptr;
    }
    m_current.name.assign(name, strnlen(name, sizeof name));
    m_current.address.assign(address.text, strnlen(address.text, sizeof address.text));
    m_nType = type;
    return &m_current;
}
