// Sending, finding, reading, deleting and saving messages through the library, in one process.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "file_contents.h"
#include "mail/date_stamp.h"
#include "mail_fixture.h"
#include "outgoing_record.h"

namespace {

class MapiMail : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        mapi_ = LoadMapi();
        alice_ = LogOn(mapi_, kAlice);
        bob_ = LogOn(mapi_, kBob);
    }

    ULONG Send(LHANDLE session, OutgoingRecord& outgoing) { return mapi_.SendMail(session, 0, outgoing.record(), 0, 0); }
    void SendNote(const std::string& subject, const char* to = "bob", const char* messageClass = nullptr) {
        OutgoingRecord outgoing;
        outgoing.Subject(subject).Note("text of " + subject).To(to);
        if (messageClass != nullptr) outgoing.Class(messageClass);
        ASSERT_EQ(Send(alice_, outgoing), SUCCESS_SUCCESS) << subject;
    }
    // The ids a walk finds, from the first message, with the seed and the result in one buffer.
    std::vector<std::string> Walk(LHANDLE session, const char* type = nullptr, FLAGS flags = 0) {
        std::vector<std::string> ids;
        char id[kMapiMessageIdSize] = {};
        while (mapi_.FindNext(session, 0, const_cast<LPSTR>(type), id, flags, 0, id) == SUCCESS_SUCCESS) {
            ids.emplace_back(id);
            if (ids.size() > 1000) break;
        }
        return ids;
    }
    std::string SubjectOf(LHANDLE session, const std::string& id) {
        lpMapiMessage message = nullptr;
        if (mapi_.ReadMail(session, 0, const_cast<LPSTR>(id.c_str()), MAPI_PEEK | MAPI_ENVELOPE_ONLY, 0, &message) !=
            SUCCESS_SUCCESS) {
            return "(unreadable)";
        }
        std::string subject = message->lpszSubject ? message->lpszSubject : "(null)";
        EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
        return subject;
    }
    std::vector<std::string> Subjects(LHANDLE session, const std::vector<std::string>& ids) {
        std::vector<std::string> subjects;
        for (const std::string& id : ids) subjects.push_back(SubjectOf(session, id));
        return subjects;
    }

    MapiEntryPoints mapi_;
    LHANDLE alice_ = 0;
    LHANDLE bob_ = 0;
};

