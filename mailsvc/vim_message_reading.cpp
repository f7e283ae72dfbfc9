// Reading a cc:Mail message into a record of EMAIL's own, and freeing such a record with its
// temporary attachment copies.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "mailsvc/attachment_copies.h"
#include "mailsvc/recipient_entries.h"
#include "mailsvc/vim_enum_ref.h"
#include "mailsvc/vim_service.h"

namespace {

// Room for a text such as "1998/03/07 09:05", which takes 16 characters and a NUL.
constexpr std::size_t kDateTextSize = 20;
// The order of the rows is also the order of the recipients in the record: To, then CC, then BCC.
constexpr ULONG kRecipientClasses[][2] = {{VIM_TO, MAPI_TO}, {VIM_CC, MAPI_CC}, {VIM_BCC, MAPI_BCC}};

// A field filled to its last byte may have no NUL, so the length is bounded by the field's size.
std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

// Collects the message's items of one class, asking for one item per call. The position starts at
// zero and is passed back each time, so the library can continue from the item before. An error
// ends the walk and the items found so far are returned.
std::vector<VimItem> CVimService::Items(VIMMESSAGE message, ULONG itemClass) {
    std::vector<VimItem> items;
    if (m_api.enumerateMessageItems == nullptr) return items;
    VimKey position{};
    BOOL more = 1;
    while (more) {
        VimItem item{};
        WORD count = 1;
        if (m_api.enumerateMessageItems(message, &position, 1, &count, &item, VIM_ITEMS_OF_MESSAGE, itemClass,
                                        &more) != VIM_SUCCESS ||
            count == 0) {
            break;
        }
        // The class is compared here as well, so an item of another class is passed over without
        // ending the walk.
        if (item.itemClass == itemClass) items.push_back(item);
    }
    return items;
}

// Fills the envelope part of the record. If the header cannot be read the record stays as it was,
// with its texts and originator null. An empty subject also leaves its pointer null.
void CVimService::ReadHeader(VIMMESSAGE message, const VimKey& reference, MapiMessage& record) {
    VimAddress originator{};
    VimDate date{};
    WORD receipt = 0;
    char subject[256] = {};
    VimAttribute attributes[] = {{VIM_ATTR_ORIGINATOR, sizeof originator, &originator},
                                 {VIM_ATTR_DATE, sizeof date, &date},
                                 {VIM_ATTR_RECEIPT, sizeof receipt, &receipt},
                                 {VIM_ATTR_SUBJECT, sizeof subject, subject}};
    // The 4 must match the number of attributes above, each of which names the local buffer its
    // value is written to.
    if (m_api.getMessageHeader == nullptr || m_api.getMessageHeader(message, 4, attributes) != VIM_SUCCESS) return;
    const std::string subjectText = FieldText(subject, sizeof subject);
    if (!subjectText.empty()) record.lpszSubject = NewText(subjectText);
    char dateText[kDateTextSize];
    // The remainders limit the year to four digits and the other parts to two, so the text keeps
    // within its buffer.
    std::snprintf(dateText, sizeof dateText, "%04d/%02d/%02d %02d:%02d", date.year % 10000, date.month % 100,
                  date.day % 100, date.hour % 100, date.minute % 100);
    record.lpszDateReceived = NewText(dateText);
    record.lpOriginator = NewRecipientEntries(1);
    SetRecipientEntry(*record.lpOriginator, MAPI_ORIG, FieldText(originator.name, sizeof originator.name),
                      FieldText(originator.address, sizeof originator.address));
    if (receipt != 0) record.flFlags |= MAPI_RECEIPT_REQUESTED;
    // With MAPI_ENVELOPE_ONLY this count stays in the record while lpFiles is null, so a count
    // above zero does not prove that there is an array. On a full read CopyAttachments starts the
    // count again.
    record.nFileCount = static_cast<ULONG>(Items(message, VIM_FILE).size());
    // The unread flag of this very message: its reference is its position with skip 0.
    if (m_api.enumerateMessages != nullptr) {
        // A copy, because the call takes the position through a writable pointer and the caller's
        // reference must not change.
        VimKey position = reference;
        WORD unread = 0;
        VimAttribute flag{VIM_ATTR_UNREAD, sizeof unread, &unread};
        WORD count = 1;
        BOOL more = 0;
        if (m_api.enumerateMessages(m_container, &position, 0, 1, &flag, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more) ==
                VIM_SUCCESS &&
            count == 1 && unread != 0) {
            record.flFlags |= MAPI_UNREAD;
        }
    }
}

// Only the first note becomes the text. Without a note, or when it cannot be fetched, lpszNoteText
// stays null and the read goes on.
void CVimService::ReadNote(VIMMESSAGE message, MapiMessage& record) {
    const std::vector<VimItem> notes = Items(message, VIM_NOTE);
    if (notes.empty() || m_api.getMessageItem == nullptr) return;
    const VimItem& note = notes.front();
    auto* text = new char[note.size + 1];
    VimBuffer buffer{note.size, text, nullptr};
    if (m_api.getMessageItem(message, &note.reference, note.type, VIM_FORMAT_NATIVE, &buffer) != VIM_SUCCESS) {
        delete[] text;
        return;
    }
    // The NUL goes after the bytes reported, but never past the buffer. For a note of 100 bytes
    // the buffer has 101: a reported size of 80 ends the text at 80, and one of 120 ends it at
    // 100.
    text[std::min(buffer.size, note.size)] = '\0';
    record.lpszNoteText = text;
}

void CVimService::ReadRecipients(VIMMESSAGE message, MapiMessage& record) {
    if (m_api.enumerateMessageRecipients == nullptr) return;
    struct Found {
        ULONG recipientClass;
        std::string name;
        std::string address;
    };
    // Recipients are gathered here first because their number is known only after all three
    // classes have been walked, and the record needs one array of exactly that size.
    std::vector<Found> found;
    for (const auto& [vimClass, mapiClass] : kRecipientClasses) {
        // Each class is walked from its own beginning. An error in one class ends that walk only,
        // and the next class is still read.
        VimKey position{};
        BOOL more = 1;
        while (more) {
            VimAddress address{};
            VimAttribute attribute{VIM_ATTR_RECIPIENT, sizeof address, &address};
            WORD count = 1;
            if (m_api.enumerateMessageRecipients(message, vimClass, &position, 1, 1, &attribute, &count, &more) !=
                    VIM_SUCCESS ||
                count == 0) {
                break;
            }
            found.push_back({mapiClass, FieldText(address.name, sizeof address.name),
                             FieldText(address.address, sizeof address.address)});
        }
    }
    if (found.empty()) return;
    record.lpRecips = NewRecipientEntries(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SetRecipientEntry(record.lpRecips[i], found[i].recipientClass, found[i].name, found[i].address);
    }
    // DisposeMessage frees the recipients by this count, so it has to equal the size of the array.
    record.nRecipCount = static_cast<ULONG>(found.size());
}

BOOL CVimService::CopyAttachments(VIMMESSAGE message, MapiMessage& record) {
    const std::vector<VimItem> files = Items(message, VIM_FILE);
    // Replaces the total from ReadHeader: from here on the count means copies that are complete.
    record.nFileCount = 0;
    if (files.empty()) return TRUE;
    // Sized for every file and zeroed, so the pointers of entries not yet reached are null.
    record.lpFiles = new MapiFileDesc[files.size()]{};
    for (const VimItem& file : files) {
        char path[kTempFileNameSize] = {};
        // A new empty file of the user's own, which the item is written into.
        if (GetTempFileName(0, "", 0, path) == 0) return FALSE;
        VimBuffer buffer{0, nullptr, path};
        if (m_api.getMessageItem == nullptr ||
            m_api.getMessageItem(message, &file.reference, nullptr, VIM_FORMAT_NATIVE, &buffer) != VIM_SUCCESS) {
            // This file has no entry in the record yet, so DisposeMessage would not find it; it is
            // removed here.
            std::remove(path);
            return FALSE;
        }
        // The count rises only after a copy has succeeded. If the third of five files fails it
        // stays 2, and DisposeMessage deals with just those two.
        MapiFileDesc& entry = record.lpFiles[record.nFileCount++];
        entry.lpszPathName = NewText(path);
        entry.lpszFileName = NewText(FieldText(file.name, sizeof file.name));
    }
    return TRUE;
}

// Builds the record from the message that FindNextMessage left in the reference. The caller owns
// the result and releases it with DisposeMessage. MAPI_PEEK leaves the message's read mark alone,
// and MAPI_ENVELOPE_ONLY stops after the header.
MapiMessage* CVimService::ReadMessage(EmlEnumRef* ref, DWORD flags) {
    if (!IsLoggedOn() || m_api.openMessage == nullptr) return nullptr;
    const VimKey reference = *ReferenceOf(ref);
    VIMMESSAGE message = 0;
    // A message that cannot be opened gives no record.
    if (m_api.openMessage(m_container, &reference, 0, &message) != VIM_SUCCESS) return nullptr;
    if ((flags & MAPI_PEEK) == 0 && m_api.markMessageAsRead != nullptr) {
        m_api.markMessageAsRead(m_container, &reference);
    }
    auto* record = new MapiMessage{};
    ReadHeader(message, reference, *record);
    if ((flags & MAPI_ENVELOPE_ONLY) == 0) {
        ReadNote(message, *record);
        ReadRecipients(message, *record);
        // An attachment that cannot be copied fails the read: no empty file stands for it.
        if (!CopyAttachments(message, *record)) {
            // Frees the partial record together with the copies already made. The method then goes
            // on, so that the message is closed on this path too.
            DisposeMessage(record);
            record = nullptr;
        }
    }
    if (m_api.closeMessage != nullptr) m_api.closeMessage(message);
    return record;
}

BOOL CVimService::DisposeMessage(MapiMessage* message) {
    if (message->nFileCount != 0 && message->lpFiles != nullptr) {
        // The copies are deleted while the record still holds their path names, which the loop
        // below frees.
        DeleteAttachmentCopies(*message);
        for (ULONG i = 0; i < message->nFileCount; ++i) {
            FreeText(message->lpFiles[i].lpszPathName);
            FreeText(message->lpFiles[i].lpszFileName);
        }
    }
    // Outside the condition because the array can exist with a count of 0, when the first
    // attachment could not be copied.
    delete[] message->lpFiles;
    FreeText(message->lpszSubject);
    FreeText(message->lpszDateReceived);
    FreeRecipientEntries(message->lpOriginator, 1);
    FreeText(message->lpszNoteText);
    FreeRecipientEntries(message->lpRecips, message->nRecipCount);
    delete message;
    return TRUE;
}
