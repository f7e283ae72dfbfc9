// The service registry and its walks, with one mail library or the other missing.
#include <gtest/gtest.h>

#include "email_fixture.h"
#include "fake_service.h"
#include "mailsvc/mapi_service.h"
#include "mailsvc/service_iterator.h"
#include "mailsvc/service_registry.h"

namespace {

using Registry = EmailTest;

std::vector<CMailService*> RegisteredWalk() {
    std::vector<CMailService*> walked;
    CServiceIterator it(-1);
    for (CMailService* s = it.FirstRegisteredService(); s; s = it.NextRegisteredService()) walked.push_back(s);
    return walked;
}

std::vector<CMailService*> LoggedOnWalk() {
    std::vector<CMailService*> walked;
    CServiceIterator it(-1);
    for (CMailService* s = it.FirstLoggedOnService(); s; s = it.NextLoggedOnService()) walked.push_back(s);
    return walked;
}

// Starts the library with an empty library directory, so that MAPI.DLL is missing.
void StartWithoutMapi(const ScratchDirectory& scratch) {
    std::filesystem::create_directory(scratch / "nolib");
    layer::SetLibraryDirectory(scratch / "nolib");
    ASSERT_TRUE(EnsureLibraryStarted());
}

TEST_F(Registry, OnlyMapiPresentHoldsServiceZeroOnly) {
    std::filesystem::create_directory(scratch() / "mapi-only");
    std::filesystem::copy_file(layer::LibraryFileFor("MAPI.DLL"), scratch() / "mapi-only/libmapi.so");
    layer::SetLibraryDirectory(scratch() / "mapi-only");
    ASSERT_TRUE(EnsureLibraryStarted());
    EXPECT_EQ(GetService(kMapiServiceId), &theMapiService);
    EXPECT_EQ(GetService(kVimServiceId), nullptr);
    EXPECT_EQ(GetService(-1), nullptr);
    EXPECT_EQ(GetService(2), nullptr);
    EXPECT_EQ(RegisteredWalk(), std::vector<CMailService*>{&theMapiService});
    EXPECT_TRUE(LoggedOnWalk().empty());

    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
    ASSERT_EQ(LOGINSERVICES(), 1);
    EXPECT_EQ(LoggedOnWalk(), std::vector<CMailService*>{&theMapiService});
    EXPECT_FALSE(ISSERVICEAVAILABLE(kVimServiceId));
    LOGOUTSERVICES();
}

TEST_F(Registry, MissingMapiLibraryLeavesTheServiceOut) {
    // A copy in the current directory does not count: libraries come from the library directory.
    std::filesystem::create_directory(scratch() / "cwd");
    std::filesystem::copy_file(layer::LibraryFileFor("MAPI.DLL"), scratch() / "cwd/libmapi.so");
    ASSERT_TRUE(layer::SetCurrentDirectory(scratch() / "cwd"));
    StartWithoutMapi(scratch());
    EXPECT_EQ(GetService(kMapiServiceId), nullptr);
    EXPECT_TRUE(RegisteredWalk().empty());
    EXPECT_FALSE(layer::LibraryLoadFailures().empty());
    EXPECT_EQ(layer::LibraryLoadFailures().back().errorMode, SEM_NOOPENFILEERRORBOX);
    EXPECT_EQ(layer::ErrorMode(), 0u) << "the error mode is restored";

    // Every export answers its failure value, and nothing is shown.
    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
    EXPECT_EQ(LOGINSERVICES(), 0);
    EXPECT_FALSE(ISSERVICEAVAILABLE(kMapiServiceId));
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    EXPECT_FALSE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    EXPECT_EQ(ref.serviceId, kFreshReference);
    ref.serviceId = kMapiServiceId;
    EXPECT_EQ(READEMLMESSAGE(&ref, 0), nullptr);
    EXPECT_FALSE(DELETEEMLMESSAGE(&ref));
    EXPECT_EQ(GETNUMUNREAD(MAPI_FORCE_DOWNLOAD), 0);
    EXPECT_FALSE(QUERYNEWMESSAGES(0));
    EXPECT_TRUE(layer::RecordedOf("box").empty());
    LOGOUTSERVICES();
}

TEST_F(Registry, OnlyTheSecondServicePresentLeavesIndexZeroEmpty) {
    StartWithoutMapi(scratch());
    FakeService& fake = this->fake();
    RegisterService(&fake);
    EXPECT_EQ(GetService(kMapiServiceId), nullptr);
    EXPECT_EQ(GetService(kVimServiceId), &fake);
    EXPECT_EQ(RegisteredWalk(), std::vector<CMailService*>{&fake});
    EXPECT_TRUE(LoggedOnWalk().empty());
    fake.SetLoggedOn(true);
    EXPECT_EQ(LoggedOnWalk(), std::vector<CMailService*>{&fake});
    EXPECT_TRUE(ISSERVICEAVAILABLE(kVimServiceId));
}

TEST_F(Registry, WalksLookAtTheFirstTwoIndexesOnly) {
    ASSERT_TRUE(EnsureLibraryStarted());
    FakeService& second = fake();
    RegisterService(&second);
    // A service at a higher index is never walked.
    FakeService& far = farFake();
    RegisterService(&far);
    EXPECT_EQ(GetService(2), &far);
    EXPECT_EQ(RegisteredWalk(), (std::vector<CMailService*>{&theMapiService, &second}));
    CServiceIterator it(0);
    EXPECT_EQ(it.NextRegisteredService(), &second);
    EXPECT_EQ(it.NextRegisteredService(), nullptr);
    EXPECT_EQ(it.NextRegisteredService(), nullptr);
}

TEST_F(Registry, ShutDownFreesTheMailLibraryWithoutLoggingOff) {
    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
    ASSERT_EQ(LOGINSERVICES(), 1);
    const HMODULE mapi = GetModuleHandle("MAPI.DLL");
    ASSERT_TRUE(mapi);
    EXPECT_EQ(layer::LoadCount(mapi), 1u);
    ShutDownLibrary();
    EXPECT_EQ(layer::LoadCount(mapi), 0u);
    EXPECT_EQ(GetService(kMapiServiceId), nullptr);
    EXPECT_FALSE(theMapiService.IsLoggedOn());
    EXPECT_EQ(TraceLines("session close"), 0);
}

}  // namespace