TEST_F(MapiMail, AMessageWithAnAttachmentReachesItsRecipient) {
    std::string attachmentPath = scratch() / "report.txt";
    const std::string bytes("line one\r\nline two\0end", 22);
    WriteFileBytes(attachmentPath, bytes);
    OutgoingRecord outgoing;
    outgoing.Subject("Report").Note("See the report:  ").Class("IPM.Note").Flags(MAPI_RECEIPT_REQUESTED)
        .To("bob", "Bob").To(nullptr, "carol", MAPI_CC).Attach(attachmentPath, "Report.TXT", 16);
    ASSERT_EQ(Send(alice_, outgoing), SUCCESS_SUCCESS);

    std::vector<std::string> ids = Walk(bob_);
    ASSERT_EQ(ids.size(), 1u);
    lpMapiMessage message = nullptr;
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, ids[0].data(), 0, 0, &message), SUCCESS_SUCCESS);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->lpszSubject, "Report");
    EXPECT_STREQ(message->lpszNoteText, "See the report:  ");
    EXPECT_STREQ(message->lpszMessageType, "IPM.Note");
    EXPECT_STREQ(message->lpszDateReceived, mail::DateStamp(layer::NowMs()).c_str());
    EXPECT_EQ(message->lpszConversationID, nullptr);
    EXPECT_EQ(message->flFlags, MAPI_RECEIPT_REQUESTED);  // read now: unread cleared
    ASSERT_NE(message->lpOriginator, nullptr);
    EXPECT_EQ(message->lpOriginator->ulRecipClass, MAPI_ORIG);
    EXPECT_STREQ(message->lpOriginator->lpszName, "Alice Archer");
    EXPECT_STREQ(message->lpOriginator->lpszAddress, "alice");
    ASSERT_EQ(message->nRecipCount, 2u);
    EXPECT_EQ(message->lpRecips[0].ulRecipClass, MAPI_TO);
    EXPECT_STREQ(message->lpRecips[0].lpszName, "Bob Baker");
    EXPECT_STREQ(message->lpRecips[0].lpszAddress, "bob");
    EXPECT_EQ(message->lpRecips[1].ulRecipClass, MAPI_CC);
    EXPECT_STREQ(message->lpRecips[1].lpszAddress, "carol");
    ASSERT_EQ(message->nFileCount, 1u);
    const MapiFileDesc& file = message->lpFiles[0];
    EXPECT_EQ(file.nPosition, 16u);
    EXPECT_STREQ(file.lpszFileName, "Report.TXT");
    std::string copy = file.lpszPathName;
    EXPECT_NE(copy, attachmentPath);
    EXPECT_EQ(FileBytes(copy), bytes);
    struct stat st {};
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::string privateDir = copy.substr(0, copy.rfind('/'));
    EXPECT_EQ(privateDir, CopiesDir("bob"));
    ASSERT_EQ(stat(privateDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
    EXPECT_EQ(Walk(alice_), std::vector<std::string>{});  // the sender keeps no copy
}

TEST_F(MapiMail, EachReadMakesFreshCopies) {
    std::string attachmentPath = scratch() / "a.bin";
    WriteFileBytes(attachmentPath, "abc");
    OutgoingRecord outgoing;
    outgoing.Subject("Files").To("bob").Attach(attachmentPath, "a.bin", 0).Attach(attachmentPath, nullptr, 1);
    ASSERT_EQ(Send(alice_, outgoing), SUCCESS_SUCCESS);
    std::string id = Walk(bob_).at(0);
    lpMapiMessage first = nullptr;
    lpMapiMessage second = nullptr;
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, id.data(), MAPI_PEEK, 0, &first), SUCCESS_SUCCESS);
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, id.data(), MAPI_PEEK, 0, &second), SUCCESS_SUCCESS);
    ASSERT_EQ(first->nFileCount, 2u);
    std::vector<std::string> paths = {first->lpFiles[0].lpszPathName, first->lpFiles[1].lpszPathName,
                                      second->lpFiles[0].lpszPathName, second->lpFiles[1].lpszPathName};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(FileBytes(paths[i]), "abc");
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(paths[i], paths[j]);
    }
    // A file sent without a shown name shows its own name.
    EXPECT_STREQ(first->lpFiles[1].lpszFileName, "a.bin");
    EXPECT_EQ(mapi_.FreeBuffer(first), SUCCESS_SUCCESS);
    EXPECT_EQ(mapi_.FreeBuffer(second), SUCCESS_SUCCESS);
}

TEST_F(MapiMail, CopiesGoOnlyToADirectoryTheReaderAloneHas) {
    std::string attachmentPath = scratch() / "a.bin";
    WriteFileBytes(attachmentPath, "abc");
    OutgoingRecord outgoing;
    outgoing.Subject("Files").To("bob").Attach(attachmentPath, "a.bin", 0);
    ASSERT_EQ(Send(alice_, outgoing), SUCCESS_SUCCESS);
    std::string id = Walk(bob_).at(0);
    std::filesystem::create_directories(CopiesDir("bob"));
    std::filesystem::permissions(std::filesystem::path(CopiesDir("bob")).parent_path(),
                                 std::filesystem::perms::owner_all);  // the layer's own directory is fine
    std::filesystem::permissions(CopiesDir("bob"), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                       std::filesystem::perms::group_exec);
    lpMapiMessage message = nullptr;
    EXPECT_EQ(mapi_.ReadMail(bob_, 0, id.data(), 0, 0, &message), MAPI_E_ATTACHMENT_WRITE_FAILURE);
    EXPECT_EQ(message, nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(CopiesDir("bob")));
    EXPECT_EQ(Walk(bob_, nullptr, MAPI_UNREAD_ONLY), std::vector<std::string>{id});  // still unread
    // Once the directory is private again the read goes through.
    std::filesystem::permissions(CopiesDir("bob"), std::filesystem::perms::owner_all);
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, id.data(), 0, 0, &message), SUCCESS_SUCCESS);
    EXPECT_EQ(FileBytes(message->lpFiles[0].lpszPathName), "abc");
    EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
    EXPECT_TRUE(Walk(bob_, nullptr, MAPI_UNREAD_ONLY).empty());
}

