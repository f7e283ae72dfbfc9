// Two post offices and three users: Anna is in Microsoft Mail's only, Carl in cc:Mail's only, and
// Ben in both. Each sends from a process of his own; Ben's one walk lists both services' mail.
#include <gtest/gtest.h>

#include "mailsvc/service_registry.h"
#include "mail_fixture.h"
#include "outgoing_record.h"
#include "vim_fixture.h"

namespace {

using TwoServices = VimServiceTest;

// Sends the record through the service as the user, in a process of its own.
std::string SendFromAnotherProcess(SHORT serviceId, const MailUser& user, OutgoingRecord record) {
    // The outcome comes back as text, where an empty string means success. Wait is called in the
    // same statement, so the arguments captured by reference outlive the child's use of them.
    return ChildProcess([&] {
        SETLOGINPARAMS(serviceId, user.mailbox, user.password, 1);
        // 1 - serviceId is the other service, 1 for 0 and 0 for 1. It is switched off so that a
        // log-in count of exactly 1 means the wanted service is the one logged on.
        SETLOGINPARAMS(static_cast<SHORT>(1 - serviceId), "", "", 0);
        if (LOGINSERVICES() != 1) return std::string("log-in failed for ") + user.mailbox;
        const bool sent = GetService(serviceId)->SubmitMessage(record.record(), 0);
        LOGOUTSERVICES();
        return sent ? std::string() : std::string("not sent by ") + user.mailbox;
    }).Wait();
}

TEST_F(TwoServices, EachServicesMessageArrivesOnceWholeAndOneWalkListsBoth) {
    OutgoingRecord fromAnna;
    fromAnna.Subject("By Microsoft Mail").Note("from Anna").To(kBen.mailbox);
    ASSERT_EQ(SendFromAnotherProcess(kMapiServiceId, kAnna, fromAnna), "");
    OutgoingRecord fromCarl;
    // The recipients are given by name only, with no address, so cc:Mail has to find them itself.
    // The blind copy to Carl serves the check of his own mailbox at the end.
    fromCarl.Subject("By cc:Mail").Note("from Carl").To(nullptr, "Ben Brooks").To(nullptr, "carl", MAPI_BCC);
    ASSERT_EQ(SendFromAnotherProcess(kVimServiceId, kCarl, fromCarl), "");

    SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, kBen.password, 1);
    SETLOGINPARAMS(kVimServiceId, kVimBen.mailbox, kVimBen.password, 1);
    ASSERT_EQ(LOGINSERVICES(), 2);
    // One unread message waits in each post office, and the export adds them up.
    EXPECT_EQ(GETNUMUNREAD(0), 2);
    std::vector<std::string> walked;
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    while (ENUMEMLMESSAGES(nullptr, 0, &ref)) {
        // The record is freed at the end of each round, so everything to be compared is first
        // copied into a string.
        MapiMessage* message = READEMLMESSAGE(&ref, 0);
        ASSERT_NE(message, nullptr);
        std::string line = std::to_string(ref.serviceId) + " " + message->lpszSubject + " / " +
                           message->lpszNoteText + " / " + message->lpOriginator->lpszName + " /";
        // Each recipient adds its class and name, as in "1:Ben Brooks". A blind recipient that
        // showed would add "3:Carl Cooper" and break the comparison.
        for (ULONG i = 0; i < message->nRecipCount; ++i) {
            line += " " + std::to_string(message->lpRecips[i].ulRecipClass) + ":" + message->lpRecips[i].lpszName;
        }
        walked.push_back(line);
        EXPECT_TRUE(DISPOSEEMLMESSAGE(&ref, message));
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"0 By Microsoft Mail / from Anna / Anna Adams / 1:Ben Brooks",
                                                "1 By cc:Mail / from Carl / Carl Cooper / 1:Ben Brooks"}))
        << "the BCC recipient is not shown to Ben";
    // The end of the walk leaves the reference fresh again, and reading the messages on the way
    // has brought the unread count to 0.
    EXPECT_EQ(ref.serviceId, kFreshReference);
    EXPECT_EQ(GETNUMUNREAD(0), 0);

    // Carl's own BCC copy shows him.
    const mail::User carl{kCarl.mailbox, kCarl.displayName};
    ASSERT_EQ(vimOffice().MessageIds(carl).size(), 1u);
    mail::Message own;
    ASSERT_EQ(vimOffice().Read(carl, vimOffice().MessageIds(carl)[0], own), mail::Status::ok);
    // Carl was given only as "carl" when the message was sent, yet the stored recipient has both
    // his display name and his address.
    EXPECT_EQ(own.recipients.back(), (mail::Recipient{mail::kBcc, "Carl Cooper", "carl"}));
    LOGOUTSERVICES();
}

TEST_F(TwoServices, ANameCheckedAndSentThroughTheExportsArrivesByCcMail) {
    const std::string sent = ChildProcess([&] {
        // With Simple MAPI switched off, cc:Mail is the only service that can answer for the name.
        SETLOGINPARAMS(kMapiServiceId, "", "", 0);
        if (!LogOnVim(kCarl)) return std::string("Carl's log-in failed");
        MapiRecipDesc* ben = nullptr;
        const SHORT service = CHECKNAME("Ben", HWND(), &ben);
        if (service != kVimServiceId || ben == nullptr) return std::string("Ben's name was not checked by cc:Mail");
        // The name is copied now because DISPOSERECIPIENT frees the record before the name is
        // compared.
        const std::string name = ben->lpszName;
        // The checked record is passed on as the recipient of the message, so it has to carry the
        // class To.
        ben->ulRecipClass = MAPI_TO;
        const BOOL done = SENDMESSAGETO(ben, 1, service, "Checked", "By name", 0, nullptr, nullptr, nullptr, FALSE,
                                        nullptr, HWND());
        const BOOL freed = DISPOSERECIPIENT(service, ben, 1);
        LOGOUTSERVICES();
        if (name != "Ben Brooks") return "the name checked was " + name;
        return done && freed ? std::string() : std::string("not sent or not freed");
    }).Wait();
    ASSERT_EQ(sent, "");
    // Ben has a mailbox in both offices. Leaving Simple MAPI out means that whatever the walk
    // finds has come by cc:Mail.
    SETLOGINPARAMS(kMapiServiceId, "", "", 0);
    ASSERT_TRUE(LogOnVim(kVimBen));
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    EXPECT_EQ(ref.serviceId, kVimServiceId);
    MapiMessage* message = READEMLMESSAGE(&ref, 0);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->lpszSubject, "Checked");
    EXPECT_STREQ(message->lpszNoteText, "By name");
    EXPECT_STREQ(message->lpOriginator->lpszName, "Carl Cooper");
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&ref, message));
    // A second step finds nothing, so the message arrived exactly once.
    EXPECT_FALSE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    LOGOUTSERVICES();
}

}  // namespace
