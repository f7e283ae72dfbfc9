// The VIM back end: the library, the log-on loop with cc:Mail's Log In dialog, the walk over the
// message container and the container's counts.
#include "mailsvc/vim_service.h"


#include "mailsvc/email_ids.h"
#include "mailsvc/recipient_entries.h"
#include "mailsvc/vim_enum_ref.h"
#include "mailsvc/vim_login_dlg.h"

IMPLEMENT_DYNAMIC(CVimService, CMailService)

namespace {

constexpr int kPathSize = 256;
constexpr int kCredentialSize = 64;

// The pointer type is taken from the member passed in, and nothing checks it against the real
// function. A name the library does not export leaves the member null, which is why the methods
// test an entry point before they call it.
template <class Proc>
void Bind(HINSTANCE library, LPCSTR name, Proc& proc) {
    proc = reinterpret_cast<Proc>(GetProcAddress(library, name));
}

// The statuses after which cc:Mail wants the path, the name or the password.
bool AsksForLogInData(VIMSTATUS status) {
    return status == VIM_E_NO_POST_OFFICE || status == VIM_E_UNKNOWN_USER || status == VIM_E_WRONG_PASSWORD;
}

}  // namespace

// Succeeds as soon as the library is loaded, even if some entry points are absent. An absent one
// makes only the operations that need it fail or do less.
BOOL CVimService::LoadServiceLibrary() {
    // Keeps the system from showing its own message box when the library is not found. The former
    // mode is put back right after the load, so both outcomes leave it as it was.
    const UINT previousMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    m_hLibrary = LoadLibrary("VIM.DLL");
    SetErrorMode(previousMode);
    // Values up to HINSTANCE_ERROR are error codes and not handles, so a plain test for null would
    // not be enough.
    if (!(HINSTANCE_ERROR < m_hLibrary)) return FALSE;
    m_bMoreMessages = 1;
    Bind(m_hLibrary, "VIMOpenSession", m_api.openSession);
    Bind(m_hLibrary, "VIMCloseSession", m_api.closeSession);
    Bind(m_hLibrary, "VIMGetDefaultSessionInfo", m_api.getDefaultSessionInfo);
    Bind(m_hLibrary, "VIMOpenMessageContainer", m_api.openMessageContainer);
    Bind(m_hLibrary, "VIMCloseMessageContainer", m_api.closeMessageContainer);
    Bind(m_hLibrary, "VIMEnumerateMessages", m_api.enumerateMessages);
    Bind(m_hLibrary, "VIMOpenMessage", m_api.openMessage);
    Bind(m_hLibrary, "VIMEnumerateMessageItems", m_api.enumerateMessageItems);
    Bind(m_hLibrary, "VIMGetMessageHeader", m_api.getMessageHeader);
    Bind(m_hLibrary, "VIMMarkMessageAsRead", m_api.markMessageAsRead);
    Bind(m_hLibrary, "VIMQueryUnreadMailCount", m_api.queryUnreadMailCount);
    Bind(m_hLibrary, "VIMQueryNewMessages", m_api.queryNewMessages);
    Bind(m_hLibrary, "VIMRemoveMessage", m_api.removeMessage);
    Bind(m_hLibrary, "VIMOpenAddressBook", m_api.openAddressBook);
    Bind(m_hLibrary, "VIMCloseAddressBook", m_api.closeAddressBook);
    Bind(m_hLibrary, "VIMMatchAddressBook", m_api.matchAddressBook);
    Bind(m_hLibrary, "VIMGetABEntryAttributes", m_api.getABEntryAttributes);
    Bind(m_hLibrary, "VIMEnumerateAddressBookEntries", m_api.enumerateAddressBookEntries);
    Bind(m_hLibrary, "VIMCreateMessage", m_api.createMessage);
    Bind(m_hLibrary, "VIMCloseMessage", m_api.closeMessage);
    Bind(m_hLibrary, "VIMSetMessageHeader", m_api.setMessageHeader);
    Bind(m_hLibrary, "VIMSetMessageItem", m_api.setMessageItem);
    Bind(m_hLibrary, "VIMSetMessageRecipient", m_api.setMessageRecipient);
    Bind(m_hLibrary, "VIMSendMessage", m_api.sendMessage);
    Bind(m_hLibrary, "VIMGetMessageItem", m_api.getMessageItem);
    Bind(m_hLibrary, "VIMEnumerateMessageRecipients", m_api.enumerateMessageRecipients);
    return TRUE;
}

void CVimService::FreeServiceLibrary() {
    // The same test as in LoadServiceLibrary, so a failed load is not freed.
    if (HINSTANCE_ERROR < m_hLibrary) FreeLibrary(m_hLibrary);
    // The library's sessions and entry points went with it.
    m_hLibrary = HINSTANCE();
    // Clearing the entry points makes the null tests in the other methods refuse calls into the
    // unloaded library. The table of handed out entries is kept, so FreeRecipients still works on
    // them.
    m_api = EntryPoints{};
    m_session = 0;
    m_container = 0;
    m_bLoggedOn = 0;
}

SHORT CVimService::GetServiceName(LPSTR buffer, SHORT size) {
    return static_cast<SHORT>(LoadString(AfxGetResourceHandle(), IDS_VIM_SERVICE_NAME, buffer, size));
}

