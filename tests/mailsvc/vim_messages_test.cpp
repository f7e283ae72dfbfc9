// Reading cc:Mail messages through the VIM service: the record it builds, peeking, the envelope,
// attachment copies and their disposal, deletions under a kept reference, and the walk's end.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>

#include "file_contents.h"
#include "mailsvc/service_registry.h"
#include "vim_fixture.h"
#include "win/layer.h"

namespace {

using VimMessages = VimServiceTest;

// Follows messages from delivery in cc:Mail's post office to the records the VIM service builds
// for Ben. The usual path is Deliver, LogOnVim, Walk to collect references, READEMLMESSAGE on one
// of them, and DISPOSEEMLMESSAGE with the same reference. Walk keeps a copy of the reference at
// each step, so a test can go back to a message after the walk has ended. Reading without
// MAPI_PEEK changes the unread state, so the order of reads within a test matters.
std::vector<EmlEnumRef> Walk() {
    std::vector<EmlEnumRef> found;
    EmlEnumRef ref;
    // A walk begins only from a reset reference; one left over from a finished walk finds nothing
    // more.
    RESETENUMREF(&ref);
    while (ENUMEMLMESSAGES(nullptr, 0, &ref)) found.push_back(ref);
    return found;
}

std::vector<std::string> Recipients(const MapiMessage& message) {
    std::vector<std::string> shown;
    for (ULONG i = 0; i < message.nRecipCount; ++i) {
        // Gives texts such as "2 Dora Dean <dora>", class first. Name and address must both be
        // non-null, since they are appended as C strings.
        shown.push_back(std::to_string(message.lpRecips[i].ulRecipClass) + " " + message.lpRecips[i].lpszName + " <" +
                        message.lpRecips[i].lpszAddress + ">");
    }
    return shown;
}

std::int64_t LocalMs(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 1996 is stored as 96 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value leaves it to mktime to work out whether daylight saving time applies on
    // that date.
    local.tm_isdst = -1;
    // Widened before the multiplication, so the milliseconds are computed in 64 bits even where
    // time_t is narrower.
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

TEST_F(VimMessages, TheRecordHoldsHeaderNoteRecipientsInClassOrderAndTheUnreadFlag) {
    ASSERT_EQ(vimOffice().AddUser("dora", "Dora Dean", "dora-Pass5"), mail::Status::ok);
    // The clock is set before Deliver so that the received date is known; LocalMs uses local time,
    // and the record shows 09:05 again in any time zone.
    layer::UseVirtualClock(LocalMs(1996, 3, 7, 9, 5));
    mail::Message message;
    message.note = "Line one\r\nLine two";
    message.flags = mail::kReceiptRequested;
    // Listed with the Bcc first on purpose: the record must come back as classes 1, 1, 2, 3, with
    // Carl still ahead of Dora among the two To entries.
    message.recipients = {{mail::kBcc, "Ben Brooks", "ben"}, {mail::kCc, "Dora Dean", "dora"},
                          {mail::kTo, "Carl Cooper", "carl"}, {mail::kTo, "Dora Dean", "dora"}};
    ASSERT_EQ(vimOffice().Deliver({"carl", kCarl.displayName}, message, nullptr), mail::Status::ok);
    ASSERT_TRUE(LogOnVim(kVimBen));
    EXPECT_EQ(GETNUMUNREAD(0), 1);
    EXPECT_TRUE(QUERYNEWMESSAGES(0));

    std::vector<EmlEnumRef> walk = Walk();
    ASSERT_EQ(walk.size(), 1u);
    EXPECT_EQ(walk[0].serviceId, kVimServiceId);
    // MAPI_PEEK keeps the message unread, which the flag check and the second GETNUMUNREAD below
    // rely on.
    MapiMessage* record = READEMLMESSAGE(&walk[0], MAPI_PEEK);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lpszSubject, nullptr) << "no subject is null, not an empty text";
    EXPECT_STREQ(record->lpszNoteText, "Line one\r\nLine two");
    EXPECT_STREQ(record->lpszDateReceived, "1996/03/07 09:05");
    EXPECT_EQ(record->flFlags, MAPI_UNREAD | MAPI_RECEIPT_REQUESTED);
    ASSERT_NE(record->lpOriginator, nullptr);
    EXPECT_EQ(record->lpOriginator->ulRecipClass, MAPI_ORIG);
    EXPECT_STREQ(record->lpOriginator->lpszName, "Carl Cooper");
    EXPECT_STREQ(record->lpOriginator->lpszAddress, "carl");
    EXPECT_EQ(Recipients(*record), (std::vector<std::string>{"1 Carl Cooper <carl>", "1 Dora Dean <dora>",
                                                             "2 Dora Dean <dora>", "3 Ben Brooks <ben>"}));
    EXPECT_EQ(record->nFileCount, 0u);
    EXPECT_EQ(record->lpFiles, nullptr);
    EXPECT_EQ(record->lpszMessageType, nullptr);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&walk[0], record));
    EXPECT_EQ(GETNUMUNREAD(0), 1) << "a peek leaves it unread";

    // Envelope only: no note, recipients or files.
    record = READEMLMESSAGE(&walk[0], MAPI_PEEK | MAPI_ENVELOPE_ONLY);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lpszNoteText, nullptr);
    EXPECT_EQ(record->nRecipCount, 0u);
    EXPECT_STREQ(record->lpOriginator->lpszName, "Carl Cooper");
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&walk[0], record));

    // A read marks it, and the record shows it read.
    record = READEMLMESSAGE(&walk[0], 0);
    ASSERT_NE(record, nullptr);
    // This read has no MAPI_PEEK, so MAPI_UNREAD is already gone from the record it returns, not
    // only from later ones.
    EXPECT_EQ(record->flFlags, MAPI_RECEIPT_REQUESTED);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&walk[0], record));
    EXPECT_EQ(GETNUMUNREAD(0), 0);
    EXPECT_FALSE(QUERYNEWMESSAGES(0));
    EXPECT_FALSE(theVimService.SaveMessage(nullptr, 0, &walk[0]));
    LOGOUTSERVICES();
}

