// Publishing a user's host schedule to the site: the cost for N host appointments, which should
// grow linearly with N, and the cost of the same engine calls made straight, without the file
// layer, on the same files. Each run publishes into a site that already holds the last publish,
// as a user's regular publish does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_directory.h"
#include "family_ratio_reporter.h"
#include "groupsched/data/publishing/publish_schedule.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/data/records/wg_recurring_appt.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroup.h"
#include "host/access.h"
#include "host/kvhost.h"
#include "win/layer.h"

namespace {

constexpr LONG kToday = 738000;
constexpr char kMember[] = "Ann Lee";

// A logged-in member of a site directory whose host database holds N appointments from today
// on, every one of them one that publishing copies.
class PublishingSite {
public:
    explicit PublishingSite(int appointments) {
        layer::Reset();
        layer::UseVirtualClock();
        root_ = MakeBenchDirectory("publish-bench");
        std::filesystem::create_directory(root_ / "site");
        std::filesystem::create_directory(root_ / "local");
        std::filesystem::create_directory(root_ / "host");
        site_ = (root_ / "site").string() + "/";
        teamcal::SetHostSettingsFile((root_ / "TORVEX.INI").string());
        teamcal::SetLocalDirectory((root_ / "local").string());
        std::ofstream(site_ + "WGSTATUS.FIL") << "[WORKGROUP]\n";
        SetSitePath(site_.c_str());
        db_ = kvhost_open_database((root_ / "host").c_str());
        SetHostNotesDatabase(db_);
        kvhost_set_overlap_policy(db_, 0);
        kvhost_set_today(kToday);
        SaveLoginName(0, kMember);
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

    // The site directory with its trailing separator.
    const std::string& SiteDirectory() const { return site_; }
    WORD HostDatabase() const { return db_; }

private:
    std::filesystem::path root_;
    std::string site_;
    WORD db_ = 0;
};

void BM_PublishSchedule(benchmark::State& state) {
    PublishingSite site(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordedPublishProgress progress;
        if (!PublishSchedule(0, progress)) state.SkipWithError("publishing failed");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PublishSchedule)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// An engine handle, closed by its closer when it goes (closing 0 does nothing).
template <void (*Close)(WORD)>
class EngineHandle {
public:
    explicit EngineHandle(WORD handle) : handle_(handle) {}
    ~EngineHandle() { Close(handle_); }
    EngineHandle(const EngineHandle&) = delete;
    EngineHandle& operator=(const EngineHandle&) = delete;
    WORD get() const { return handle_; }

private:
    WORD handle_;
};
using DataFile = EngineHandle<access_close_data_file>;
using KeyFile = EngineHandle<access_close_key_file>;

// Walks the key file from the start key while the keys begin with the prefix, reading each
// record and deleting it with its key unless keep() says it stays; the cursor stays right after
// a deleted entry, so the walk goes on from there. False when a read or delete fails.
template <class Record, int KeyLength, class Keep>
bool DeleteKeyedRun(const DataFile& data, const KeyFile& keys, const std::string& start, const std::string& prefix,
                    Keep keep) {
    char key[KeyLength + 1];
    CopyKey(start, key, sizeof key);
    LONG recordNumber = 0;
    for (int result = access_find_key_at_or_after(keys.get(), &recordNumber, key);
         result == ACCESS_OK && std::strncmp(key, prefix.c_str(), prefix.size()) == 0;
         result = access_next_key(keys.get(), &recordNumber, key)) {
        Record stored;
        if (access_read_record(data.get(), recordNumber, &stored) != ACCESS_OK) return false;
        if (keep(stored)) continue;
        const ACCESSKEY entry[1] = {{keys.get(), key}};
        if (access_delete_keyed_record(data.get(), recordNumber, entry, 1) != ACCESS_OK) return false;
    }
    return true;
}

// The engine calls that publishing makes, made straight on the same files with each file opened
// once: the member's entries in wgappt.fil (but his group appointments) are found through
// wgappt.k1, read and deleted with their keys, and so are his recurring ones in wgrecur.fil; then
// the host's appointments are read in publishing's blocks and each added to wgappt.fil with its
// key. No lock.fil byte is taken and no notes file opened (the fixture's appointments have no
// notes), and of the host's files only its appointment file is opened.
bool WriteLikePublishing(const PublishingSite& site) {
    const std::string& directory = site.SiteDirectory();
    DataFile appointments(access_create_data_file(0, (directory + "wgappt.fil").c_str(), sizeof(WGAPPOINTMENT)));
    KeyFile appointmentKeys(
        access_create_key_file(0, (directory + "wgappt.k1").c_str(), kAppointmentKeyLength, 1));
    DataFile recurring(access_create_data_file(0, (directory + "wgrecur.fil").c_str(), sizeof(WGRECURRINGAPPT)));
    KeyFile recurringKeys(access_create_key_file(0, (directory + "wgrecur.k1").c_str(), kRecurringKeyLength, 1));
    DataFile host(access_open_data_file(site.HostDatabase(), "appoint fil", sizeof(TAGAPPOINTSTRUCT)));
    if (appointments.get() == 0 || appointmentKeys.get() == 0 || recurring.get() == 0 || recurringKeys.get() == 0 ||
        host.get() == 0) {
        return false;
    }
    const std::string member = PaddedName(kMember);
    if (!DeleteKeyedRun<WGAPPOINTMENT, kAppointmentKeyLength>(
            appointments, appointmentKeys, AppointmentDayPrefix(kMember, 0), member,
            [](const WGAPPOINTMENT& stored) { return stored.IsGroupAppointment(); }) ||
        !DeleteKeyedRun<WGRECURRINGAPPT, kRecurringKeyLength>(recurring, recurringKeys, member, member,
                                                              [](const WGRECURRINGAPPT&) { return false; })) {
        return false;
    }
    const LONG count = access_record_count(host.get()) - 1;
    std::array<TAGAPPOINTSTRUCT, kPublishBlockRecords> block{};
    for (LONG first = 1; first <= count;) {
        const int wanted = static_cast<int>(std::min<LONG>(kPublishBlockRecords, count - first + 1));
        const int read = access_read_records(host.get(), first, block.data(), wanted);
        if (read <= 0) return false;
        for (int i = 0; i < read; ++i) {
            if (block[i].state != 0) continue;
            WGAPPOINTMENT appointment(block[i], kMember);
            char key[kAppointmentKeyLength + 1];
            appointment.GETKEY(key);
            const ACCESSKEY entry[1] = {{appointmentKeys.get(), key}};
            LONG recordNumber = 0;
            if (access_add_keyed_record(appointments.get(), &recordNumber, &appointment, entry, 1) != ACCESS_OK) {
                return false;
            }
        }
        first += read;
    }
    return true;
}

void BM_DirectEngineWrites(benchmark::State& state) {
    PublishingSite site(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!WriteLikePublishing(site)) state.SkipWithError("an engine call failed");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DirectEngineWrites)
    ->RangeMultiplier(4)
    ->Range(64, 4096)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::FamilyRatioReporter reporter("BM_PublishSchedule", "BM_DirectEngineWrites",
                                        "publishing / the same engine calls made directly, by appointments:");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
