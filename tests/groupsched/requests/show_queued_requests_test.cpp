// The queued request dialogs: shown after processing, newest first, over the module window, with
// the poll timer stopped while each is up; nothing without the module window.
#include "groupsched/data/state/network_timer.h"
#include "groupsched/requests/request_queues.h"
#include "module_window.h"
#include "request_view_fixture.h"

namespace {

using namespace testsupport;

class QueuedRequests : public RequestSite {};

TEST_F(QueuedRequests, AreShownNewestFirstOverTheModuleWindowWithTheTimerStopped) {
    HWND window = MakeModuleWindow();
    teamcal::StartNetworkTimer();
    WGREQUEST deleted = Request(kNoSiteNote, kNoInviteeList, 0);
    WGREQUEST added = Request(kNoSiteNote, kNoInviteeList, 0);
    std::strcpy(added.appointment.description, "Added one");
    QueueRequestDialog(IDD_REQUEST_DELETED, &deleted);
    QueueRequestDialog(IDD_REQUEST_ADDED, &added);

    std::vector<std::string> seen;
    auto look = [&](HWND dialog) {
        seen.push_back(ItemText(dialog, IDC_REQUEST_DESCRIPTION));
        EXPECT_FALSE(teamcal::IsNetworkTimerRunning());
        EXPECT_EQ(GetParent(dialog), window);
    };
    script::ExpectDialog(IDD_REQUEST_ADDED).Then(script::Inspect("added", look)).Click(IDOK);
    script::ExpectDialog(IDD_REQUEST_DELETED).Then(script::Inspect("deleted", look)).Click(IDOK);
    ShowQueuedRequests();

    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(seen, (std::vector<std::string>{"Added one", "Budget review"}));
    EXPECT_TRUE(teamcal::IsNetworkTimerRunning());
    EXPECT_TRUE(teamcal::ModuleRequestQueues().Dialogs().empty());
    teamcal::StopNetworkTimer();
    DestroyWindow(window);
}

TEST_F(QueuedRequests, NothingIsQueuedOrShownWithoutTheModuleWindow) {
    WGREQUEST request = Request(kNoSiteNote, kNoInviteeList, 0);
    QueueRequestDialog(IDD_REQUEST_ADDED, &request);
    EXPECT_TRUE(teamcal::ModuleRequestQueues().Dialogs().empty());
    ShowQueuedRequests();
    EXPECT_SCRIPT_DONE();
}

}  // namespace