TEST_F(MapiMail, PeekLeavesTheMessageUnread) {
    SendNote("one");
    SendNote("two");
    std::vector<std::string> ids = Walk(bob_);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(Walk(bob_, nullptr, MAPI_UNREAD_ONLY), ids);

    lpMapiMessage message = nullptr;
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, ids[0].data(), MAPI_PEEK, 0, &message), SUCCESS_SUCCESS);
    EXPECT_EQ(message->flFlags & MAPI_UNREAD, MAPI_UNREAD);
    EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
    EXPECT_EQ(Walk(bob_, nullptr, MAPI_UNREAD_ONLY), ids);

    ASSERT_EQ(mapi_.ReadMail(bob_, 0, ids[0].data(), 0, 0, &message), SUCCESS_SUCCESS);
    EXPECT_EQ(message->flFlags & MAPI_UNREAD, 0u);
    EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
    EXPECT_EQ(Walk(bob_, nullptr, MAPI_UNREAD_ONLY), std::vector<std::string>{ids[1]});
    EXPECT_EQ(Walk(bob_), ids);  // read messages are still found without the filter
}

TEST_F(MapiMail, EnvelopeOnlyCarriesNoNoteRecipientsOrFiles) {
    std::string attachmentPath = scratch() / "a.bin";
    WriteFileBytes(attachmentPath, "abc");
    OutgoingRecord outgoing;
    outgoing.Subject("Envelope").Note("body").To("bob").To("carol", "", MAPI_CC).Attach(attachmentPath, "a", 0)
        .Attach(attachmentPath, "b", 1);
    ASSERT_EQ(Send(alice_, outgoing), SUCCESS_SUCCESS);
    std::string id = Walk(bob_).at(0);
    struct Case {
        FLAGS flags;
        FLAGS unreadAfter;
    } cases[] = {{MAPI_ENVELOPE_ONLY | MAPI_PEEK, MAPI_UNREAD}, {MAPI_ENVELOPE_ONLY, 0}};
    for (const Case& c : cases) {
        lpMapiMessage message = nullptr;
        ASSERT_EQ(mapi_.ReadMail(bob_, 0, id.data(), c.flags, 0, &message), SUCCESS_SUCCESS);
        EXPECT_STREQ(message->lpszSubject, "Envelope");
        EXPECT_STREQ(message->lpszDateReceived, mail::DateStamp(layer::NowMs()).c_str());
        EXPECT_EQ(message->flFlags & MAPI_UNREAD, c.unreadAfter);
        ASSERT_NE(message->lpOriginator, nullptr);
        EXPECT_STREQ(message->lpOriginator->lpszAddress, "alice");
        EXPECT_EQ(message->lpszNoteText, nullptr);
        EXPECT_EQ(message->nRecipCount, 0u);
        EXPECT_EQ(message->lpRecips, nullptr);
        EXPECT_EQ(message->nFileCount, 2u);
        EXPECT_EQ(message->lpFiles, nullptr);
        EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
        EXPECT_EQ(Walk(bob_, nullptr, MAPI_UNREAD_ONLY).size(), c.unreadAfter != 0 ? 1u : 0u);
    }
    // No copies were made for an envelope.
    EXPECT_TRUE(!std::filesystem::exists(CopiesDir("bob")) || std::filesystem::is_empty(CopiesDir("bob")));
}

TEST_F(MapiMail, FindNextFollowsArrivalAndSurvivesDeletedSeeds) {
    for (const char* subject : {"m1", "m2", "m3", "m4"}) SendNote(subject);
    std::vector<std::string> ids = Walk(bob_);
    ASSERT_EQ(Subjects(bob_, ids), (std::vector<std::string>{"m1", "m2", "m3", "m4"}));
    for (const std::string& id : ids) {
        EXPECT_LE(id.size(), 15u);
        EXPECT_EQ(id.size(), ids[0].size());
    }

    // Delete m2, then find the next from its id: m3.
    ASSERT_EQ(mapi_.DeleteMail(bob_, 0, ids[1].data(), 0, 0), SUCCESS_SUCCESS);
    EXPECT_EQ(mapi_.DeleteMail(bob_, 0, ids[1].data(), 0, 0), MAPI_E_INVALID_MESSAGE);
    char seed[kMapiMessageIdSize] = {};
    std::strcpy(seed, ids[1].c_str());
    ASSERT_EQ(mapi_.FindNext(bob_, 0, nullptr, seed, 0, 0, seed), SUCCESS_SUCCESS);
    EXPECT_EQ(seed, ids[2]);
    // From the last: no more.
    std::strcpy(seed, ids[3].c_str());
    EXPECT_EQ(mapi_.FindNext(bob_, 0, nullptr, seed, 0, 0, seed), MAPI_E_NO_MESSAGES);
    // A seed and a result in two buffers; a null seed is the first message.
    char found[kMapiMessageIdSize] = {};
    ASSERT_EQ(mapi_.FindNext(bob_, 0, nullptr, nullptr, 0, 0, found), SUCCESS_SUCCESS);
    EXPECT_EQ(found, ids[0]);
    // A seed of 127 characters without an end is read only that far.
    std::memset(seed, '0', sizeof seed);
    EXPECT_EQ(mapi_.FindNext(bob_, 0, nullptr, seed, 0, 0, found), SUCCESS_SUCCESS);
    EXPECT_EQ(found, ids[0]);
    EXPECT_EQ(Subjects(bob_, Walk(bob_)), (std::vector<std::string>{"m1", "m3", "m4"}));
}

