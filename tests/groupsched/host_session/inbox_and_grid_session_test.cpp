// Bob answers a request waiting in his inbox and works the schedule grid, all as scripts of the
// real corvan on a site the administrator made with the real crewdesk: Ann Lee, without full
// access to Bob Marsh's schedule, sends him "Review", which waits in his inbox. Bob double-clicks
// its line and confirms it; the appointment lands in his host schedule. Then his mouse over the
// block shows its time, holding the right button shows its details, a click selects it and
// Delete deletes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "scratch_directory.h"

namespace {

using testsupport::ProgramRun;

constexpr const char* kDay = "2025-03-14";

// Ann sends "Review", 10:00 for an hour, to Bob without connecting to his schedule first.
constexpr const char* kAnnSends =
    "date 2025-03-14\n"
    "open \"Group Scheduling\"\n"
    "menu \"Edit/Create Appointment...\"\n"
    "dialog 112 \"Create Group Appointment\"\n"
    "  type 1003 \"Review\"\n"
    "  pick 1005 \"10:00 am\"\n"
    "  click 1006\n"
    "  key up\n"
    "  key up\n"
    "  key up\n"
    "  select 1040 \"Bob Marsh\"\n"
    "  click 1044\n"
    "  click 1077\n"
    "  click 1057\n"
    "  click 1\n"
    "end\n"
    "dialog 137\n"
    "  type 1057 \"Bring the figures.\"\n"
    "  click 1\n"
    "end\n"
    "menu \"File/Exit\"\n";

// Bob opens his inbox, double-clicks the request's line (the first, 18 pixels high) and confirms.
constexpr const char* kBobConfirms =
    "date 2025-03-14\n"
    "open \"Group Scheduling\"\n"
    "menu \"View/Inbox\"\n"
    "doubleclick 1005 at 40 9\n"
    "dialog 133 \"Group Appointment Request\"\n"
    "  check control 1003 text \"Review\"\n"
    "  check control 1059 text \"Ann Lee\"\n"
    "  click 1062\n"
    "end\n"
    "check control 1005 list\n";

// In the grid (1008) Bob's row is the third (16 pixels each, under Sales and Ann Lee) once Sales
// is expanded; 10:00 to 11:00 lies between x 305 and 373.
constexpr const char* kBlock = "1008 at 330 40";

class InboxAndGridSession : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(scratch / "site");
        ProgramRun admin = Run(CREWDESK_PROGRAM, {"--script", ADMIN_SCRIPT}, "crewdesk", scratch / "site");
        ASSERT_EQ(admin.exitCode, 0) << admin.out << admin.err;
        ProgramRun homes = Run(SITE_SETUP_PROGRAM, {"homes", scratch.path()}, "homes");
        ASSERT_EQ(homes.exitCode, 0) << homes.out << homes.err;
        ProgramRun ann = Corvan("ann", kAnnSends);
        ASSERT_EQ(ann.exitCode, 0) << ann.out << ann.err;
    }

    ProgramRun Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& name,
                   const std::string& workDir = "") {
        const std::string base = scratch / name;
        return testsupport::FinishProgram(testsupport::StartProgram(program, arguments, base, workDir), base);
    }
    ProgramRun Corvan(const std::string& user, const std::string& script) {
        const std::string path = scratch / (user + ".txt");
        std::ofstream(path) << script;
        return Run(CORVAN_PROGRAM, {"--home", scratch / user, "--script", path}, user, scratch.path());
    }
    // What Bob's host schedule holds on the day, as group_site_setup reports it.
    std::string BobsSchedule() {
        return Run(SITE_SETUP_PROGRAM, {"schedule", "--home", scratch / "bob", "--date", kDay}, "schedule").out;
    }

    ScratchDirectory scratch;
};

TEST_F(InboxAndGridSession, ADoubleClickOnTheInboxLineAndConfirmPutTheRequestIntoBobsSchedule) {
    EXPECT_EQ(BobsSchedule(), "schedule of Bob Marsh: nothing on the day\n");
    ProgramRun bob = Corvan("bob", std::string(kBobConfirms) + "menu \"File/Exit\"\n");
    EXPECT_EQ(bob.exitCode, 0) << bob.out << bob.err;
    EXPECT_NE(BobsSchedule().find("10:00 for 60 minutes \"Review\""), std::string::npos) << BobsSchedule();
}

TEST_F(InboxAndGridSession, TheMouseShowsSelectsAndTheDeleteKeyDeletesTheGridsBlock) {
    const std::string block = kBlock;
    const std::string script = std::string(kBobConfirms) +
                               "menu \"Network/Connect\"\n"
                               "move " + block + "\n"
                               "check status \"10:00am - 11:00am:  Review\"\n"
                               "move 1008 at 100 40\n"
                               "check status \"\"\n"
                               "press " + block + " right\n"
                               "check control 1003 text \"Review\"\n"
                               "check control 1005 text \"10:00am\"\n"
                               "check control 1006 text \"1:00\"\n"
                               "release " + block + " right\n"
                               "press " + block + "\n"
                               "release " + block + "\n"
                               "key delete\n"
                               "box \"Are you sure you want to delete this appointment?\" Yes\n"
                               "menu \"File/Exit\"\n";
    ProgramRun bob = Corvan("bob", script);
    EXPECT_EQ(bob.exitCode, 0) << bob.out << bob.err;
    EXPECT_NE(bob.out.find("box      hwnd="), std::string::npos);
    EXPECT_EQ(BobsSchedule(), "schedule of Bob Marsh: nothing on the day\n");
}

}  // namespace
