// Sending a record through cc:Mail: every part is checked as it is set, so a message goes out
// whole or not at all.
#include <cstring>
#include <string>

#include "mailsvc/email_ids.h"
#include "mailsvc/vim_service.h"

namespace {

// Recipient classes go out as given; To and any unknown class as To.
ULONG VimClassOf(ULONG recipientClass) {
    switch (recipientClass) {
        case MAPI_CC: return VIM_CC;
        case MAPI_BCC: return VIM_BCC;
        default: return VIM_TO;
    }
}

bool HasText(LPCSTR text) { return text != nullptr && text[0] != '\0'; }

// The person by name: the address is not sent, cc:Mail finds the recipient by the name (or by the
// address taken as a name when the entry has no name).
VimAddress AddressOf(const MapiRecipDesc& entry) {
    VimAddress address{};
    address.entityType = HasText(entry.lpszAddress) ? VIM_ENTITY_ENTRY : VIM_ENTITY_NAME;
    address.nameFormat = VIM_FORMAT_NATIVE;
    address.addressFormat = VIM_FORMAT_NATIVE;
    const char* name = HasText(entry.lpszName) ? entry.lpszName : entry.lpszAddress;
    if (name != nullptr) std::strncpy(address.name, name, sizeof address.name - 1);
    return address;
}

}  // namespace

BOOL CVimService::SubmitMessage(MapiMessage* message, DWORD /*flags*/) {
    if (message == nullptr || m_api.createMessage == nullptr) return FALSE;
    VIMMESSAGE outgoing = 0;
    if (m_api.createMessage(m_session, VIM_MAIL, &outgoing) != VIM_SUCCESS) return FALSE;
    bool whole = m_api.setMessageHeader != nullptr && m_api.setMessageItem != nullptr &&
                 m_api.setMessageRecipient != nullptr && m_api.sendMessage != nullptr;
    if (whole) {
        const char* subject = message->lpszSubject != nullptr ? message->lpszSubject : "";
        whole = m_api.setMessageHeader(outgoing, VIM_ATTR_SUBJECT, static_cast<ULONG>(std::strlen(subject)),
                                       subject) == VIM_SUCCESS;
    }
    if (whole && message->lpszNoteText != nullptr) {
        VimBuffer note{static_cast<ULONG>(std::strlen(message->lpszNoteText)), message->lpszNoteText, nullptr};
        whole = m_api.setMessageItem(outgoing, VIM_NOTE, VIM_TEXT, VIM_FORMAT_NATIVE, "Note", &note) == VIM_SUCCESS;
    }
    for (ULONG i = 0; whole && i < message->nFileCount; ++i) {
        const MapiFileDesc& file = message->lpFiles[i];
        VimBuffer buffer{0, nullptr, file.lpszPathName};
        whole = file.lpszPathName != nullptr &&
                m_api.setMessageItem(outgoing, VIM_FILE, nullptr, VIM_FORMAT_NATIVE, file.lpszFileName, &buffer) ==
                    VIM_SUCCESS;
    }
    for (ULONG i = 0; whole && i < message->nRecipCount; ++i) {
        const VimAddress address = AddressOf(message->lpRecips[i]);
        whole = m_api.setMessageRecipient(outgoing, VimClassOf(message->lpRecips[i].ulRecipClass), &address) ==
                VIM_SUCCESS;
    }
    if (whole && m_api.sendMessage(outgoing, nullptr, 0) == VIM_SUCCESS) return TRUE;
    AfxMessageBox(IDS_VIM_SEND_FAILED, MB_OK);
    if (m_api.closeMessage != nullptr) m_api.closeMessage(outgoing);
    return FALSE;
}