TEST_F(MapiMail, TheTypeFilterPicksClasses) {
    SendNote("plain");
    SendNote("note", "bob", "IPM.Note");
    SendNote("request", "bob", "IPM.Microsoft Schedule.MtgReq");
    SendNote("empty class", "bob", "");
    SendNote("report", "bob", "REPORT.IPM.Note.NDR");
    SendNote("ipm", "bob", "IPM");
    struct Case {
        const char* type;
        std::vector<std::string> subjects;
    } cases[] = {
        {nullptr, {"plain", "note", "request", "empty class", "ipm"}},
        {"", {"plain", "note", "request", "empty class", "ipm"}},
        {"IPM.Microsoft Schedule.MtgReq", {"request"}},
        {"IPM.Note", {"note"}},
        {"REPORT.IPM.Note.NDR", {"report"}},
        {"IPM.Microsoft Schedule", {}},
        {"ipm.note", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Subjects(bob_, Walk(bob_, c.type)), c.subjects) << (c.type ? c.type : "null");
    lpMapiMessage message = nullptr;
    std::string first = Walk(bob_).at(0);
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, first.data(), MAPI_PEEK, 0, &message), SUCCESS_SUCCESS);
    EXPECT_EQ(message->lpszMessageType, nullptr);  // sent without a class: none kept
    EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
}

TEST_F(MapiMail, BlindCopiesAreHiddenFromOtherRecipients) {
    OutgoingRecord outgoing;
    outgoing.Subject("Secret list").To("bob").To("carol", "", MAPI_CC).To("bobby", "", MAPI_BCC);
    ASSERT_EQ(Send(alice_, outgoing), SUCCESS_SUCCESS);
    LHANDLE carol = LogOn(mapi_, kCarol);
    LHANDLE bobby = LogOn(mapi_, kBobby);
    struct Case {
        LHANDLE session;
        std::vector<std::string> addresses;
    } cases[] = {{bob_, {"bob", "carol"}}, {carol, {"bob", "carol"}}, {bobby, {"bob", "carol", "bobby"}}};
    for (const Case& c : cases) {
        std::vector<std::string> ids = Walk(c.session);
        ASSERT_EQ(ids.size(), 1u);
        lpMapiMessage message = nullptr;
        ASSERT_EQ(mapi_.ReadMail(c.session, 0, ids[0].data(), MAPI_PEEK, 0, &message), SUCCESS_SUCCESS);
        std::vector<std::string> addresses;
        for (ULONG i = 0; i < message->nRecipCount; ++i) addresses.push_back(message->lpRecips[i].lpszAddress);
        EXPECT_EQ(addresses, c.addresses);
        EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
    }
}

TEST_F(MapiMail, TheOriginatorCannotBeForged) {
    OutgoingRecord outgoing;
    outgoing.Subject("From the boss").To("bob").ClaimOriginator("Carol Cole", "carol");
    ASSERT_EQ(Send(alice_, outgoing), SUCCESS_SUCCESS);
    std::string id = Walk(bob_).at(0);
    lpMapiMessage message = nullptr;
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, id.data(), 0, 0, &message), SUCCESS_SUCCESS);
    EXPECT_STREQ(message->lpOriginator->lpszName, "Alice Archer");
    EXPECT_STREQ(message->lpOriginator->lpszAddress, "alice");
    EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
}

