// Expanding a workgroup of N members in the schedule view: the cost should grow linearly with N.
// Every member has his line in WGCONECT.WGC, one in ten of them connected before (read-only), so
// that each expansion reads every member's line and reconnects those members, as a user's does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "afx/afxwin.h"
#include "bench_directory.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/settings/connect_state.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroup.h"
#include "groupsched/data/workgroups/member_list.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "host/kvhost.h"
#include "host/module_contract.h"
#include "win/layer.h"

namespace {

constexpr LONG kToday = 738000;
constexpr const char* kWorkgroup = "Sales";
constexpr const char* kUser = "Member 0";

// The host frame: it answers the current day.
class HostFrame : public CWnd {
public:
    HostFrame() {
        CreateEx(0, AfxRegisterWndClass(0), "Corvan", WS_POPUP | WS_VISIBLE, 0, 0, 700, 400, HWND(), HMENU());
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return message == HM_GETCURRENTDATE ? kToday : CWnd::WindowProc(message, wParam, lParam);
    }
};

class ModuleWindow : public CWnd {
public:
    explicit ModuleWindow(CWnd* frame) {
        Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 680, 380), frame, 0xE900);
    }
};

std::string MemberName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "Member %d", i);
    return name;
}

// A site whose workgroup has the members, and the user "Member 0" logged in to it.
class MembersSite {
public:
    explicit MembersSite(int members) {
        root_ = MakeBenchDirectory("expand-bench");
        for (const char* dir : {"site", "local", "host"}) std::filesystem::create_directory(root_ / dir);
        const std::string site = (root_ / "site").string() + "/";
        teamcal::SetHostSettingsFile((root_ / "TORVEX.INI").string());
        teamcal::SetLocalDirectory((root_ / "local").string());
        teamcal::SetLoggedIn(true);
        std::ofstream(site + "WGSTATUS.FIL") << "[WORKGROUP]\n";
        SetSitePath(site.c_str());
        db_ = kvhost_open_database((root_ / "host").c_str());
        SetHostNotesDatabase(db_);
        SaveLoginName(0, kUser);
        AppendWorkgroupName(kWorkgroup);
        CWGMEMBERLIST list(site.c_str(), TRUE);
        list.ADDWORKGROUPNAME(kWorkgroup);
        for (int i = 0; i < members; ++i) {
            const std::string name = MemberName(i);
            WGMEMBER member("", name.c_str(), "", "", "", kMemberUser);
            SAVEWORKGROUPMEMBER(site.c_str(), &member, nullptr, FALSE);
            list.ASSIGNMEMBERTOWORKGROUP(name.c_str(), kWorkgroup);
            const bool connected = i % 10 == 5;
            WriteConnectState(0, name.c_str(), connected ? 2 : 0, connected ? 1 : 0);
        }
    }
    ~MembersSite() {
        kvhost_close_database(db_);
        std::filesystem::remove_all(root_);
    }
    WORD Database() const { return db_; }

private:
    std::filesystem::path root_;
    WORD db_ = 0;
};

void BM_ExpandWorkgroup(benchmark::State& state) {
    layer::Reset();
    layer::UseVirtualClock();
    const int members = static_cast<int>(state.range(0));
    MembersSite site(members);
    HostFrame frame;
    ModuleWindow module(&frame);
    teamcal::SetModuleWindow(module.m_hWnd);
    teamcal::SetHostHandles(frame.m_hWnd, HWND(), static_cast<SHORT>(site.Database()));
    auto view = std::make_unique<CMemberScheduleView>();
    if (!view->Create(&module, 1003, CRect(0, 0, 600, 220))) state.SkipWithError("no view");
    view->AddWorkgroup(0, true);
    for (auto _ : state) {
        view->ExpandWorkgroup(true, 0);
        state.PauseTiming();
        if (view->Entries().size() != static_cast<std::size_t>(members) + 1) state.SkipWithError("members missing");
        view->ExpandWorkgroup(false, 0);
        state.ResumeTiming();
    }
    view->DestroyWindow();
    view.reset();
    teamcal::SetModuleWindow(HWND());
    state.SetComplexityN(members);
}
BENCHMARK(BM_ExpandWorkgroup)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