TEST_F(VimMessages, AttachmentsAreCopiedToPrivateFilesThatDisposingDeletes) {
    // The explicit length 6 keeps the zero byte and the 0xff after it, where a plain C string
    // would stop at DATA. With the 4000 letters the attachment is 4006 bytes long.
    const std::string bytes = std::string("DATA\0\xff", 6) + std::string(4000, 'd');
    mail::Message message;
    message.subject = "Files";
    message.attachments = {{0, 0, "a.bin", bytes}, {0, 0, "b.txt", "bee"}};
    message.recipients = {{mail::kTo, "", "ben"}};
    ASSERT_EQ(vimOffice().Deliver({"carl", kCarl.displayName}, message, nullptr), mail::Status::ok);
    ASSERT_TRUE(LogOnVim(kVimBen));
    std::vector<EmlEnumRef> walk = Walk();
    ASSERT_EQ(walk.size(), 1u);

    MapiMessage* envelope = READEMLMESSAGE(&walk[0], MAPI_PEEK | MAPI_ENVELOPE_ONLY);
    ASSERT_NE(envelope, nullptr);
    // In an envelope nFileCount may be 2 while lpFiles is null, so code must test the pointer
    // before it indexes by the count.
    EXPECT_EQ(envelope->nFileCount, 2u) << "the envelope counts the files";
    EXPECT_EQ(envelope->lpFiles, nullptr);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&walk[0], envelope));

    MapiMessage* record = READEMLMESSAGE(&walk[0], 0);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->nFileCount, 2u);
    EXPECT_STREQ(record->lpFiles[0].lpszFileName, "a.bin");
    EXPECT_STREQ(record->lpFiles[1].lpszFileName, "b.txt");
    EXPECT_EQ(record->lpFiles[0].nPosition, 0u);
    // The paths are copied into strings because the record that holds them is disposed of before
    // the files are looked for.
    const std::string first = record->lpFiles[0].lpszPathName;
    const std::string second = record->lpFiles[1].lpszPathName;
    EXPECT_EQ(FileBytes(first), bytes);
    EXPECT_EQ(FileBytes(second), "bee");
    // The mask drops the bits outside the permission set; what remains must be read and write for
    // the owner and nothing for group or others.
    EXPECT_EQ(std::filesystem::status(first).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&walk[0], record));
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));
    LOGOUTSERVICES();
}

TEST_F(VimMessages, ACopyThatCannotBeWrittenGivesNoRecordAndLeavesNoFile) {
    mail::Message message;
    message.attachments = {{0, 0, "a.bin", "data"}};
    message.recipients = {{mail::kTo, "", "ben"}};
    ASSERT_EQ(vimOffice().Deliver({"carl", kCarl.displayName}, message, nullptr), mail::Status::ok);
    ASSERT_TRUE(LogOnVim(kVimBen));
    std::vector<EmlEnumRef> walk = Walk();
    ASSERT_EQ(walk.size(), 1u);
    // The private temporary directory is taken by a file, so no copy can be made there.
    char sample[kTempFileNameSize] = {};
    // Called only to learn the directory: with a nonzero number, here 1, GetTempFileName forms a
    // name without creating a file.
    ASSERT_NE(GetTempFileName(0, "x", 1, sample), 0u);
    const std::filesystem::path privateDir = std::filesystem::path(sample).parent_path();
    // The directory and its contents have to go first, since a plain file is about to take the
    // same name.
    std::filesystem::remove_all(privateDir);
    WriteFileBytes(privateDir, "in the way");
    EXPECT_EQ(READEMLMESSAGE(&walk[0], 0), nullptr);
    // The failed read must also leave the blocking file as it was, neither replaced nor removed.
    EXPECT_EQ(FileBytes(privateDir), "in the way");
    // Frees the name again, so that the file does not stand in the way of later temporary files.
    std::filesystem::remove(privateDir);
    LOGOUTSERVICES();
}