TEST_F(MapiMail, SendingFailsClearlyAndDeliversNothing) {
    std::string missing = scratch() / "missing.txt";
    struct Case {
        const char* what;
        std::function<void(OutgoingRecord&)> build;
        ULONG result;
    } cases[] = {
        {"no recipient", [](OutgoingRecord&) {}, MAPI_E_INVALID_RECIPS},
        {"unknown address", [](OutgoingRecord& r) { r.To("bob").To("nobody"); }, MAPI_E_UNKNOWN_RECIPIENT},
        {"unknown name", [](OutgoingRecord& r) { r.To(nullptr, "Zed"); }, MAPI_E_UNKNOWN_RECIPIENT},
        {"ambiguous name", [](OutgoingRecord& r) { r.To(nullptr, "Bo"); }, MAPI_E_AMBIGUOUS_RECIPIENT},
        {"originator class", [](OutgoingRecord& r) { r.To("bob", "", MAPI_ORIG); }, MAPI_E_BAD_RECIPTYPE},
        {"class 4", [](OutgoingRecord& r) { r.To("bob", "", 4); }, MAPI_E_BAD_RECIPTYPE},
        {"missing attachment", [&](OutgoingRecord& r) { r.To("bob").Attach(missing, "m", 0); },
         MAPI_E_ATTACHMENT_NOT_FOUND},
    };
    for (const Case& c : cases) {
        OutgoingRecord outgoing;
        outgoing.Subject(c.what);
        c.build(outgoing);
        EXPECT_EQ(Send(alice_, outgoing), c.result) << c.what;
    }
    EXPECT_EQ(mapi_.SendMail(alice_, 0, nullptr, 0, 0), MAPI_E_FAILURE);
    EXPECT_TRUE(Walk(bob_).empty());
    // A name that matches one user exactly is enough.
    OutgoingRecord byName;
    byName.Subject("by name").To(nullptr, "bob baker");
    EXPECT_EQ(Send(alice_, byName), SUCCESS_SUCCESS);
    EXPECT_EQ(Subjects(bob_, Walk(bob_)), std::vector<std::string>{"by name"});
}

TEST_F(MapiMail, ASessionReachesOnlyItsOwnMailbox) {
    SendNote("for bob");
    std::string id = Walk(bob_).at(0);
    lpMapiMessage message = nullptr;
    EXPECT_EQ(mapi_.ReadMail(alice_, 0, id.data(), MAPI_PEEK, 0, &message), MAPI_E_INVALID_MESSAGE);
    EXPECT_EQ(message, nullptr);
    EXPECT_EQ(mapi_.DeleteMail(alice_, 0, id.data(), 0, 0), MAPI_E_INVALID_MESSAGE);
    const char* escapes[] = {"../bob/000000000001", "/etc/passwd", "..", ""};
    for (const char* escape : escapes) {
        EXPECT_EQ(mapi_.ReadMail(alice_, 0, const_cast<LPSTR>(escape), 0, 0, &message), MAPI_E_INVALID_MESSAGE) << escape;
    }
    EXPECT_EQ(Walk(bob_), std::vector<std::string>{id});
}

TEST_F(MapiMail, FreeBufferTakesOnlyItsOwnBuffers) {
    SendNote("free me");
    std::string id = Walk(bob_).at(0);
    lpMapiMessage message = nullptr;
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, id.data(), 0, 0, &message), SUCCESS_SUCCESS);
    MapiMessage mine{};
    int number = 0;
    EXPECT_EQ(mapi_.FreeBuffer(nullptr), SUCCESS_SUCCESS);
    EXPECT_EQ(mapi_.FreeBuffer(&mine), MAPI_E_FAILURE);
    EXPECT_EQ(mapi_.FreeBuffer(&number), MAPI_E_FAILURE);
    EXPECT_EQ(mapi_.FreeBuffer(message->lpOriginator), MAPI_E_FAILURE);  // a part is not the buffer
    EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
    EXPECT_EQ(mapi_.FreeBuffer(message), MAPI_E_FAILURE);  // not twice
}

