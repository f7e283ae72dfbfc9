// The message exports over two services: the walk, new and unread mail, the forced download, and
// giving records back.
#include <gtest/gtest.h>

#include <cstring>

#include "email_fixture.h"
#include "mailsvc/mapi_service.h"

namespace {

class MessageWalk : public EmailTest {
protected:
    // Delivers ordinary messages from Anna to Ben, one per subject.
    void DeliverToBen(std::initializer_list<const char*> subjects) {
        const mail::User anna{kAnna.mailbox, kAnna.displayName};
        for (const char* subject : subjects) {
            mail::Message message;
            message.subject = subject;
            message.note = std::string("About ") + subject;
            message.recipients.push_back({mail::kTo, kBen.displayName, kBen.mailbox});
            std::string id;
            ASSERT_EQ(office().Deliver(anna, message, &id), mail::Status::ok);
        }
    }
    void LogOnBen() {
        SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, kBen.password, 1);
        ASSERT_EQ(LOGINSERVICES(), 1);
    }
    // Registers the fake at id 1, logged on, with messages of its own.
    void AddLoggedOnFake(std::vector<std::string> subjects) {
        fake().SetSubjects(std::move(subjects));
        fake().SetLoggedOn(true);
        RegisterService(&fake());
    }
    // The subject of every message one walk finds, with the service id: "0:Lunch".
    static std::vector<std::string> Walk(EmlEnumRef& ref) {
        std::vector<std::string> found;
        while (ENUMEMLMESSAGES(nullptr, 0, &ref)) {
            MapiMessage* message = READEMLMESSAGE(&ref, MAPI_PEEK | MAPI_ENVELOPE_ONLY);
            found.push_back(std::to_string(ref.serviceId) + ":" + (message ? message->lpszSubject : "?"));
            EXPECT_TRUE(DISPOSEEMLMESSAGE(&ref, message));
        }
        return found;
    }
    static bool IsFresh(const EmlEnumRef& ref) {
        EmlEnumRef fresh;
        RESETENUMREF(&fresh);
        return std::memcmp(&ref, &fresh, sizeof ref) == 0;
    }
};

TEST_F(MessageWalk, ResetMakesAFreshReference) {
    EmlEnumRef ref;
    std::memset(&ref, 0x5A, sizeof ref);
    EXPECT_EQ(RESETENUMREF(&ref), 0);
    EXPECT_EQ(ref.serviceId, -1);
    EXPECT_EQ(std::count(std::begin(ref.position), std::end(ref.position), 0), 128);
}

TEST_F(MessageWalk, OneWalkVisitsServiceZeroThenServiceOneThenStartsAgain) {
    DeliverToBen({"Lunch", "Budget"});
    LogOnBen();
    AddLoggedOnFake({"Fake one", "Fake two"});
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    EXPECT_EQ(Walk(ref), (std::vector<std::string>{"0:Lunch", "0:Budget", "1:Fake one", "1:Fake two"}));
    EXPECT_TRUE(IsFresh(ref));
    // The fresh reference starts the walk again from the first message of service 0.
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    EXPECT_EQ(ref.serviceId, kMapiServiceId);
    LOGOUTSERVICES();
}

TEST_F(MessageWalk, AKeptReferenceAfterTheWalkEndedFindsNothing) {
    DeliverToBen({"Lunch"});
    LogOnBen();
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    const EmlEnumRef kept = ref;
    EXPECT_FALSE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    EmlEnumRef copy = kept;
    const int searchesBefore = TraceLines("call MAPIFindNext");
    EXPECT_FALSE(ENUMEMLMESSAGES(nullptr, 0, &copy));
    EXPECT_EQ(TraceLines("call MAPIFindNext"), searchesBefore) << "no service is asked";
    LOGOUTSERVICES();
}

TEST_F(MessageWalk, WithOnlyServiceOneLoggedOnServiceZeroIsNeverAsked) {
    DeliverToBen({"Lunch"});
    ASSERT_TRUE(EnsureLibraryStarted());
    ASSERT_NE(GetService(kMapiServiceId), nullptr);
    AddLoggedOnFake({"Fake one"});
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    EXPECT_EQ(Walk(ref), std::vector<std::string>{"1:Fake one"});
    EXPECT_EQ(GETNUMUNREAD(MAPI_FORCE_DOWNLOAD), 1);
    EXPECT_TRUE(QUERYNEWMESSAGES(MAPI_FORCE_DOWNLOAD));
    EXPECT_EQ(TraceLines("call"), 0);
}

