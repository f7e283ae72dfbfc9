// Delivery into mailboxes, reading copies back, rewriting and deleting them, and damaged copies.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "file_contents.h"
#include "mail/date_stamp.h"
#include "mail_fixture.h"

namespace {

using PostOfficeDelivery = MailTest;

mail::User UserOf(const TestUser& user) { return {user.mailbox, user.displayName}; }

mail::Message Outgoing() {
    mail::Message message;
    message.subject = "Budget";
    message.note = "Figures attached.  ";
    message.messageClass = "IPM.Note";
    message.flags = mail::kReceiptRequested | mail::kSent | 0x10000;
    message.recipients = {{mail::kTo, "Bob", "BOB"}, {mail::kCc, "Carol", "carol"}, {mail::kBcc, "Bobby", "bobby"}};
    message.attachments = {{17, 0, "sheet.xls", std::string("\0\1binary\r\n\xff", 11)}, {18, 1, std::nullopt, ""}};
    return message;
}

TEST_F(PostOfficeDelivery, EachRecipientGetsACopyStampedFromTheSender) {
    setenv("TZ", "UTC", 1);
    tzset();
    std::string id;
    mail::Message outgoing = Outgoing();
    outgoing.originator = mail::Recipient{mail::kOriginator, "Forged", "carol"};
    outgoing.dateReceived = "1999/01/01 00:00";
    ASSERT_EQ(office().Deliver(UserOf(kAlice), outgoing, &id), mail::Status::ok);
    EXPECT_EQ(id, "000000000001");

    const mail::Recipient to{mail::kTo, "Bob", "bob"};
    const mail::Recipient cc{mail::kCc, "Carol", "carol"};
    const mail::Recipient bcc{mail::kBcc, "Bobby", "bobby"};
    struct Case {
        TestUser owner;
        std::vector<mail::Recipient> recipients;  // BCC only in its own owner's copy
    } cases[] = {{kBob, {to, cc}}, {kCarol, {to, cc}}, {kBobby, {to, cc, bcc}}};
    for (const Case& c : cases) {
        mail::Message copy;
        ASSERT_EQ(office().Read(UserOf(c.owner), id, copy), mail::Status::ok) << c.owner.mailbox;
        EXPECT_EQ(copy.originator, (mail::Recipient{mail::kOriginator, "Alice Archer", "alice"}));
        EXPECT_EQ(copy.dateReceived, "2025/01/01 10:00");  // the layer's virtual clock
        EXPECT_EQ(copy.flags, mail::kUnread | mail::kReceiptRequested | 0x10000);
        EXPECT_EQ(copy.recipients, c.recipients) << c.owner.mailbox;
        EXPECT_EQ(copy.subject, outgoing.subject);
        EXPECT_EQ(copy.note, outgoing.note);
        EXPECT_EQ(copy.messageClass, outgoing.messageClass);
        EXPECT_EQ(copy.attachments, outgoing.attachments);
    }
    EXPECT_TRUE(office().MessageIds(UserOf(kAlice)).empty());
    unsetenv("TZ");
    tzset();
}

TEST_F(PostOfficeDelivery, IdsAreFixedWidthAndIncreaseInArrivalOrder) {
    mail::Message note;
    note.recipients = {{mail::kTo, "", "bob"}};
    std::vector<std::string> ids;
    for (int i = 0; i < 12; ++i) {
        std::string id;
        ASSERT_EQ(office().Deliver(UserOf(i % 2 ? kAlice : kCarol), note, &id), mail::Status::ok);
        EXPECT_EQ(id.size(), mail::kMessageIdLength);
        EXPECT_TRUE(mail::IsMessageId(id));
        if (!ids.empty()) {
            EXPECT_LT(ids.back(), id);
        }
        ids.push_back(id);
    }
    EXPECT_EQ(office().MessageIds(UserOf(kBob)), ids);
    EXPECT_EQ(ids.back(), "000000000012");
    for (const std::string& id : ids) {
        struct stat st {};
        ASSERT_EQ(stat(MessageFile("bob", id).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST_F(PostOfficeDelivery, NothingIsDeliveredWhenARecipientIsUnknown) {
    mail::Message note;
    note.recipients = {{mail::kTo, "", "bob"}, {mail::kTo, "", "nobody"}};
    EXPECT_EQ(office().Deliver(UserOf(kAlice), note, nullptr), mail::Status::notFound);
    note.recipients.clear();
    EXPECT_EQ(office().Deliver(UserOf(kAlice), note, nullptr), mail::Status::refused);
    EXPECT_TRUE(office().MessageIds(UserOf(kBob)).empty());
    EXPECT_TRUE(std::filesystem::is_empty(officeDir() + "/tmp"));
}

TEST_F(PostOfficeDelivery, ReplaceAndDeleteWorkOnOneCopy) {
    std::string id;
    ASSERT_EQ(office().Deliver(UserOf(kAlice), Outgoing(), &id), mail::Status::ok);
    mail::Message copy;
    ASSERT_EQ(office().Read(UserOf(kBob), id, copy), mail::Status::ok);
    copy.flags &= ~mail::kUnread;
    ASSERT_EQ(office().Replace(UserOf(kBob), id, copy), mail::Status::ok);

    mail::Message bobs, carols;
    ASSERT_EQ(office().Read(UserOf(kBob), id, bobs), mail::Status::ok);
    ASSERT_EQ(office().Read(UserOf(kCarol), id, carols), mail::Status::ok);
    EXPECT_EQ(bobs.flags & mail::kUnread, 0u);
    EXPECT_EQ(carols.flags & mail::kUnread, mail::kUnread);  // flags are per copy

    EXPECT_EQ(office().Delete(UserOf(kBob), id), mail::Status::ok);
    EXPECT_EQ(office().Read(UserOf(kBob), id, bobs), mail::Status::notFound);
    EXPECT_EQ(office().Delete(UserOf(kBob), id), mail::Status::notFound);
    EXPECT_EQ(office().Replace(UserOf(kBob), id, copy), mail::Status::notFound);  // no resurrection
    EXPECT_EQ(office().Read(UserOf(kCarol), id, carols), mail::Status::ok);
}

TEST_F(PostOfficeDelivery, IdsThatAreNotIdsReachNoFile) {
    std::string id;
    ASSERT_EQ(office().Deliver(UserOf(kAlice), Outgoing(), &id), mail::Status::ok);
    mail::Message copy;
    for (const char* bad : {"", "1", "../bob/000000000001", "00000000000a", "0000000000001", "000000000001/"}) {
        EXPECT_EQ(office().Read(UserOf(kBob), bad, copy), mail::Status::notFound) << bad;
        EXPECT_EQ(office().Delete(UserOf(kBob), bad), mail::Status::notFound) << bad;
    }
}

TEST_F(PostOfficeDelivery, DamagedCopiesAreFailuresAtEveryCut) {
    std::string id;
    ASSERT_EQ(office().Deliver(UserOf(kAlice), Outgoing(), &id), mail::Status::ok);
    std::string path = MessageFile("bob", id);
    std::string whole = *FileBytes(path);
    mail::Message copy;
    // Every copy cut short of its last line break is damaged, and so is one whose own headers
    // hold what the post office does not take.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        WriteFileBytes(path, whole.substr(0, length));
        ASSERT_EQ(office().Read(UserOf(kBob), id, copy), mail::Status::damaged) << "cut at " << length;
    }
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const std::string damages[] = {
        std::string("\xff\xfe junk"),
        replaced("X-Corvan-Flags: 65536", "X-Corvan-Flags: 99999999999"),
        replaced("X-Corvan-Flags: 65536", "X-Corvan-Flags: 65538"),  // a flag of its own header
        replaced("X-Corvan-Attachment-Position: 17", "X-Corvan-Attachment-Position: x"),
        replaced("X-Corvan-Attachment-Flags: 1", "X-Corvan-Attachment-Flags: -1"),
        "X-Corvan-No-Note: yes\n" + whole,  // and yet a note
        replaced("Cc: ", "Cc: friends: carol;\nX-Was-Cc: "),  // a group, no person
    };
    for (const std::string& damaged : damages) {
        WriteFileBytes(path, damaged);
        EXPECT_EQ(office().Read(UserOf(kBob), id, copy), mail::Status::damaged) << damaged.substr(0, 40);
    }
    WriteFileBytes(path, whole);
    EXPECT_EQ(office().Read(UserOf(kBob), id, copy), mail::Status::ok);
}

TEST_F(PostOfficeDelivery, DamagedLockFileStopsDeliveryAndLosesNothing) {
    std::string id;
    ASSERT_EQ(office().Deliver(UserOf(kAlice), Outgoing(), &id), mail::Status::ok);
    WriteFileBytes(officeDir() + "/post.lock", "garbage");
    EXPECT_EQ(office().Deliver(UserOf(kAlice), Outgoing(), nullptr), mail::Status::damaged);
    EXPECT_EQ(office().MessageIds(UserOf(kBob)), std::vector<std::string>{id});
    EXPECT_TRUE(std::filesystem::is_empty(officeDir() + "/tmp"));
}

TEST(DateStamp, IsYearMonthDayHourMinuteInLocalTime) {
    struct Case {
        const char* zone;
        std::int64_t epochMs;
        const char* stamp;
    } cases[] = {
        {"UTC", 1735725600000, "2025/01/01 10:00"},
        {"UTC", 1735725659999, "2025/01/01 10:00"},
        {"UTC", 946684799000, "1999/12/31 23:59"},
        {"America/New_York", 1735725600000, "2025/01/01 05:00"},
        {"Asia/Kolkata", 1735725600000, "2025/01/01 15:30"},
    };
    for (const Case& c : cases) {
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(mail::DateStamp(c.epochMs), c.stamp) << c.zone;
    }
    unsetenv("TZ");
    tzset();
}

}  // namespace
