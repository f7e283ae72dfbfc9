// Two local users in two processes: Anna sends from hers, Ben walks, reads, disposes and deletes
// in his.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "email_fixture.h"
#include "file_contents.h"
#include "mail_fixture.h"
#include "mailsvc/service_registry.h"
#include "outgoing_record.h"

namespace {

using TwoUsers = EmailTest;

using RefBytes = std::vector<BYTE>;

RefBytes BytesOf(const EmlEnumRef& ref) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&ref);
    return RefBytes(bytes, bytes + sizeof ref);
}

std::vector<RefBytes> WalkReferences() {
    std::vector<RefBytes> found;
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    while (ENUMEMLMESSAGES(nullptr, 0, &ref)) found.push_back(BytesOf(ref));
    return found;
}

EmlEnumRef RefFrom(const RefBytes& bytes) {
    EmlEnumRef ref;
    std::memcpy(&ref, bytes.data(), sizeof ref);
    return ref;
}

std::size_t FilesIn(const std::string& directory) {
    std::error_code ignored;
    std::size_t count = 0;
    for (auto it = std::filesystem::directory_iterator(directory, ignored); it != std::filesystem::directory_iterator();
         ++it) {
        ++count;
    }
    return count;
}

TEST_F(TwoUsers, AMessageWithAnAttachmentGoesFromAnnaToBenAndBenHandlesIt) {
    const std::string attachment = scratch() / "plan.txt";
    const std::string bytes = std::string("PLAN\0\x01\x02", 7) + std::string(3000, 'p');
    const std::string sent = ChildProcess([&] {
        WriteFileBytes(attachment, bytes);
        SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
        if (LOGINSERVICES() != 1) return std::string("Anna's log-in failed");
        OutgoingRecord plan;
        plan.Subject("The plan").Note("See attached: ").To(kBen.mailbox).Attach(attachment, "plan.txt", 14);
        OutgoingRecord later;
        later.Subject("Later").Note("More soon").To(kBen.mailbox);
        CMailService* mapi = GetService(kMapiServiceId);
        std::string failures;
        if (!mapi->SubmitMessage(plan.record(), 0)) failures += "the plan was not sent\n";
        if (!mapi->SubmitMessage(later.record(), 0)) failures += "the later message was not sent\n";
        LOGOUTSERVICES();
        return failures;
    }).Wait();
    ASSERT_EQ(sent, "");

    SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, kBen.password, 1);
    ASSERT_EQ(LOGINSERVICES(), 1);
    EXPECT_EQ(GETNUMUNREAD(0), 2);
    EXPECT_TRUE(QUERYNEWMESSAGES(0));

    const std::vector<RefBytes> walk = WalkReferences();
    ASSERT_EQ(walk.size(), 2u);
    EXPECT_EQ(WalkReferences(), walk) << "a second walk names the messages with the same bytes";
    EmlEnumRef plan = RefFrom(walk[0]);
    EXPECT_EQ(plan.serviceId, kMapiServiceId);

    // A peek leaves the message unread; disposing deletes the attachment's copy.
    MapiMessage* peeked = READEMLMESSAGE(&plan, MAPI_PEEK);
    ASSERT_NE(peeked, nullptr);
    EXPECT_STREQ(peeked->lpszSubject, "The plan");
    EXPECT_STREQ(peeked->lpszNoteText, "See attached: ");
    ASSERT_NE(peeked->lpOriginator, nullptr);
    EXPECT_STREQ(peeked->lpOriginator->lpszName, kAnna.displayName);
    ASSERT_EQ(peeked->nFileCount, 1u);
    EXPECT_STREQ(peeked->lpFiles[0].lpszFileName, "plan.txt");
    const std::string copy = peeked->lpFiles[0].lpszPathName;
    EXPECT_NE(copy, attachment);
    EXPECT_EQ(FileBytes(copy), bytes);
    EXPECT_EQ(GETNUMUNREAD(0), 2);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&plan, peeked));
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(FilesIn(std::filesystem::path(copy).parent_path()), 0u);
    EXPECT_TRUE(std::filesystem::exists(attachment)) << "the sender's file is not touched";

    // Envelope only, still a peek: no note, no file array, and it must be disposed too.
    MapiMessage* envelope = READEMLMESSAGE(&plan, MAPI_PEEK | MAPI_ENVELOPE_ONLY);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->lpszNoteText, nullptr);
    EXPECT_EQ(envelope->nFileCount, 1u);
    EXPECT_EQ(envelope->lpFiles, nullptr);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&plan, envelope));
    EXPECT_EQ(GETNUMUNREAD(0), 2);

    // Reading marks it read.
    MapiMessage* read = READEMLMESSAGE(&plan, 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(GETNUMUNREAD(0), 1);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&plan, read));
    EXPECT_FALSE(DISPOSEEMLMESSAGE(&plan, read)) << "a record goes back once";

    // Deleting the first message leaves the second one named by the same bytes.
    EXPECT_TRUE(DELETEEMLMESSAGE(&plan));
    EXPECT_EQ(BytesOf(plan), walk[0]) << "the reference is not changed";
    EXPECT_EQ(WalkReferences(), std::vector<RefBytes>{walk[1]});
    EXPECT_EQ(READEMLMESSAGE(&plan, MAPI_PEEK), nullptr);
    EXPECT_FALSE(DELETEEMLMESSAGE(&plan));
    EXPECT_EQ(GETNUMUNREAD(0), 1);
    LOGOUTSERVICES();
}

TEST_F(TwoUsers, DisposingDeletesNoFileOutsideThePrivateTemporaryDirectory) {
    const std::string attachment = scratch() / "keep.txt";
    WriteFileBytes(attachment, "keep me");
    const std::string sent = ChildProcess([&] {
        SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
        if (LOGINSERVICES() != 1) return std::string("Anna's log-in failed");
        OutgoingRecord record;
        record.Subject("Keep").To(kBen.mailbox).Attach(attachment, "keep.txt", 0);
        const bool done = GetService(kMapiServiceId)->SubmitMessage(record.record(), 0);
        LOGOUTSERVICES();
        return done ? std::string() : std::string("not sent");
    }).Wait();
    ASSERT_EQ(sent, "");

    SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, kBen.password, 1);
    ASSERT_EQ(LOGINSERVICES(), 1);
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    MapiMessage* message = READEMLMESSAGE(&ref, MAPI_PEEK);
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(message->nFileCount, 1u);
    const std::string copy = message->lpFiles[0].lpszPathName;
    std::string elsewhere = attachment;
    message->lpFiles[0].lpszPathName = elsewhere.data();
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&ref, message));
    EXPECT_EQ(FileBytes(attachment), "keep me");
    EXPECT_TRUE(std::filesystem::exists(copy));
    LOGOUTSERVICES();
}

TEST_F(TwoUsers, ASendWithoutALogOnFails) {
    ASSERT_TRUE(EnsureLibraryStarted());
    OutgoingRecord record;
    record.Subject("Nobody").To(kBen.mailbox);
    EXPECT_FALSE(GetService(kMapiServiceId)->SubmitMessage(record.record(), 0));
    EXPECT_TRUE(office().MessageIds({kBen.mailbox, kBen.displayName}).empty());
}

}  // namespace
