// A damaged site file found by the network update is told to the user once a session, in one box
// that names it, and the file is left as it was found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/filelayer/damage_report.h"
#include "groupsched/data/filelayer/data_file.h"
#include "groupsched/data/members/new_request_flag.h"
#include "groupsched/module/network_update/network_update.h"
#include "host/access.h"
#include "module_window.h"
#include "pump.h"
#include "script_checks.h"
#include "site_user_host.h"
#include "test_host.h"
#include "win/recorder.h"
#include "win/scripted_user.h"

namespace {

namespace script = layer::script;
using testsupport::InChild;

constexpr int kUpdates = 3;

// A schedule view that shows the user's own day, so that each update reads the appointment files.
class OwnDayShown : public teamcal::ShownSchedules {
public:
    void ReloadAllSchedules() override {
        std::vector<WGAPPOINTMENT*> loaded;
        LoadMemberAppointments(0, testsupport::kUser, 1000, loaded);
        for (WGAPPOINTMENT* appointment : loaded) delete appointment;
    }
};

struct Damage {
    const char* what;
    const char* file;
    std::function<void(const std::string& path)> apply;
};

void OverwriteHeader(const std::string& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.write("not a header", 12);
}
void Empty(const std::string& path) { std::filesystem::resize_file(path, 0); }
// A small key file's tree is its root page, after the 4 KiB header page: the file opens, and the
// first search finds the damage.
void ZeroRootPage(const std::string& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096);
    file.write(std::string(4096, '\0').data(), 4096);
}

const Damage kDamages[] = {
    {"member records without their header", "wgmember.fil", OverwriteHeader},
    {"member names without their header", "wgmember.k1", OverwriteHeader},
    {"an emptied member file", "wgmember.fil", Empty},
    {"request records without their header", "wgreques.fil", OverwriteHeader},
    {"an emptied invitee index", "wgreqinv.k1", Empty},
    {"an invitee index whose root page is zeroed", "wgreqinv.k1", ZeroRootPage},
    {"member names whose root page is zeroed", "wgmember.k1", ZeroRootPage},
    {"appointment records without their header", "wgappt.fil", OverwriteHeader},
    {"an emptied appointment index", "wgappt.k1", Empty},
};

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string BoxText(const std::string& path) {
    return "The workgroup file " + path + " is damaged.  Ask your workgroup administrator to run Rebuild Files.";
}

class DamagedSiteFile : public testsupport::SiteUserTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        SiteUserTest::SetUp();
        testsupport::MakeModuleWindow();
        teamcal::RegisterShownSchedules(&shown_);
        // One update with the flag raised makes every file that the updates read.
        RaiseFlag();
        teamcal::NetworkUpdate();
        ASSERT_TRUE(script::Failures().empty());
    }
    void TearDown() override { teamcal::RegisterShownSchedules(nullptr); }

    std::string SiteFile(const char* name) const { return site_.Site() + name; }
    // Updates with the user's flag raised before each, so that each walks his requests too.
    void RunUpdates() {
        for (int update = 0; update < kUpdates; ++update) {
            RaiseNewRequestFlag(0, testsupport::kUser);
            teamcal::NetworkUpdate();
        }
    }

    OwnDayShown shown_;
};

TEST_P(DamagedSiteFile, IsNamedInOneBoxAcrossUpdatesAndKeepsItsBytes) {
    const Damage& damage = GetParam();
    const std::string path = SiteFile(damage.file);
    damage.apply(path);
    const std::string damaged = FileBytes(path);
    // Each child is one session of the module.
    InChild([&] {
        script::ExpectBox(BoxText(path)).Then(script::Answer(IDOK));
        layer::ClearRecording();
        RunUpdates();
        EXPECT_EQ(layer::RecordedOf("box").size(), 1u);
    });
    EXPECT_EQ(FileBytes(path), damaged);
}

void PrintTo(const Damage& d, std::ostream* out) { *out << d.what; }

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSiteFile, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

TEST_F(DamagedSiteFile, AnIntactSiteShowsNoBox) {
    InChild([&] {
        layer::ClearRecording();
        RunUpdates();
        EXPECT_TRUE(layer::RecordedOf("box").empty());
    });
}