TEST_F(MessageWalk, NewMailInServiceZeroDoesNotAskServiceOne) {
    LogOnBen();
    AddLoggedOnFake({"Fake one"});
    EXPECT_TRUE(QUERYNEWMESSAGES(0)) << "service 1 has mail";
    EXPECT_EQ(fake().queryCalls, 1);
    DeliverToBen({"Lunch"});
    EXPECT_TRUE(QUERYNEWMESSAGES(0));
    EXPECT_EQ(fake().queryCalls, 1);
    EXPECT_TRUE(theMapiService.QueryNewMessages());
    LOGOUTSERVICES();
}

TEST_F(MessageWalk, UnreadCountsAddUpAndAForcedDownloadLogsOnAgain) {
    DeliverToBen({"Lunch", "Budget", "Plans"});
    LogOnBen();
    EXPECT_EQ(theMapiService.GetNumUnread(), 3);
    AddLoggedOnFake({"Fake one"});
    EXPECT_EQ(GETNUMUNREAD(0), 4);
    EXPECT_EQ(TraceLines("session open"), 1);
    EXPECT_EQ(GETNUMUNREAD(MAPI_FORCE_DOWNLOAD), 4);
    EXPECT_EQ(TraceLines("session close"), 1);
    EXPECT_EQ(TraceLines("session open"), 2);
    EXPECT_TRUE(ISSERVICEAVAILABLE(kMapiServiceId));
    LOGOUTSERVICES();
    EXPECT_EQ(TraceLines("session close"), 2);
}

TEST_F(MessageWalk, AForcedDownloadWhoseLogOnFailsLeavesTheServiceLoggedOff) {
    DeliverToBen({"Lunch"});
    LogOnBen();
    SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, "changed-meanwhile", 1);
    EXPECT_EQ(GETNUMUNREAD(MAPI_FORCE_DOWNLOAD), 0);
    EXPECT_FALSE(ISSERVICEAVAILABLE(kMapiServiceId));
    LOGOUTSERVICES();
}

TEST_F(MessageWalk, NoUnreadMessageCountsZero) {
    LogOnBen();
    EXPECT_EQ(GETNUMUNREAD(0), 0);
    EXPECT_FALSE(QUERYNEWMESSAGES(0));
    LOGOUTSERVICES();
}

TEST_F(MessageWalk, RecordsGoBackToTheServiceThatMadeThemAndNoOther) {
    ASSERT_TRUE(EnsureLibraryStarted());
    AddLoggedOnFake({"Fake one"});
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    MapiMessage* message = READEMLMESSAGE(&ref, 0);
    ASSERT_NE(message, nullptr);
    MapiMessage stranger{};
    EXPECT_FALSE(DISPOSEEMLMESSAGE(&ref, &stranger));
    EXPECT_FALSE(DISPOSEEMLMESSAGE(&ref, nullptr));
    EXPECT_EQ(fake().disposeCalls, 0);
    // Whatever the reference says, the fake frees its own record, once.
    EmlEnumRef other;
    RESETENUMREF(&other);
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&other, message));
    EXPECT_EQ(fake().disposeCalls, 1);
    EXPECT_FALSE(DISPOSEEMLMESSAGE(&ref, message));
    EXPECT_EQ(fake().disposeCalls, 1);
}

TEST_F(MessageWalk, AReferenceToNoRegisteredServiceReadsAndDeletesNothing) {
    LogOnBen();
    for (SHORT id : {SHORT(-1), SHORT(1), SHORT(2), SHORT(300)}) {
        EmlEnumRef ref;
        RESETENUMREF(&ref);
        ref.serviceId = id;
        EXPECT_EQ(READEMLMESSAGE(&ref, 0), nullptr) << id;
        EXPECT_FALSE(DELETEEMLMESSAGE(&ref)) << id;
    }
    LOGOUTSERVICES();
}

}  // namespace
