// Several users in several processes on one post office.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_contents.h"
#include "mail_fixture.h"
#include "outgoing_record.h"

namespace {

using MapiProcesses = MailTest;

LHANDLE ChildLogOn(const MapiEntryPoints& mapi, const TestUser& user, Checks& checks) {
    LHANDLE session = 0;
    checks.Equal(mapi.Logon(0, const_cast<LPSTR>(user.mailbox), const_cast<LPSTR>(user.password), MAPI_LOGON_UI, 0,
                            &session),
                 SUCCESS_SUCCESS, std::string("log-on of ") + user.mailbox);
    return session;
}

ULONG CountUnread(const MapiEntryPoints& mapi, LHANDLE session) {
    char id[kMapiMessageIdSize] = {};
    ULONG count = 0;
    while (mapi.FindNext(session, 0, const_cast<LPSTR>(""), id, MAPI_UNREAD_ONLY, 0, id) == SUCCESS_SUCCESS) ++count;
    return count;
}

TEST_F(MapiProcesses, AMessageWithAnAttachmentGoesFromOneUserToAnother) {
    MapiEntryPoints mapi = LoadMapi();
    const std::string attachmentPath = scratch() / "plan.doc";
    const std::string bytes = std::string("PLAN\0\x01\x02", 7) + std::string(5000, 'x');
    std::string sender = ChildProcess([&] {
        Checks checks;
        LHANDLE alice = ChildLogOn(mapi, kAlice, checks);
        WriteFileBytes(attachmentPath, bytes);
        OutgoingRecord withFile;
        withFile.Subject("The plan").Note("Here it is: ").To("bob").Attach(attachmentPath, "plan.doc", 12);
        checks.Equal(mapi.SendMail(alice, 0, withFile.record(), 0, 0), SUCCESS_SUCCESS, "send with file");
        OutgoingRecord later;
        later.Subject("Later").To("bob");
        checks.Equal(mapi.SendMail(alice, 0, later.record(), 0, 0), SUCCESS_SUCCESS, "send later");
        checks.Equal(mapi.Logoff(alice, 0, 0, 0), SUCCESS_SUCCESS, "log-off");
        return checks.failures();
    }).Wait();
    ASSERT_EQ(sender, "");

    std::string reader = ChildProcess([&] {
        Checks checks;
        LHANDLE bob = ChildLogOn(mapi, kBob, checks);
        char id[kMapiMessageIdSize] = {};
        checks.Equal(mapi.FindNext(bob, 0, nullptr, id, 0, 0, id), SUCCESS_SUCCESS, "first");
        std::string first = id;
        checks.Equal(CountUnread(mapi, bob), 2u, "unread at first");

        lpMapiMessage message = nullptr;
        checks.Equal(mapi.ReadMail(bob, 0, id, MAPI_PEEK, 0, &message), SUCCESS_SUCCESS, "peek");
        if (message == nullptr) return checks.failures() + "no record\n";
        checks.Equal(std::string(message->lpszSubject), "The plan", "subject");
        checks.Equal(std::string(message->lpOriginator->lpszAddress), "alice", "originator");
        checks.Equal(message->nFileCount, 1u, "file count");
        checks.Equal(mapi.FreeBuffer(message), SUCCESS_SUCCESS, "free after peek");
        checks.Equal(CountUnread(mapi, bob), 2u, "unread after peek");

        checks.Equal(mapi.ReadMail(bob, 0, id, 0, 0, &message), SUCCESS_SUCCESS, "read");
        if (message == nullptr || message->nFileCount != 1) return checks.failures() + "no file\n";
        checks.Equal(CountUnread(mapi, bob), 1u, "unread after read");
        std::string copy = message->lpFiles[0].lpszPathName;
        checks.Equal(std::string(message->lpFiles[0].lpszFileName), "plan.doc", "shown name");
        checks.Equal(message->lpFiles[0].nPosition, 12u, "position");
        checks.True(FileBytes(copy) == bytes, "attachment bytes");
        struct stat st {};
        checks.True(stat(copy.c_str(), &st) == 0 && (st.st_mode & 0777) == 0600, "copy mode 0600");
        std::string dir = copy.substr(0, copy.rfind('/'));
        checks.True(stat(dir.c_str(), &st) == 0 && (st.st_mode & 0777) == 0700 && st.st_uid == geteuid(),
                    "private directory " + dir);
        checks.True(dir.ends_with("/mapi-bob"), "the reader's directory: " + dir);
        std::remove(copy.c_str());
        checks.Equal(mapi.FreeBuffer(message), SUCCESS_SUCCESS, "free after read");

        checks.Equal(mapi.DeleteMail(bob, 0, id, 0, 0), SUCCESS_SUCCESS, "delete");
        checks.Equal(mapi.ReadMail(bob, 0, id, MAPI_PEEK, 0, &message), MAPI_E_INVALID_MESSAGE, "read deleted");
        // From the deleted seed, in place: the next message.
        checks.Equal(mapi.FindNext(bob, 0, nullptr, id, 0, 0, id), SUCCESS_SUCCESS, "next after deleted seed");
        checks.True(std::string(id) > first, "successor is later");
        checks.Equal(mapi.ReadMail(bob, 0, id, MAPI_PEEK | MAPI_ENVELOPE_ONLY, 0, &message), SUCCESS_SUCCESS, "read next");
        if (message != nullptr) checks.Equal(std::string(message->lpszSubject), "Later", "next subject");
        checks.Equal(mapi.FreeBuffer(message), SUCCESS_SUCCESS, "free next");
        checks.Equal(mapi.FindNext(bob, 0, nullptr, id, 0, 0, id), MAPI_E_NO_MESSAGES, "end");
        return checks.failures();
    }).Wait();
    EXPECT_EQ(reader, "");
    EXPECT_EQ(office().MessageIds({"bob", "Bob Baker"}).size(), 1u);
}

// The note of message i from a sender: long, and different in every message, so a torn or mixed
// copy shows.
std::string NoteFor(const std::string& sender, int i) {
    std::string note;
    for (int line = 0; line < 60; ++line) note += sender + " message " + std::to_string(i) + " line " + std::to_string(line) + "\r\n";
    return note;
}

TEST_F(MapiProcesses, FourSendersAtOnceDeliverEveryMessageOnceAndWhole) {
    constexpr int kPerSender = 200;
    ASSERT_EQ(office().AddUser("dave", "Dave Davis", "d4ve"), mail::Status::ok);
    const TestUser kDave{"dave", "Dave Davis", "d4ve"};
    const TestUser senders[] = {kAlice, kBobby, kCarol, kDave};
    MapiEntryPoints mapi = LoadMapi();
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (const TestUser& sender : senders) {
        children.push_back(std::make_unique<ChildProcess>([&mapi, sender] {
            Checks checks;
            LHANDLE session = ChildLogOn(mapi, sender, checks);
            for (int i = 0; i < kPerSender; ++i) {
                OutgoingRecord outgoing;
                outgoing.Subject(std::string(sender.mailbox) + " " + std::to_string(i)).Note(NoteFor(sender.mailbox, i)).To("bob");
                if (mapi.SendMail(session, 0, outgoing.record(), 0, 0) != SUCCESS_SUCCESS) {
                    return checks.failures() + "send " + std::to_string(i) + " failed\n";
                }
            }
            return checks.failures();
        }));
    }
    for (auto& child : children) EXPECT_EQ(child->Wait(), "");
    // One file each in the Maildir's new/, nothing left half-written in its tmp/.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(MailboxDir("bob") + "/new"), {}), 4 * kPerSender);
    EXPECT_TRUE(std::filesystem::is_empty(MailboxDir("bob") + "/tmp"));

    LHANDLE bob = LogOn(mapi, kBob);
    std::map<std::string, std::vector<int>> arrived;  // per sender, in walk order
    std::set<std::string> subjects;
    char id[kMapiMessageIdSize] = {};
    std::string previous;
    int found = 0;
    while (mapi.FindNext(bob, 0, nullptr, id, 0, 0, id) == SUCCESS_SUCCESS) {
        ++found;
        ASSERT_GT(std::string(id), previous);
        previous = id;
        lpMapiMessage message = nullptr;
        ASSERT_EQ(mapi.ReadMail(bob, 0, id, MAPI_PEEK, 0, &message), SUCCESS_SUCCESS) << id;
        std::string subject = message->lpszSubject;
        std::string sender = subject.substr(0, subject.find(' '));
        int i = std::stoi(subject.substr(subject.find(' ') + 1));
        EXPECT_TRUE(subjects.insert(subject).second) << "twice: " << subject;
        EXPECT_STREQ(message->lpOriginator->lpszAddress, sender.c_str());
        EXPECT_EQ(std::string(message->lpszNoteText), NoteFor(sender, i)) << subject;
        arrived[sender].push_back(i);
        ASSERT_EQ(mapi.FreeBuffer(message), SUCCESS_SUCCESS);
    }
    EXPECT_EQ(found, 4 * kPerSender);
    EXPECT_EQ(subjects.size(), 4u * kPerSender);
    for (const TestUser& sender : senders) {
        std::vector<int> inOrder(kPerSender);
        for (int i = 0; i < kPerSender; ++i) inOrder[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(arrived[sender.mailbox], inOrder) << sender.mailbox << "'s messages arrive in the order sent";
    }
    EXPECT_TRUE(std::filesystem::is_empty(officeDir() + "/tmp"));
}

}  // namespace