// Opens a session and then the message container, and counts as logged on only when both are open.
// The name and password are read and also written: each buffer must have room for kCredentialSize
// characters, because the dialog's texts are copied back into them.
BOOL CVimService::Logon(HWND parent, LPSTR name, LPSTR password, DWORD flags) {
    m_bLoggedOn = 0;
    if (m_api.openSession == nullptr || name == nullptr || password == nullptr) return FALSE;
    char path[kPathSize] = {};
    char defaultName[kPathSize] = {};
    if (m_api.getDefaultSessionInfo == nullptr ||
        m_api.getDefaultSessionInfo(kPathSize, path, kPathSize, defaultName) != VIM_SUCCESS) {
        // The path is emptied because a failed call may have left part of one in the buffer. The
        // default name is fetched along with it but not used.
        path[0] = '\0';
    }
    // Repeats until a session opens, the user cancels, or a status comes that new log-in data
    // cannot cure. With MAPI_LOGON_UI a wrong password shows the dialog and OK tries again;
    // without that flag the first failure is final.
    for (;;) {
        m_session = 0;
        const VIMSTATUS status = m_api.openSession(path, name, password, VIM_VERSION, VIM_CHARSET, &m_session);
        if (status == VIM_SUCCESS) break;
        if (!AsksForLogInData(status) || (flags & MAPI_LOGON_UI) == 0) return FALSE;
        CVimLogInDlg dialog(path, name, password, parent ? CWnd::FromHandle(parent) : nullptr);
        if (dialog.DoModal() != IDOK) return FALSE;
        // The next attempt uses these same buffers, so after success the caller holds the name and
        // password that worked. A name of 70 characters is cut to 63.
        dialog.CopyOutLogIn(path, kPathSize, name, kCredentialSize, password, kCredentialSize);
    }
    m_container = 0;
    if (m_api.openMessageContainer == nullptr ||
        m_api.openMessageContainer(m_session, nullptr, &m_container) != VIM_SUCCESS) {
        // A session without its container is of no use: it is closed again.
        if (m_api.closeSession != nullptr && m_api.closeSession(m_session) == VIM_SUCCESS) m_session = 0;
        return FALSE;
    }
    m_bLoggedOn = 1;
    return TRUE;
}

// Closes in the reverse order of Logon, the container before the session it was opened in. The
// logged-on flag is cleared only after both calls succeed.
BOOL CVimService::Logoff(HWND /*parent*/) {
    if (!IsLoggedOn()) return FALSE;
    if (m_api.closeMessageContainer == nullptr || m_api.closeMessageContainer(m_container) != VIM_SUCCESS) {
        return FALSE;
    }
    if (m_api.closeSession == nullptr || m_api.closeSession(m_session) != VIM_SUCCESS) return FALSE;
    m_session = 0;
    m_container = 0;
    m_bLoggedOn = 0;
    return TRUE;
}

// Moves the reference one message on. A fresh reference begins a new walk and ignores the flag
// left by an earlier one. The flag belongs to the service and not to the reference, so it
// describes the latest step taken.
BOOL CVimService::FindNextMessage(LPCSTR /*messageType*/, DWORD /*flags*/, EmlEnumRef* ref) {
    if (!IsLoggedOn() || m_api.enumerateMessages == nullptr) return FALSE;
    // The previous step found the last message.
    if (ref->serviceId != kFreshReference && m_bMoreMessages == 0) return FALSE;
    // The library writes the found message's reference straight into the caller's structure, where
    // ReadMessage and DeleteMessage look for it.
    VimAttribute reference{VIM_ATTR_REFERENCE, sizeof(VimKey), ReferenceOf(ref)};
    WORD count = 1;
    const VIMSTATUS status = m_api.enumerateMessages(m_container, PositionOf(ref), 1, 1, &reference, &count,
                                                     VIM_ATTR_TYPE, VIM_MAIL, 0, &m_bMoreMessages);
    // A successful call can still find nothing, so the count is tested as well.
    return status == VIM_SUCCESS && count == 1;
}

// Removes the message that the last successful step stored in the reference, so FindNextMessage
// has to come first.
BOOL CVimService::DeleteMessage(EmlEnumRef* ref) {
    if (!IsLoggedOn() || m_api.removeMessage == nullptr) return FALSE;
    return m_api.removeMessage(m_container, ReferenceOf(ref)) == VIM_SUCCESS;
}

BOOL CVimService::QueryNewMessages() {
    if (!IsLoggedOn() || m_api.queryNewMessages == nullptr) return FALSE;
    // The status of the call is not looked at; the answer stays FALSE unless the library sets it.
    BOOL newMessages = FALSE;
    m_api.queryNewMessages(m_container, &newMessages);
    return newMessages;
}

SHORT CVimService::GetNumUnread() {
    if (!IsLoggedOn() || m_api.queryUnreadMailCount == nullptr) return 0;
    ULONG count = 0;
    m_api.queryUnreadMailCount(m_container, &count);
    return static_cast<SHORT>(count & 0xFFFF);
}

// Remembers the size of each array by its address. ResolveName and the directory dialog take their
// results from here, and FreeRecipients relies on the record.
MapiRecipDesc* CVimService::HandOutEntries(std::size_t count) {
    MapiRecipDesc* entries = NewRecipientEntries(count);
    m_handedOut[entries] = count;
    return entries;
}

BOOL CVimService::FreeRecipients(MapiRecipDesc* entries, DWORD count) {
    // An empty result is freed with success and without looking at the pointer, which may never
    // have been set.
    if (count == 0) return TRUE;
    // Only an array this service handed out, with the count it had then.
    const auto handedOut = m_handedOut.find(entries);
    if (handedOut == m_handedOut.end()) return FALSE;
    // The recorded size is used and not the caller's: an array of 3 freed with a count of 1 is
    // still freed whole.
    FreeRecipientEntries(entries, handedOut->second);
    // With its record gone, a second call for the same array gives FALSE and does not free it
    // again.
    m_handedOut.erase(handedOut);
    return TRUE;
}

// Every save is refused, and the message and the reference are left as they were.
BOOL CVimService::SaveMessage(MapiMessage* /*message*/, DWORD /*flags*/, EmlEnumRef* /*ref*/) { return FALSE; }