TEST_F(VimMessages, AKeptReferenceNamesItsMessageAfterOthersAreDeleted) {
    for (const char* subject : {"one", "two", "three"}) DeliverVim(kCarl, subject, {{mail::kTo, "ben"}});
    ASSERT_TRUE(LogOnVim(kVimBen));
    std::vector<EmlEnumRef> walk = Walk();
    ASSERT_EQ(walk.size(), 3u);
    // Removes "two", then "one" below, so "three" moves from third place to first. Its reference
    // must still open it, which a plain index would not do.
    EXPECT_TRUE(DELETEEMLMESSAGE(&walk[1]));
    EXPECT_FALSE(DELETEEMLMESSAGE(&walk[1]));
    EXPECT_EQ(READEMLMESSAGE(&walk[1], 0), nullptr) << "a message that cannot be opened gives no record";
    EXPECT_TRUE(DELETEEMLMESSAGE(&walk[0]));
    MapiMessage* third = READEMLMESSAGE(&walk[2], MAPI_PEEK);
    ASSERT_NE(third, nullptr);
    EXPECT_STREQ(third->lpszSubject, "three");
    EXPECT_EQ(third->flFlags & MAPI_UNREAD, MAPI_UNREAD);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&walk[2], third));
    EXPECT_EQ(Walk().size(), 1u);
    LOGOUTSERVICES();
}

TEST_F(VimMessages, TheUnreadFlagIsTheReferencedMessagesWhateverThePositionSays) {
    DeliverVim(kCarl, "read one", {{mail::kTo, "ben"}});
    DeliverVim(kCarl, "unread one", {{mail::kTo, "ben"}});
    ASSERT_TRUE(LogOnVim(kVimBen));
    std::vector<EmlEnumRef> walk = Walk();
    ASSERT_EQ(walk.size(), 2u);
    MapiMessage* first = READEMLMESSAGE(&walk[0], 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&walk[0], first));
    // The second message's reference with the first one's position.
    EmlEnumRef mixed = walk[1];
    // Builds a reference that disagrees with itself: it names the unread message but carries the
    // position of the read one. Had the flag been taken from the position, MAPI_UNREAD would be
    // absent below.
    std::memcpy(mixed.position, walk[0].position, sizeof(VimKey));
    MapiMessage* second = READEMLMESSAGE(&mixed, MAPI_PEEK);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->lpszSubject, "unread one");
    EXPECT_EQ(second->flFlags & MAPI_UNREAD, MAPI_UNREAD);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&mixed, second));
    LOGOUTSERVICES();
}

TEST_F(VimMessages, AReferenceKeptFromAnEndedWalkFindsNothingAndAFreshOneStartsAgain) {
    DeliverVim(kCarl, "one", {{mail::kTo, "ben"}});
    DeliverVim(kCarl, "two", {{mail::kTo, "ben"}});
    ASSERT_TRUE(LogOnVim(kVimBen));
    std::vector<EmlEnumRef> walk = Walk();
    ASSERT_EQ(walk.size(), 2u);
    // Taken after the walk, so any rise in the count would come from the FindNextMessage call on
    // the kept reference.
    const int calls = TraceLines("call VIMEnumerateMessages");
    EmlEnumRef kept = walk[0];
    EXPECT_FALSE(theVimService.FindNextMessage(nullptr, 0, &kept));
    EXPECT_EQ(TraceLines("call VIMEnumerateMessages"), calls) << "no call once the walk reached the end";
    // Walk resets its own reference, so both messages are found again even though the earlier walk
    // had reached its end.
    EXPECT_EQ(Walk().size(), 2u);
    LOGOUTSERVICES();
    EmlEnumRef fresh;
    RESETENUMREF(&fresh);
    // Called on the service object directly, so it is the service itself that must answer without
    // a session: FALSE, 0 and null.
    EXPECT_FALSE(theVimService.FindNextMessage(nullptr, 0, &fresh)) << "logged off";
    EXPECT_EQ(theVimService.GetNumUnread(), 0);
    EXPECT_EQ(theVimService.ReadMessage(&walk[0], 0), nullptr);
}

}  // namespace
