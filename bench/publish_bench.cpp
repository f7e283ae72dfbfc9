// Publishing a user's host schedule to the site: the cost for N host appointments, which should
// grow linearly with N. Each run publishes into a site that already holds the last publish, as a
// user's regular publish does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench_directory.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroup.h"
#include "host/kvhost.h"
#include "win/layer.h"

namespace {

constexpr LONG kToday = 738000;

class PublishingSite {
public:
    explicit PublishingSite(int appointments) {
        root_ = MakeBenchDirectory("publish-bench");
        std::filesystem::create_directory(root_ / "site");
        std::filesystem::create_directory(root_ / "local");
        std::filesystem::create_directory(root_ / "host");
        const std::string site = (root_ / "site").string() + "/";
        teamcal::SetHostSettingsFile((root_ / "TORVEX.INI").string());
        teamcal::SetLocalDirectory((root_ / "local").string());
        std::ofstream(site + "WGSTATUS.FIL") << "[WORKGROUP]\n";
        SetSitePath(site.c_str());
        db_ = kvhost_open_database((root_ / "host").c_str());
        SetHostNotesDatabase(db_);
        kvhost_set_overlap_policy(db_, 0);
        kvhost_set_today(kToday);
        SaveLoginName(0, "Ann Lee");
        AppendWorkgroupName("Sales");
        for (int i = 0; i < appointments; ++i) {
            TAGAPPOINTSTRUCT record{};
            std::snprintf(record.description, sizeof record.description, "appointment %d", i);
            record.date = kToday + i / 8;
            record.startSlot = static_cast<BYTE>(32 + i % 8 * 4);
            record.length = 2;
            record.kind = HOST_APPOINTMENT_KIND_NORMAL;
            APPTCHANGENOTIFY told{};
            kvhost_user_add_appointment(db_, &record, &told);
        }
    }
    ~PublishingSite() {
        kvhost_close_database(db_);
        std::filesystem::remove_all(root_);
    }

private:
    std::filesystem::path root_;
    WORD db_ = 0;
};

void BM_PublishSchedule(benchmark::State& state) {
    layer::Reset();
    layer::UseVirtualClock();
    PublishingSite site(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordedPublishProgress progress;
        if (!PublishSchedule(0, progress)) state.SkipWithError("publishing failed");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PublishSchedule)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