// The notes file is the host library's: a file there that it cannot open is damaged, and is
// neither made again nor written.
TEST_F(DamagedSiteFile, ADamagedNotesFileIsNamedInOneBox) {
    const std::string path = SiteFile("wgmemo.fil");
    std::ofstream(path, std::ios::binary) << "not a header";
    InChild([&] {
        EXPECT_EQ(OpenMemoFile(site_.Site().c_str()), nullptr);
        script::ExpectBox(BoxText(path)).Then(script::Answer(IDOK));
        layer::ClearRecording();
        RunUpdates();
        EXPECT_EQ(layer::RecordedOf("box").size(), 1u);
    });
    EXPECT_EQ(FileBytes(path), "not a header");
}

TEST_F(DamagedSiteFile, ADamagedFileOutsideTheSiteIsNotTheSitesToReport) {
    const std::string path = teamcal::LocalDirectory() + "wgoffln.fil";
    std::ofstream(path, std::ios::binary) << "not a header";
    InChild([&] {
        CDataFile local(path.c_str(), 64, 0);
        EXPECT_EQ(local.DataHandle(), 0);
        layer::ClearRecording();
        RunUpdates();
        EXPECT_TRUE(layer::RecordedOf("box").empty());
    });
}

// The module as the host loads it: its string table holds the box's text, and the host's own
// update notices run the updates.
class DamagedSiteFileInTheModule : public testsupport::SiteUserTest {};

TEST_F(DamagedSiteFileInTheModule, IsNamedInOneBoxAcrossTheHostsUpdates) {
    const std::string path = site_.Site() + "wgreques.fil";
    {
        std::ofstream(path, std::ios::binary) << "not a header, and not a record either";
    }
    const std::string damaged = FileBytes(path);
    InChild([&] {
        testsupport::TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        char table[200] = {};
        LoadString(host.Library(), teamcal::kDamagedSiteFileString.id, table, sizeof table);
        EXPECT_STREQ(table, teamcal::kDamagedSiteFileString.text) << "the module's string table holds the text";
        script::ExpectBox(BoxText(path)).Then(script::Answer(IDOK));
        ASSERT_TRUE(host.MakeWindow());
        testsupport::PumpMessages();
        layer::ClearRecording();
        for (int update = 0; update < kUpdates; ++update) {
            RaiseFlag();
            EXPECT_EQ(host.Notify(UM_NETWORKUPDATE), 0u);
            EXPECT_FALSE(FlagRaised()) << "the update ran";
        }
        EXPECT_EQ(layer::RecordedOf("box").size(), 1u);
    });
    EXPECT_EQ(FileBytes(path), damaged);
}

TEST_F(DamagedSiteFileInTheModule, UnloadingTheModuleTakesItsHookAwayFromTheEngine) {
    const std::string path = site_.Site() + "wgreques.fil";
    std::ofstream(path, std::ios::binary) << "not a header";
    InChild([&] {
        testsupport::TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        script::ExpectBox(BoxText(path)).Then(script::Answer(IDOK));
        ASSERT_TRUE(host.MakeWindow());
        testsupport::PumpMessages();
        RaiseFlag();
        host.Notify(UM_NETWORKUPDATE);
        host.Close();
        host.Unload();
        // A hook left behind would call into the unloaded library and end this process.
        EXPECT_EQ(access_open_data_file(0, path.c_str(), 64), 0);
    });
}

// A member file damaged before the log-in: the user cannot be found and cancels the log-in
// dialog; the box follows the log-in, and the offline updates show no other.
TEST_F(DamagedSiteFileInTheModule, IsNamedInOneBoxAfterALogInThatCouldNotFindTheUser) {
    const std::string path = site_.Site() + "wgmember.k1";
    std::filesystem::resize_file(path, 100);
    const std::string damaged = FileBytes(path);
    InChild([&] {
        testsupport::TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        script::ExpectDialog(IDD_LOGIN).Click(IDCANCEL);
        script::ExpectBox(BoxText(path)).Then(script::Answer(IDOK));
        layer::ClearRecording();
        ASSERT_TRUE(host.MakeWindow());
        testsupport::PumpMessages();
        for (int update = 0; update < kUpdates; ++update) EXPECT_EQ(host.Notify(UM_NETWORKUPDATE), 0u);
        EXPECT_EQ(layer::RecordedOf("box").size(), 1u);
    });
    EXPECT_EQ(FileBytes(path), damaged);
}

}  // namespace
