// Ben's mailbox with messages from Anna, Ben logged on through Simple MAPI, and the references of
// his messages in arrival order, for the tests of the Read Message dialog and the display exports.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "email_fixture.h"
#include "file_contents.h"
#include "mail/post_office.h"
#include "mailsvc/message_date.h"

inline mail::User UserOf(const MailUser& user) { return {user.mailbox, user.displayName}; }

class ReadTest : public EmailTest {
protected:
    void SetUp() override {
        EmailTest::SetUp();
        ASSERT_EQ(office().AddUser("carl", "Carl Cole", "carl-Pass4"), mail::Status::ok);
    }
    void TearDown() override {
        if (loggedOn_) LOGOUTSERVICES();
        EmailTest::TearDown();
    }

    // A message from Anna to Ben (To) and Carl (CC).
    static mail::Message FromAnna(const std::string& subject, const std::string& note,
                                  std::vector<mail::Attachment> attachments = {}) {
        mail::Message message;
        message.subject = subject;
        message.note = note;
        message.recipients = {{mail::kTo, kBen.displayName, kBen.mailbox}, {mail::kCc, "Carl Cole", "carl"}};
        message.attachments = std::move(attachments);
        return message;
    }
    static mail::Attachment File(const std::string& name, const std::string& data, std::uint32_t position) {
        return {position, 0, name, data};
    }
    void Deliver(const mail::Message& message) {
        ASSERT_EQ(office().Deliver(UserOf(kAnna), message, nullptr), mail::Status::ok);
    }
    // Logs Ben on; his messages' references in arrival order.
    std::vector<EmlEnumRef> LogOnBen() {
        SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, kBen.password, 1);
        EXPECT_EQ(LOGINSERVICES(), 1);
        loggedOn_ = true;
        std::vector<EmlEnumRef> refs;
        EmlEnumRef ref;
        RESETENUMREF(&ref);
        while (ENUMEMLMESSAGES(nullptr, 0, &ref)) refs.push_back(ref);
        return refs;
    }
    // The stored copy of a message of the user's.
    mail::Message Stored(const MailUser& user, std::size_t index) {
        mail::Message message;
        const std::vector<std::string> ids = office().MessageIds(UserOf(user));
        EXPECT_LT(index, ids.size());
        if (index < ids.size()) {
            EXPECT_EQ(office().Read(UserOf(user), ids[index], message), mail::Status::ok);
        }
        return message;
    }
    // The date text of a stored copy, as the dialogs show it.
    static std::string DateTextOf(const mail::Message& message) {
        char text[kMessageDateSize];
        return FormatMessageDate(message.dateReceived.c_str(), text);
    }
    // Where reading puts Ben's attachment copies; the number of files there.
    std::size_t BensCopies() const {
        const std::filesystem::path dir = scratch() / ("tmp/corvan-" + std::to_string(geteuid()) + "/mapi-ben");
        std::error_code ignored;
        std::size_t count = 0;
        for (auto it = std::filesystem::directory_iterator(dir, ignored); it != std::filesystem::directory_iterator();
             ++it) {
            ++count;
        }
        return count;
    }

private:
    bool loggedOn_ = false;
};
