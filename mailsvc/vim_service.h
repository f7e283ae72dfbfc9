// CVimService: Lotus cc:Mail through VIM, the mail library "VIM.DLL" loaded by name from the
// library directory and bound by name. Service id 1. VIM brings no records in the Simple MAPI
// layout and no dialogs: the service builds every record it hands out on EMAIL's heap and shows
// cc:Mail's Log In, Select Recipient and Directory dialogs itself.
#pragma once

#include <map>
#include <vector>

#include "host/vim.h"
#include "mailsvc/mail_service.h"

#pragma GCC visibility push(hidden)

class CVimService : public CMailService {
    DECLARE_DYNAMIC(CVimService)
public:
    CVimService() : CMailService(kVimServiceId) {}

    BOOL LoadServiceLibrary() override;
    void FreeServiceLibrary() override;
    SHORT GetServiceName(LPSTR buffer, SHORT size) override;
    // Asks cc:Mail's Log In dialog for the path, name and password while cc:Mail asks for them
    // and MAPI_LOGON_UI allows it; name and password receive what was last tried.
    BOOL Logon(HWND parent, LPSTR name, LPSTR password, DWORD flags) override;
    BOOL Logoff(HWND parent) override;
    BOOL FindNextMessage(LPCSTR messageType, DWORD flags, EmlEnumRef* ref) override;
    MapiMessage* ReadMessage(EmlEnumRef* ref, DWORD flags) override;
    BOOL DeleteMessage(EmlEnumRef* ref) override;
    BOOL DisposeMessage(MapiMessage* message) override;
    BOOL QueryNewMessages() override;
    SHORT GetNumUnread() override;
    BOOL ResolveName(LPCSTR name, HWND parent, DWORD flags, MapiRecipDesc** recipient) override;
    BOOL FreeRecipients(MapiRecipDesc* entries, DWORD count) override;
    BOOL ShowAddressBook(HWND parent, LPCSTR caption, DWORD editFields, LPCSTR labels, DWORD* count,
                         MapiRecipDesc** entries) override;
    BOOL SubmitMessage(MapiMessage* message, DWORD flags) override;
    // cc:Mail keeps no drafts: always FALSE.
    BOOL SaveMessage(MapiMessage* message, DWORD flags, EmlEnumRef* ref) override;

    struct EntryPoints {
        LPVIMOPENSESSION openSession = nullptr;
        LPVIMCLOSESESSION closeSession = nullptr;
        LPVIMGETDEFAULTSESSIONINFO getDefaultSessionInfo = nullptr;
        LPVIMOPENMESSAGECONTAINER openMessageContainer = nullptr;
        LPVIMCLOSEMESSAGECONTAINER closeMessageContainer = nullptr;
        LPVIMENUMERATEMESSAGES enumerateMessages = nullptr;
        LPVIMOPENMESSAGE openMessage = nullptr;
        LPVIMENUMERATEMESSAGEITEMS enumerateMessageItems = nullptr;
        LPVIMGETMESSAGEHEADER getMessageHeader = nullptr;
        LPVIMMARKMESSAGEASREAD markMessageAsRead = nullptr;
        LPVIMQUERYUNREADMAILCOUNT queryUnreadMailCount = nullptr;
        LPVIMQUERYNEWMESSAGES queryNewMessages = nullptr;
        LPVIMREMOVEMESSAGE removeMessage = nullptr;
        LPVIMOPENADDRESSBOOK openAddressBook = nullptr;
        LPVIMCLOSEADDRESSBOOK closeAddressBook = nullptr;
        LPVIMMATCHADDRESSBOOK matchAddressBook = nullptr;
        LPVIMGETABENTRYATTRIBUTES getABEntryAttributes = nullptr;
        LPVIMENUMERATEADDRESSBOOKENTRIES enumerateAddressBookEntries = nullptr;
        LPVIMCREATEMESSAGE createMessage = nullptr;
        LPVIMCLOSEMESSAGE closeMessage = nullptr;
        LPVIMSETMESSAGEHEADER setMessageHeader = nullptr;
        LPVIMSETMESSAGEITEM setMessageItem = nullptr;
        LPVIMSETMESSAGERECIPIENT setMessageRecipient = nullptr;
        LPVIMSENDMESSAGE sendMessage = nullptr;
        LPVIMGETMESSAGEITEM getMessageItem = nullptr;
        LPVIMENUMERATEMESSAGERECIPIENTS enumerateMessageRecipients = nullptr;
    };
    // count zeroed recipient entries that FreeRecipients will take back (and nothing else).
    MapiRecipDesc* HandOutEntries(std::size_t count);

    // For the directory's cursor: the bound entry points and the session they work on.
    const EntryPoints& Api() const { return m_api; }
    VIMSESSION GetSession() const { return m_session; }

private:
    // Reading, in vim_message_reading.cpp.
    void ReadHeader(VIMMESSAGE message, const VimKey& reference, MapiMessage& record);
    void ReadNote(VIMMESSAGE message, MapiMessage& record);
    void ReadRecipients(VIMMESSAGE message, MapiMessage& record);
    BOOL CopyAttachments(VIMMESSAGE message, MapiMessage& record);
    // The items of the class, in message order.
    std::vector<VimItem> Items(VIMMESSAGE message, ULONG itemClass);

    // The recipient arrays handed out and not yet freed, with their counts.
    std::map<MapiRecipDesc*, std::size_t> m_handedOut;
    HINSTANCE m_hLibrary;
    VIMSESSION m_session = 0;
    VIMCONTAINER m_container = 0;
    // Whether the container holds messages after the one the last walk step found; shared by
    // every walk (one runs at a time).
    BOOL m_bMoreMessages = 1;
    EntryPoints m_api;
};

// The one VIM service of the library.
extern CVimService theVimService;

#pragma GCC visibility pop
