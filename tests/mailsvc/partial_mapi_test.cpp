// The Simple MAPI back end over a mail library that lacks some entry points.
#include <gtest/gtest.h>

#include <filesystem>

#include "email_fixture.h"
#include "mailsvc/mapi_service.h"
#include "outgoing_record.h"

namespace {

class PartialMapi : public EmailTest {
protected:
    void SetUp() override {
        EmailTest::SetUp();
        layer::SetLibraryDirectory(PARTIAL_MAPI_DIRECTORY);
        SETLOGINPARAMS(kMapiServiceId, "anyone", "right", 1);
    }
};

TEST_F(PartialMapi, TheServiceLoadsLogsOnAndReadsWhatTheLibraryOffers) {
    ASSERT_EQ(GetService(kMapiServiceId), &theMapiService);
    ASSERT_EQ(LOGINSERVICES(), 1);
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    int found = 0;
    while (ENUMEMLMESSAGES(nullptr, 0, &ref)) ++found;
    EXPECT_EQ(found, 2);
    EXPECT_EQ(GETNUMUNREAD(0), 2);

    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    MapiMessage* message = READEMLMESSAGE(&ref, 0);
    ASSERT_NE(message, nullptr);
    const std::string copy = message->lpFiles[0].lpszPathName;
    ASSERT_TRUE(std::filesystem::exists(copy));
    // Without MAPIFreeBuffer the record cannot be freed, but the copy is deleted; the entry
    // without a path is passed over.
    EXPECT_FALSE(DISPOSEEMLMESSAGE(&ref, message));
    EXPECT_FALSE(std::filesystem::exists(copy));

    // Entry points the library lacks fail without a call.
    EXPECT_FALSE(DELETEEMLMESSAGE(&ref));
    OutgoingRecord record;
    record.Subject("Hello").To("someone");
    EXPECT_FALSE(theMapiService.SubmitMessage(record.record(), 0));
    EXPECT_FALSE(theMapiService.SaveMessage(record.record(), 0, &ref));
    MapiRecipDesc* recipient = nullptr;
    EXPECT_FALSE(theMapiService.ResolveName("someone", HWND(), 0, &recipient));
    EXPECT_EQ(recipient, nullptr);
}

TEST_F(PartialMapi, ALogOffTheMailSystemRefusesLeavesTheServiceLoggedOn) {
    ASSERT_EQ(LOGINSERVICES(), 1);
    EXPECT_FALSE(theMapiService.Logoff(HWND()));
    EXPECT_TRUE(theMapiService.IsLoggedOn());
    LOGOUTSERVICES();
    EXPECT_TRUE(ISSERVICEAVAILABLE(kMapiServiceId));
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    EXPECT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref)) << "the session is still in use";
}

}  // namespace
