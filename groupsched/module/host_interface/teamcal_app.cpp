#include "groupsched/module/host_interface/teamcal_app.h"

#include "groupsched/data/dialogs/teamcal_caption.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/host_interface/host_frame_wrapper.h"
#include "groupsched/module/host_interface/teamcal_help_topics.h"
#include "win/windows.h"

CTeamCalApp::CTeamCalApp() : CWinApp(teamcal::kGroupSchedulingCaption) {}

CTeamCalApp::~CTeamCalApp() { ExitInstance(); }

BOOL CTeamCalApp::InitInstance() {
    if (!CWinApp::InitInstance()) return FALSE;
    RegisterTeamcalHelpTopics();
    m_moduleWindowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS, LoadStandardCursor(IDC_ARROW),
                                              static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                              LoadIcon(IDI_TEAMCAL));
    return m_moduleWindowClass != nullptr;
}

int CTeamCalApp::ExitInstance() {
    teamcal::StopNetworkTimer();
    ReleaseHostFrameWrapper();
    return CWinApp::ExitInstance();
}
