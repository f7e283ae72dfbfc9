// Member Information (1018) in the module window: greyed and doing nothing on a workgroup line;
// on a user's line his View User Information, on a resource's line View Resource Information with
// its owner, each under the site lock while it is up and with the poll timer stopped; nothing for
// a line whose member the site no longer holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "member_samples.h"
#include "module_window_probe.h"
#include "pump.h"
#include "site_lock_probe.h"
#include "site_user_window.h"
#include "test_host.h"
#include "win/layer.h"
#include "window_texts.h"

namespace {

using testsupport::Command;
using testsupport::InChild;
using testsupport::ItemText;
using testsupport::TestHost;
namespace script = layer::script;

constexpr UINT kMemberInformation = 1018;

class WindowMemberInformation : public testsupport::SiteUserWindowTest {
protected:
    void SetUp() override {
        SiteUserTest::SetUp();
        site_.AddUser("bert");
        testsupport::SaveMember(site_.Site().c_str(), testsupport::Resource("Projector", testsupport::kUser, "Beamer"));
        CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
        list.ASSIGNMEMBERTOWORKGROUP("Projector", testsupport::kSiteWorkgroup);
        user_->Activate();
    }
    static HWND List(HWND window) { return WorkgroupList(window); }
    // Selects the list's line of that text.
    static void Select(HWND window, const std::string& line) {
        const int count = static_cast<int>(SendMessage(List(window), LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = {};
            SendMessage(List(window), LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            if (line == text) {
                SendMessage(List(window), LB_SETCURSEL, i, 0);
                return;
            }
        }
        ADD_FAILURE() << "no line " << line;
    }
    static bool MemberInformationEnabled(TestHost& host, HWND window) {
        SendMessage(window, MM_UPDATEMENUSTATE, 0, 0);
        return (GetMenuState(GetMenu(host.Frame()), kMemberInformation, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }
    // Whether another process of the site can have the site lock at once.
    bool SiteLockFree() const {
        return testsupport::OtherProcessTakesSiteLock(site_.Site()) == 0;
    }
    // What every dialog of the command sees while it is up: the module holds the site lock, and
    // its poll timer, the one timer of the process, is stopped.
    void ExpectLockHeldAndTimerStopped() const {
        EXPECT_FALSE(SiteLockFree()) << "the lock is held while the dialog is up";
        EXPECT_FALSE(layer::NextTimerDueMs());
    }
    // After the command: the lock is released and the poll timer runs again.
    void ExpectLockReleasedAndTimerRunning() const {
        EXPECT_TRUE(SiteLockFree());
        EXPECT_TRUE(layer::NextTimerDueMs());
    }
};

TEST_F(WindowMemberInformation, AWorkgroupLineIsGreyedAndShowsNothing) {
    InExpandedWindow([&](TestHost& host, HWND window) {
        Select(window, "  0");
        EXPECT_FALSE(MemberInformationEnabled(host, window));
        layer::ClearRecording();
        Command(window, kMemberInformation);
        EXPECT_TRUE(layer::RecordedOf("modal").empty());
        EXPECT_SCRIPT_DONE();
        ExpectLockReleasedAndTimerRunning();
    });
}

TEST_F(WindowMemberInformation, AUsersLineShowsHisInformation) {
    InExpandedWindow([&](TestHost& host, HWND window) {
        for (const char* user : {"anna", "bert"}) {
            SCOPED_TRACE(user);
            Select(window, std::string("  0") + user);
            EXPECT_TRUE(MemberInformationEnabled(host, window));
            script::ExpectDialog(163)
                .Inspect("his record", [&, this](HWND dialog) {
                    EXPECT_EQ(ItemText(dialog, 1031), user);
                    ExpectLockHeldAndTimerStopped();
                })
                .Click(IDOK);
            Command(window, kMemberInformation);
            EXPECT_SCRIPT_DONE();
            ExpectLockReleasedAndTimerRunning();
        }
    });
}

TEST_F(WindowMemberInformation, AResourcesLineShowsTheResourceAndItsOwner) {
    InExpandedWindow([&](TestHost& host, HWND window) {
        Select(window, "  0Projector");
        EXPECT_TRUE(MemberInformationEnabled(host, window));
        script::ExpectDialog(164)
            .Inspect("the resource", [this](HWND dialog) {
                EXPECT_EQ(ItemText(dialog, 1092), "Projector");
                EXPECT_EQ(ItemText(dialog, 1089), "Beamer");
                ExpectLockHeldAndTimerStopped();
            })
            .Click(1094)
            .Inspect("its owner", [](HWND dialog) { EXPECT_EQ(ItemText(dialog, 1031), testsupport::kUser); })
            .Click(IDOK);
        Command(window, kMemberInformation);
        EXPECT_SCRIPT_DONE();
        ExpectLockReleasedAndTimerRunning();
    });
}

TEST_F(WindowMemberInformation, ALineWhoseMemberIsGoneShowsNothing) {
    InExpandedWindow([&](TestHost&, HWND window) {
        const WGMEMBER bert = site_.Member("bert");
        ASSERT_TRUE(DELETEWORKGROUPMEMBER(site_.Site().c_str(), &bert, FALSE, nullptr));
        Select(window, "  0bert");
        layer::ClearRecording();
        Command(window, kMemberInformation);
        EXPECT_TRUE(layer::RecordedOf("modal").empty());
        EXPECT_SCRIPT_DONE();
        ExpectLockReleasedAndTimerRunning();
    });
}

}  // namespace
