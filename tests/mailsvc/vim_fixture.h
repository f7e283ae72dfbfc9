// The second post office, cc:Mail's, beside the first: Ben has a mailbox in both, Carl only in
// cc:Mail's (Anna only in Microsoft Mail's). Helpers log the VIM service on and deliver into it.
#pragma once

#include <string>

#include "email_fixture.h"
#include "mail/post_office.h"
#include "mailsvc/vim_service.h"
#include "script_checks.h"

inline constexpr MailUser kVimBen{"ben", "Ben Brooks", "ben-Vim3"};
inline constexpr MailUser kCarl{"carl", "Carl Cooper", "carl-Pass4"};

class VimServiceTest : public EmailTest {
protected:
    void SetUp() override {
        EmailTest::SetUp();
        setenv("CORVAN_VIM_POSTOFFICE", vimOfficeDir().c_str(), 1);
        for (const MailUser& user : {kVimBen, kCarl}) {
            ASSERT_EQ(vimOffice_.AddUser(user.mailbox, user.displayName, user.password), mail::Status::ok);
        }
    }
    void TearDown() override {
        EmailTest::TearDown();
        unsetenv("CORVAN_VIM_POSTOFFICE");
    }

    std::string vimOfficeDir() const { return scratch() / "vim-po"; }
    mail::PostOffice& vimOffice() { return vimOffice_; }

    // Logs the VIM service on as the user through LOGINSERVICES; FALSE when it did not.
    static bool LogOnVim(const MailUser& user) {
        SETLOGINPARAMS(kVimServiceId, user.mailbox, user.password, 1);
        return LOGINSERVICES() == 1 && ISSERVICEAVAILABLE(kVimServiceId);
    }
    // Delivers a message from the sender to the recipients (class, mailbox) of cc:Mail's post office.
    void DeliverVim(const MailUser& from, const std::string& subject,
                    const std::vector<std::pair<std::uint32_t, std::string>>& recipients, std::string note = "Hello") {
        mail::Message message;
        message.subject = subject;
        message.note = note;
        for (const auto& [recipientClass, mailbox] : recipients) message.recipients.push_back({recipientClass, "", mailbox});
        ASSERT_EQ(vimOffice_.Deliver({from.mailbox, from.displayName}, message, nullptr), mail::Status::ok);
    }

private:
    mail::PostOffice vimOffice_{scratch() / "vim-po"};
};
