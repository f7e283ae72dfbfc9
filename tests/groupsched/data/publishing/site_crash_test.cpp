// Writers of a real site killed at random points: publishing and member edits. After each kill
// the engine's checker finds nothing in the site, and the next run works.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "access/data_set_check.h"
#include "groupsched/data/publishing/publish_progress.h"
#include "groupsched/data/workgroup.h"
#include "host/kvhost.h"
#include "member_samples.h"
#include "site_directory.h"

namespace {

using testsupport::SiteDirectory;

constexpr LONG kToday = 738000;
constexpr int kKills = 40;

std::string Findings(const access_check::DirectoryReport& report) {
    std::string text;
    for (const std::string& finding : report.AllFindings()) text += finding + "\n";
    return text;
}

// Runs work in a child until it is killed at a random point, kKills times, and checks the site
// after each kill.
template <class Work>
void KillAndCheck(const SiteDirectory& site, Work work) {
    std::mt19937 pause(21);
    for (int round = 0; round < kKills; ++round) {
        pid_t child = testsupport::RunChild([&] {
            for (;;) {
                if (!work()) return 1;
            }
            return 0;
        });
        usleep(2000 + pause() % 40000);
        kill(child, SIGKILL);
        EXPECT_EQ(testsupport::WaitForChild(child), -1) << "the writer stopped by itself in round " << round;
        access_check::DirectoryReport report = access_check::CheckDirectory(site.Site());
        ASSERT_EQ(report.FindingCount(), 0u) << "round " << round << ":\n" << Findings(report);
        ASSERT_FALSE(report.dataSets.empty());
    }
    EXPECT_TRUE(work()) << "the next run after the kills works";
}

TEST(SiteCrash, PublishingKilledAtRandomPointsLeavesTheSiteWhole) {
    SiteDirectory site;
    site.MakeSite();
    std::filesystem::create_directory(site.Root() / "host");
    WORD db = kvhost_open_database((site.Root() / "host").c_str());
    ASSERT_NE(db, 0);
    SetHostNotesDatabase(db);
    kvhost_set_overlap_policy(db, 0);
    kvhost_set_today(kToday);
    SaveLoginName(0, "Ann Lee");
    AppendWorkgroupName("Sales");
    // Each process opens the host database of its own (a child starts on a fresh layer).
    pid_t owner = getpid();
    auto ownDatabase = [&] {
        if (owner == getpid()) return db != 0;
        owner = getpid();
        db = kvhost_open_database((site.Root() / "host").c_str());
        SetHostNotesDatabase(db);
        kvhost_set_overlap_policy(db, 0);
        kvhost_set_today(kToday);
        return db != 0;
    };
    // Each run adds to the schedule, so that each publish has entries to write.
    int added = 0;
    auto addAppointments = [&](int count) {
        for (int end = added + count; added < end; ++added) {
            TAGAPPOINTSTRUCT record{};
            std::snprintf(record.description, sizeof record.description, "appointment %d", added);
            record.date = kToday + added / 6;
            record.startSlot = static_cast<BYTE>(32 + added % 6 * 4);
            record.length = 2;
            record.kind = HOST_APPOINTMENT_KIND_NORMAL;
            APPTCHANGENOTIFY told{};
            if (!kvhost_user_add_appointment(db, &record, &told)) return false;
        }
        return true;
    };
    ASSERT_TRUE(addAppointments(300));
    KillAndCheck(site, [&] {
        RecordedPublishProgress progress;
        return ownDatabase() && addAppointments(12) && PublishSchedule(0, progress) != 0;
    });
    kvhost_close_database(db);
}

TEST(SiteCrash, MemberEditsKilledAtRandomPointsLeaveTheSiteWhole) {
    SiteDirectory site;
    site.MakeSite();
    const std::string path = site.Site();
    for (int i = 0; i < 40; ++i) {
        const std::string name = "Member" + std::to_string(i);
        const std::string room = "Room" + std::to_string(i);
        testsupport::SaveMember(path.c_str(), testsupport::User(name.c_str(), "m@site"));
        testsupport::SaveMember(path.c_str(), testsupport::Resource(room.c_str(), name.c_str()));
        ASSERT_TRUE(GETWORKGROUPMEMBER(path.c_str(), room.c_str(), nullptr));
    }
    std::mt19937 random(4);
    KillAndCheck(site, [&] {
        // A rename, a resource moved to another owner, a delete and an add back.
        const int i = static_cast<int>(random() % 40);
        const std::string name = "Member" + std::to_string(i), renamed = "Renamed" + std::to_string(i);
        WGMEMBER stored;
        const bool wasRenamed = GETWORKGROUPMEMBER(path.c_str(), renamed.c_str(), &stored) != 0;
        WGMEMBER to = testsupport::User((wasRenamed ? name : renamed).c_str(), "m@site");
        WGMEMBER from = testsupport::User((wasRenamed ? renamed : name).c_str(), "m@site");
        SAVEWORKGROUPMEMBER(path.c_str(), &to, &from, FALSE);
        const std::string room = "Room" + std::to_string(i);
        WGMEMBER moved = testsupport::Resource(room.c_str(), ("Member" + std::to_string((i + 1) % 40)).c_str());
        testsupport::SaveMember(path.c_str(), moved);
        DELETEWORKGROUPMEMBER(path.c_str(), &moved, FALSE, nullptr);
        testsupport::SaveMember(path.c_str(), moved);
        return GETWORKGROUPMEMBER(path.c_str(), (wasRenamed ? name : renamed).c_str(), nullptr) != 0 &&
               GETWORKGROUPMEMBER(path.c_str(), room.c_str(), nullptr) != 0;
    });
}

}  // namespace
