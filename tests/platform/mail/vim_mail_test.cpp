// Mail through the VIM library: what a copy holds, positions that stay the message's own across
// deletions, the count and more flag, BCC shown only to its own recipient, names refused at
// sending, and a second process sending while the first reads.
#include <gtest/gtest.h>

#include "file_contents.h"
#include "vim_fixture.h"

namespace {

using VimMail = VimTest;

// Receives what ReadHeader asks for. The receipt starts at 9, which no test expects, so a receipt
// the library failed to write shows up.
struct Header {
    VimAddress originator{};
    VimDate date{};
    WORD receipt = 9;
    char subject[256] = {};
};

VIMSTATUS ReadHeader(const VimEntryPoints& vim, VIMMESSAGE message, Header& header) {
    // The descriptors point into the caller's header, so one call fills all four fields. The 4
    // below has to match the number of rows here.
    VimAttribute attributes[] = {{VIM_ATTR_ORIGINATOR, sizeof header.originator, &header.originator},
                                 {VIM_ATTR_DATE, sizeof header.date, &header.date},
                                 {VIM_ATTR_RECEIPT, sizeof header.receipt, &header.receipt},
                                 {VIM_ATTR_SUBJECT, sizeof header.subject, header.subject}};
    return vim.GetMessageHeader(message, 4, attributes);
}

// The names of the message's recipients of the class, walked one at a time.
std::vector<std::string> RecipientNames(const VimEntryPoints& vim, VIMMESSAGE message, ULONG recipientClass) {
    std::vector<std::string> names;
    VimKey position{};
    BOOL more = 1;
    while (more) {
        // A new blank address on each pass, so a shorter name cannot keep the tail of the one
        // before.
        VimAddress address{};
        VimAttribute attribute{VIM_ATTR_RECIPIENT, sizeof address, &address};
        WORD count = 1;
        // A class without recipients is a normal answer with a count of 0; leaving here keeps the
        // blank address out of the list.
        if (vim.EnumerateMessageRecipients(message, recipientClass, &position, 1, 1, &attribute, &count, &more) !=
                VIM_SUCCESS ||
            count == 0) {
            break;
        }
        names.push_back(std::string(address.name) + " <" + address.address + ">");
    }
    return names;
}

// Opens the first VIM_MAIL message of a container that must hold at least one. The reference goes
// back to the caller, who needs it for calls on the container such as marking as read; the
// returned handle is the caller's to close.
VIMMESSAGE OpenFirst(const VimEntryPoints& vim, VIMCONTAINER container, VimKey* reference) {
    VimKey position{};
    VimAttribute attribute{VIM_ATTR_REFERENCE, sizeof *reference, reference};
    WORD count = 1;
    BOOL more = 0;
    EXPECT_EQ(vim.EnumerateMessages(container, &position, 1, 1, &attribute, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
              VIM_SUCCESS);
    EXPECT_EQ(count, 1);
    VIMMESSAGE message = 0;
    EXPECT_EQ(vim.OpenMessage(container, reference, 0, &message), VIM_SUCCESS);
    return message;
}

TEST_F(VimMail, ACopyHoldsItsHeaderNoteFileAndRecipientsWithTheirClasses) {
    const std::string attachment = scratch() / "plan.bin";
    // The explicit length 6 keeps the zero byte and the byte after it; without it the text would
    // end after "PLAN". The zero shows that file contents are not handled as text, and the whole
    // comes to 5006 bytes.
    const std::string bytes = std::string("PLAN\0\x01", 6) + std::string(5000, 'p');
    WriteFileBytes(attachment, bytes);
    VIMSESSION alice = LogOn(kAlice);
    // One recipient of each class, given partly by display name and partly by mailbox; both forms
    // have to end as the same kind of full address in the copies read below.
    VIMMESSAGE outgoing = Compose(alice, "The plan", "See the file.\r\nA.",
                                  {{VIM_TO, "Bob Baker"}, {VIM_CC, "carol"}, {VIM_BCC, "Bobby Brown"}});
    const WORD receipt = 1;
    EXPECT_EQ(vim().SetMessageHeader(outgoing, VIM_ATTR_RECEIPT, sizeof receipt, &receipt), VIM_SUCCESS);
    // No memory and no size, only a path: the contents of the item come from the file.
    VimBuffer file{0, nullptr, attachment.c_str()};
    EXPECT_EQ(vim().SetMessageItem(outgoing, VIM_FILE, nullptr, VIM_FORMAT_NATIVE, "plan.bin", &file), VIM_SUCCESS);
    ASSERT_EQ(vim().SendMessage(outgoing, nullptr, 0), VIM_SUCCESS);
    EXPECT_EQ(vim().CloseMessage(outgoing), VIM_E_BAD_HANDLE) << "a sent message's handle is closed";

    VIMSESSION bob = LogOn(kBob);
    VIMCONTAINER container = Container(bob);
    ULONG unread = 0;
    EXPECT_EQ(vim().QueryUnreadMailCount(container, &unread), VIM_SUCCESS);
    EXPECT_EQ(unread, 1u);
    VimKey reference{};
    VIMMESSAGE message = OpenFirst(vim(), container, &reference);
    Header header;
    ASSERT_EQ(ReadHeader(vim(), message, header), VIM_SUCCESS);
    // Compose sets no originator, so the name and mailbox come from the session that sent the
    // message.
    EXPECT_STREQ(header.originator.name, "Alice Archer");
    EXPECT_STREQ(header.originator.address, "alice");
    EXPECT_STREQ(header.subject, "The plan");
    EXPECT_EQ(header.receipt, 1);
    // The test does not fix the date, so only lower bounds can be checked.
    EXPECT_GE(header.date.year, 2000);
    EXPECT_GE(header.date.month, 1);

    // The note, then the file, whose bytes are written into a file of the reader's.
    VimKey position{};
    // Room for three although two are expected, so an unwanted third item would be seen.
    VimItem items[3] = {};
    WORD count = 3;
    BOOL more = 1;
    ASSERT_EQ(vim().EnumerateMessageItems(message, &position, 1, &count, items, VIM_ITEMS_OF_MESSAGE, 0, &more),
              VIM_SUCCESS);
    ASSERT_EQ(count, 2);
    EXPECT_FALSE(more);
    EXPECT_EQ(items[0].itemClass, VIM_NOTE);
    EXPECT_STREQ(items[0].type, VIM_TEXT);
    // The note is 13 characters, a line end of two bytes and 2 more characters, 17 in all: the
    // line end is kept as written and no terminator is counted.
    EXPECT_EQ(items[0].size, 17u);
    EXPECT_EQ(items[1].itemClass, VIM_FILE);
    EXPECT_STREQ(items[1].name, "plan.bin");
    EXPECT_EQ(items[1].size, bytes.size());
    // Exactly the size of the note, with no room for a terminator, which is why the text below is
    // built with an explicit length.
    char note[17] = {};
    VimBuffer noteBuffer{sizeof note, note, nullptr};
    ASSERT_EQ(vim().GetMessageItem(message, &items[0].reference, VIM_TEXT, VIM_FORMAT_NATIVE, &noteBuffer),
              VIM_SUCCESS);
    EXPECT_EQ(std::string(note, sizeof note), "See the file.\r\nA.");
    const std::string copy = scratch() / "copy.bin";
    // With a path in place of memory, the item is written into that file.
    VimBuffer fileBuffer{0, nullptr, copy.c_str()};
    ASSERT_EQ(vim().GetMessageItem(message, &items[1].reference, nullptr, VIM_FORMAT_NATIVE, &fileBuffer),
              VIM_SUCCESS);
    EXPECT_EQ(FileBytes(copy), bytes);
    // The directory does not exist, so the file cannot be created. The failure has its own status
    // and is not taken for a bad item.
    const std::string nowhere = scratch() / "no-dir/copy.bin";
    VimBuffer badBuffer{0, nullptr, nowhere.c_str()};
    EXPECT_EQ(vim().GetMessageItem(message, &items[1].reference, nullptr, VIM_FORMAT_NATIVE, &badBuffer), VIM_E_FILE);

    // Only the file class: the filter.
    position = {};
    // Room for one item only, with the position back at the start. The note comes first in the
    // message, so getting the file here shows that the filter passes over other classes without
    // counting them.
    count = 1;
    ASSERT_EQ(vim().EnumerateMessageItems(message, &position, 1, &count, items, VIM_ITEMS_OF_MESSAGE, VIM_FILE, &more),
              VIM_SUCCESS);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(items[0].itemClass, VIM_FILE);
    EXPECT_FALSE(more);

    EXPECT_EQ(RecipientNames(vim(), message, VIM_TO), std::vector<std::string>{"Bob Baker <bob>"});
    EXPECT_EQ(RecipientNames(vim(), message, VIM_CC), std::vector<std::string>{"Carol Cole <carol>"});
    EXPECT_TRUE(RecipientNames(vim(), message, VIM_BCC).empty()) << "Bob does not see the BCC recipient";
    EXPECT_EQ(vim().CloseMessage(message), VIM_SUCCESS);

    // Reading does not mark it: marking does.
    EXPECT_EQ(vim().QueryUnreadMailCount(container, &unread), VIM_SUCCESS);
    EXPECT_EQ(unread, 1u);
    BOOL fresh = 0;
    EXPECT_EQ(vim().QueryNewMessages(container, &fresh), VIM_SUCCESS);
    EXPECT_TRUE(fresh);
    // Marking needs the container and the reference, not an open message; the message handle was
    // closed above.
    EXPECT_EQ(vim().MarkMessageAsRead(container, &reference), VIM_SUCCESS);
    EXPECT_EQ(vim().QueryUnreadMailCount(container, &unread), VIM_SUCCESS);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(vim().QueryNewMessages(container, &fresh), VIM_SUCCESS);
    EXPECT_FALSE(fresh);

    // Bobby's copy shows him as its BCC recipient; Carol's shows no BCC.
    for (const auto& [user, bcc] : {std::pair{kBobby, std::vector<std::string>{"Bobby Brown <bobby>"}},
                                    std::pair{kCarol, std::vector<std::string>{}}}) {
        VIMSESSION session = LogOn(user);
        VimKey theirs{};
        VIMMESSAGE copyOf = OpenFirst(vim(), Container(session), &theirs);
        EXPECT_EQ(RecipientNames(vim(), copyOf, VIM_BCC), bcc) << user.mailbox;
        // The TO recipient is the same in every copy; only the BCC list depends on who reads.
        EXPECT_EQ(RecipientNames(vim(), copyOf, VIM_TO), std::vector<std::string>{"Bob Baker <bob>"});
        vim().CloseSession(session);
    }
    // Asked of the post office directly, so the answer does not depend on what the library chooses
    // to show.
    EXPECT_TRUE(office().MessageIds({"alice", kAlice.displayName}).empty()) << "the sender keeps no copy";
}

TEST_F(VimMail, APositionKeptAcrossADeletionStillNamesItsMessage) {
    VIMSESSION alice = LogOn(kAlice);
    for (const char* subject : {"one", "two", "three"}) {
        ASSERT_EQ(vim().SendMessage(Compose(alice, subject, "", {{VIM_TO, "bob"}}), nullptr, 0), VIM_SUCCESS);
    }
    // A message of another class is not a VIM_MAIL message.
    mail::Message meeting;
    // Delivered straight through the post office, because the library refuses to create a message
    // of another class. Bob's mailbox now holds four messages, of which the walk must return
    // three.
    meeting.messageClass = "CORVAN.Other";
    meeting.recipients = {{mail::kTo, "", "bob"}};
    ASSERT_EQ(office().Deliver({"alice", kAlice.displayName}, meeting, nullptr), mail::Status::ok);

    VIMCONTAINER container = Container(LogOn(kBob));
    const std::vector<std::uint64_t> walk = Walk(container);
    ASSERT_EQ(walk.size(), 3u);

    // The count and the more flag: two at a time.
    VimKey position{};
    VimKey references[2] = {};
    // One descriptor for each message of the page, as one attribute is asked for per message.
    VimAttribute attributes[2] = {{VIM_ATTR_REFERENCE, 8, &references[0]}, {VIM_ATTR_REFERENCE, 8, &references[1]}};
    WORD count = 2;
    BOOL more = 0;
    ASSERT_EQ(vim().EnumerateMessages(container, &position, 1, 1, attributes, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
              VIM_SUCCESS);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(more);
    EXPECT_EQ(Number(references[1]), walk[1]);
    // The position stays on the last message returned, not after it. That is why continuing takes
    // a skip of 1.
    EXPECT_EQ(Number(position), walk[1]);
    count = 2;
    ASSERT_EQ(vim().EnumerateMessages(container, &position, 1, 1, attributes, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
              VIM_SUCCESS);
    // Two were asked for and one was left, so the count comes back lower and the flag is clear.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(more);
    count = 1;
    ASSERT_EQ(vim().EnumerateMessages(container, &position, 1, 1, attributes, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
              VIM_SUCCESS);
    // Walking past the end is a success with a count of 0, not an error.
    EXPECT_EQ(count, 0) << "nothing after the last";
    count = 2;
    // A new position stands before the first message: a skip of 1 reaches the first and a skip of
    // 2 the second, so this page holds the second and third.
    VimKey skipTwo{};
    ASSERT_EQ(vim().EnumerateMessages(container, &skipTwo, 2, 1, attributes, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
              VIM_SUCCESS);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Number(references[0]), walk[1]) << "skip 2 starts at the second";

    // Deleting the second: the position of the first still leads to the third.
    VimKey second = Key(walk[1]);
    ASSERT_EQ(vim().RemoveMessage(container, &second), VIM_SUCCESS);
    EXPECT_EQ(vim().RemoveMessage(container, &second), VIM_E_NOT_FOUND);
    // Starts at 5 so that the 0 checked below must have been written by the library.
    VIMMESSAGE gone = 5;
    EXPECT_EQ(vim().OpenMessage(container, &second, 0, &gone), VIM_E_NOT_FOUND);
    EXPECT_EQ(gone, 0u);
    // The position names the first message itself, not a place in a list, so a skip of 1 from it
    // passes over the gap and gives the third.
    VimKey kept = Key(walk[0]);
    count = 1;
    ASSERT_EQ(vim().EnumerateMessages(container, &kept, 1, 1, attributes, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
              VIM_SUCCESS);
    EXPECT_EQ(Number(references[0]), walk[2]);

    // Skip 0 at a reference: that message's own unread flag, and none for the deleted one.
    WORD unread = 0;
    VimAttribute flag{VIM_ATTR_UNREAD, sizeof unread, &unread};
    VimKey third = Key(walk[2]);
    // Only the third is marked, so that the two messages left have different flags and a flag read
    // from the wrong one would show.
    ASSERT_EQ(vim().MarkMessageAsRead(container, &third), VIM_SUCCESS);
    for (const auto& [at, wanted] : {std::pair{walk[0], 1}, std::pair{walk[2], 0}}) {
        // A skip of 0 returns the message at the key itself: the first is still unread (1), the
        // third is not (0).
        VimKey where = Key(at);
        count = 1;
        ASSERT_EQ(vim().EnumerateMessages(container, &where, 0, 1, &flag, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
                  VIM_SUCCESS);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(unread, wanted) << at;
    }
    count = 1;
    // At a deleted reference a skip of 0 finds nothing and does not slide on to a neighbour,
    // although a skip of 1 from a kept position would.
    ASSERT_EQ(vim().EnumerateMessages(container, &second, 0, 1, &flag, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
              VIM_SUCCESS);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(vim().EnumerateMessages(container, &second, -1, 1, &flag, &count, VIM_ATTR_TYPE, VIM_MAIL, 0, &more),
              VIM_E_BAD_ARGUMENT);
}

// One name that must be refused and the status it must get. The field called name becomes the end
// of the test's name, so it has to be a valid identifier without spaces.
struct RefusedName {
    const char* name;
    const char* given;
    VIMSTATUS status;
    // GoogleTest finds this by argument type and prints the case's name; without it, a failure
    // would show the raw bytes of the struct.
    friend void PrintTo(const RefusedName& c, std::ostream* os) { *os << c.name; }
};

class VimRecipients : public VimMail, public testing::WithParamInterface<RefusedName> {};

TEST_P(VimRecipients, ANameThatIsNotOneUserIsRefusedAndNothingIsSent) {
    VIMSESSION alice = LogOn(kAlice);
    // Carol is already a valid recipient, so the later send can succeed. That shows that the
    // refused name was not added and did not spoil the message.
    VIMMESSAGE message = Compose(alice, "Hello", "", {{VIM_TO, "carol"}});
    VimAddress address = Named(GetParam().given);
    EXPECT_EQ(vim().SetMessageRecipient(message, VIM_TO, &address), GetParam().status);
    ASSERT_EQ(vim().SendMessage(message, nullptr, 0), VIM_SUCCESS);
    // Every test user's mailbox is counted, so a copy that went to a guessed user would be found.
    for (const TestUser& user : kTestUsers) {
        const std::size_t copies = office().MessageIds({user.mailbox, user.displayName}).size();
        EXPECT_EQ(copies, std::string(user.mailbox) == "carol" ? 1u : 0u) << user.mailbox;
    }
}

// "Bo" begins both Bob Baker and Bobby Brown, so it is ambiguous rather than given to the first;
// "Zed" begins nobody's name and is unknown.
INSTANTIATE_TEST_SUITE_P(Names, VimRecipients,
                         testing::Values(RefusedName{"SeveralBeginWithIt", "Bo", VIM_E_AMBIGUOUS_NAME},
                                         RefusedName{"NobodyHasIt", "Zed", VIM_E_UNKNOWN_NAME},
                                         RefusedName{"Empty", "", VIM_E_UNKNOWN_NAME}),
                         [](const testing::TestParamInfo<RefusedName>& info) { return info.param.name; });

TEST_F(VimMail, ADisplayNameEqualToAnotherUsersMailboxIsAmbiguous) {
    // The new user's display name differs from the mailbox "bob" only in case, so "bob" now fits
    // two users and neither form takes precedence.
    ASSERT_EQ(office().AddUser("robert", "Bob", "r0bert-Pass"), mail::Status::ok);
    VIMSESSION alice = LogOn(kAlice);
    VIMMESSAGE message = 0;
    ASSERT_EQ(vim().CreateMessage(alice, VIM_MAIL, &message), VIM_SUCCESS);
    VimAddress bob = Named("bob", VIM_ENTITY_ENTRY);
    EXPECT_EQ(vim().SetMessageRecipient(message, VIM_TO, &bob), VIM_E_AMBIGUOUS_NAME);
    // The refused recipient was not added, so the message has none and cannot be sent.
    EXPECT_EQ(vim().SendMessage(message, nullptr, 0), VIM_E_NO_RECIPIENTS);
    EXPECT_EQ(vim().CloseMessage(message), VIM_SUCCESS) << "a refused send leaves the handle open";
}

TEST_F(VimMail, AFileThatCannotBeReadIsRefusedWhenItIsSet) {
    VIMSESSION alice = LogOn(kAlice);
    VIMMESSAGE message = Compose(alice, "Hello", "", {{VIM_TO, "bob"}});
    const std::string missing = scratch() / "missing.txt";
    VimBuffer file{0, nullptr, missing.c_str()};
    // The status comes from setting the item, before any send, so the caller learns of the missing
    // file while the message can still be changed.
    EXPECT_EQ(vim().SetMessageItem(message, VIM_FILE, nullptr, VIM_FORMAT_NATIVE, "missing.txt", &file), VIM_E_FILE);
    VIMMESSAGE other = 0;
    EXPECT_EQ(vim().CreateMessage(alice, "VIM_OTHER", &other), VIM_E_NOT_SUPPORTED);
    VimAddress address = Named("carol");
    // Carol is a valid name, so the recipient class is the only thing wrong with this call.
    EXPECT_EQ(vim().SetMessageRecipient(message, 42, &address), VIM_E_BAD_ARGUMENT);
    // Only a successful send closes the handle; this message is not sent, so it is closed here.
    vim().CloseMessage(message);
}

TEST_F(VimMail, ASecondProcessSendsWhileTheFirstHoldsItsSession) {
    // Bob's container is opened before the sender starts, so the new message has to appear through
    // a handle that is older than it.
    VIMCONTAINER container = Container(LogOn(kBob));
    // The sender's outcome comes back as a text, empty for success, which the waiting test can
    // compare and print.
    ChildProcess sender([&] {
        VimEntryPoints child = LoadVim();
        VIMSESSION session = 0;
        if (child.OpenSession(officeDir().c_str(), "carol", kCarol.password, VIM_VERSION, VIM_CHARSET, &session) !=
            VIM_SUCCESS) {
            return std::string("Carol's log-on failed");
        }
        VIMMESSAGE message = 0;
        child.CreateMessage(session, VIM_MAIL, &message);
        VimAddress bob = Named("Bob Baker", VIM_ENTITY_ENTRY);
        // The status is not checked here: without a recipient the message is refused at
        // SendMessage, and the text returned says so.
        child.SetMessageRecipient(message, VIM_TO, &bob);
        return child.SendMessage(message, nullptr, 0) == VIM_SUCCESS ? std::string() : std::string("not sent");
    });
    // Waiting comes before reading, or the container could be read before the message has arrived.
    ASSERT_EQ(sender.Wait(), "");
    VimKey reference{};
    VIMMESSAGE message = OpenFirst(vim(), container, &reference);
    Header header;
    ASSERT_EQ(ReadHeader(vim(), message, header), VIM_SUCCESS);
    EXPECT_STREQ(header.originator.name, "Carol Cole");
    // The sender set neither a subject nor a note.
    EXPECT_STREQ(header.subject, "") << "no subject reads as an empty text";
}

}  // namespace
