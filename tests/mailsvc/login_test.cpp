// The shared log-in of the modules: LOGINSERVICES, LOGOUTSERVICES and ISSERVICEAVAILABLE.
#include <gtest/gtest.h>

#include "email_fixture.h"
#include "mailsvc/service_registry.h"
#include "script_checks.h"

namespace {

using SharedLogin = EmailTest;

TEST_F(SharedLogin, TwoLoginsShareOneLogOnUntilTheLastLogout) {
    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
    EXPECT_EQ(LOGINSERVICES(), 1);
    EXPECT_EQ(LOGINSERVICES(), 1);
    EXPECT_TRUE(ISSERVICEAVAILABLE(kMapiServiceId));

    EXPECT_EQ(LOGOUTSERVICES(), 1);
    EXPECT_TRUE(ISSERVICEAVAILABLE(kMapiServiceId)) << "the other module still holds a log-in";
    EXPECT_EQ(LOGOUTSERVICES(), 1);
    EXPECT_FALSE(ISSERVICEAVAILABLE(kMapiServiceId));

    EXPECT_EQ(TraceLines("session open"), 1);
    EXPECT_EQ(TraceLines("session close"), 1);
    // The count never goes below 0: an extra log-out changes nothing, and the next log-in logs on.
    EXPECT_EQ(LOGOUTSERVICES(), 1);
    EXPECT_EQ(LOGINSERVICES(), 1);
    EXPECT_EQ(TraceLines("session open"), 2);
    EXPECT_EQ(TRUE, ISSERVICEAVAILABLE(kMapiServiceId));
    LOGOUTSERVICES();
    // The password was handed on, and written nowhere in the clear.
    EXPECT_EQ(TraceText().find(kAnna.password), std::string::npos);
    EXPECT_EQ(IniText().find(kAnna.password), std::string::npos);
    for (const layer::RecordedEvent& event : layer::Recording()) {
        EXPECT_EQ(event.text.find(kAnna.password), std::string::npos) << layer::TranscriptLine(event);
    }
}

struct StartupCase {
    const char* name;
    SHORT startup;
    const char* password;
    SHORT loggedOn;
    bool failureBox;
    friend void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }
};

class LoginAtStartup : public EmailTest, public testing::WithParamInterface<StartupCase> {};

TEST_P(LoginAtStartup, LogsOnAsTheStartupFlagAndPasswordSay) {
    const StartupCase& c = GetParam();
    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, c.password, c.startup);
    if (c.failureBox) {
        layer::script::ExpectBox("Could not log in to Microsoft\xAE Mail.  Check service log in name and password.")
            .Then(layer::script::Answer(IDOK));
    }
    EXPECT_EQ(LOGINSERVICES(), c.loggedOn);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(ISSERVICEAVAILABLE(kMapiServiceId), c.loggedOn != 0);
    EXPECT_EQ(TraceLines("session open"), c.loggedOn);

    std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    std::vector<layer::RecordedEvent> beeps = layer::RecordedOf("beep");
    if (c.failureBox) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        EXPECT_EQ(boxes[0].caption, "EMAIL");
        ASSERT_EQ(beeps.size(), 1u);
        EXPECT_EQ(beeps[0].flags, MB_ICONEXCLAMATION);
        std::vector<std::string> order;
        for (const layer::RecordedEvent& event : layer::Recording()) {
            if (event.kind == "beep" || event.kind == "box") order.push_back(event.kind);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"beep", "box"}));
    } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(beeps.empty());
    }
    LOGOUTSERVICES();
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginAtStartup,
                         testing::Values(StartupCase{"FlagOn", 1, kAnna.password, 1, false},
                                         StartupCase{"FlagOff", 0, kAnna.password, 0, false},
                                         StartupCase{"WrongPassword", 1, "not-her-password", 0, true}),
                         [](const testing::TestParamInfo<StartupCase>& info) { return info.param.name; });

struct AvailabilityCase {
    SHORT id;
    BOOL available;
    friend void PrintTo(const AvailabilityCase& c, std::ostream* os) { *os << "id " << c.id; }
};

class Availability : public EmailTest, public testing::WithParamInterface<AvailabilityCase> {};

TEST_P(Availability, OnlyALoggedOnRegisteredServiceIsAvailable) {
    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
    ASSERT_EQ(LOGINSERVICES(), 1);
    EXPECT_EQ(ISSERVICEAVAILABLE(GetParam().id), GetParam().available);
    LOGOUTSERVICES();
    EXPECT_FALSE(ISSERVICEAVAILABLE(GetParam().id));
}

INSTANTIATE_TEST_SUITE_P(Ids, Availability,
                         testing::Values(AvailabilityCase{-1, FALSE}, AvailabilityCase{0, TRUE},
                                         AvailabilityCase{1, FALSE}, AvailabilityCase{2, FALSE}),
                         [](const testing::TestParamInfo<AvailabilityCase>& info) {
                             return info.param.id < 0 ? std::string("MinusOne") : "Id" + std::to_string(info.param.id);
                         });

}  // namespace