TEST_F(MapiMail, SavingReplacesTheContentsAndKeepsTheRest) {
    SendNote("draft");
    std::string id = Walk(bob_).at(0);
    lpMapiMessage before = nullptr;
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, id.data(), MAPI_PEEK, 0, &before), SUCCESS_SUCCESS);
    std::string date = before->lpszDateReceived;
    FLAGS flags = before->flFlags;
    EXPECT_EQ(mapi_.FreeBuffer(before), SUCCESS_SUCCESS);

    layer::AdvanceClock(3 * 60 * 60 * 1000);
    std::string attachmentPath = scratch() / "added.txt";
    WriteFileBytes(attachmentPath, "added");
    OutgoingRecord saved;
    saved.Subject("draft, edited").Note("new text").To("carol").Attach(attachmentPath, "added.txt", 3)
        .ClaimOriginator("Carol Cole", "carol");
    char idBuffer[kMapiMessageIdSize] = {};
    std::strcpy(idBuffer, id.c_str());
    ASSERT_EQ(mapi_.SaveMail(bob_, 0, saved.record(), 0, 0, idBuffer), SUCCESS_SUCCESS);
    EXPECT_EQ(idBuffer, id);

    lpMapiMessage after = nullptr;
    ASSERT_EQ(mapi_.ReadMail(bob_, 0, id.data(), MAPI_PEEK, 0, &after), SUCCESS_SUCCESS);
    EXPECT_STREQ(after->lpszSubject, "draft, edited");
    EXPECT_STREQ(after->lpszNoteText, "new text");
    EXPECT_STREQ(after->lpszDateReceived, date.c_str());
    EXPECT_EQ(after->flFlags, flags);
    EXPECT_STREQ(after->lpOriginator->lpszAddress, "alice");
    ASSERT_EQ(after->nRecipCount, 1u);
    EXPECT_STREQ(after->lpRecips[0].lpszAddress, "carol");
    ASSERT_EQ(after->nFileCount, 1u);
    EXPECT_EQ(FileBytes(after->lpFiles[0].lpszPathName), "added");
    EXPECT_EQ(after->lpFiles[0].nPosition, 3u);
    EXPECT_EQ(mapi_.FreeBuffer(after), SUCCESS_SUCCESS);
    EXPECT_EQ(Walk(bob_), std::vector<std::string>{id});
    EXPECT_TRUE(Walk(LogOn(mapi_, kCarol)).empty());  // saving sends nothing

    char unknown[kMapiMessageIdSize] = "000000000099";
    EXPECT_EQ(mapi_.SaveMail(bob_, 0, saved.record(), 0, 0, unknown), MAPI_E_INVALID_MESSAGE);
    EXPECT_EQ(mapi_.SaveMail(alice_, 0, saved.record(), 0, 0, idBuffer), MAPI_E_INVALID_MESSAGE);
}

TEST_F(MapiMail, DamagedMessageFilesGiveFailures) {
    SendNote("good one");
    SendNote("to be damaged");
    SendNote("good two");
    std::vector<std::string> ids = Walk(bob_);
    ASSERT_EQ(ids.size(), 3u);
    std::string path = MessageFile("bob", ids[1]);
    std::string whole = *FileBytes(path);
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(), std::string("\xff\xfe junk")}) {
        WriteFileBytes(path, damaged);
        lpMapiMessage message = nullptr;
        EXPECT_EQ(mapi_.ReadMail(bob_, 0, const_cast<LPSTR>(ids[1].c_str()), 0, 0, &message), MAPI_E_FAILURE);
        EXPECT_EQ(message, nullptr);
        // The walk passes over the damaged copy and goes on.
        EXPECT_EQ(Walk(bob_), (std::vector<std::string>{ids[0], ids[2]}));
        EXPECT_EQ(FileBytes(path), damaged);  // nothing was written over it
    }
}

TEST_F(MapiMail, TraceRecordsDeliveriesAndNoPassword) {
    OutgoingRecord outgoing;
    outgoing.Subject("traced").To("bob").To("carol", "", MAPI_CC);
    ASSERT_EQ(Send(alice_, outgoing), SUCCESS_SUCCESS);
    std::string trace = *FileBytes(tracePath());
    EXPECT_NE(trace.find("delivery 000000000001 from alice to bob\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("delivery 000000000001 from alice to carol\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("call MAPISendMail alice 0\n"), std::string::npos) << trace;
    for (const TestUser& user : kTestUsers) EXPECT_EQ(trace.find(user.password), std::string::npos);
}

}  // namespace
