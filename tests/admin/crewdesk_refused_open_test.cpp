// crewdesk with one site open choosing File Open of a second site that another administrator
// holds, and cancelling at the busy box: no site is open then, and the form shows none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "admin_site.h"
#include "byte_holder.h"
#include "crewdesk_run.h"
#include "groupsched/data/filelayer/lock_file.h"

namespace {

using testsupport::AddWorkgroupScript;
using testsupport::kBusyLoginText;
using testsupport::FileNewScript;
using testsupport::kFileOpenScript;
using testsupport::ProgramRun;

using CrewdeskRefusedOpen = testsupport::CrewdeskRun;

// Adds a user and assigns her to nothing, so that site A has a name to show in list 1003 as well
// as a workgroup in list 1022.
constexpr char kAddAnnScript[] =
    "menu \"Member/Add/User...\"\n"
    "dialog 107\n"
    "  type 1000 \"Ann Lee\"\n"
    "  click 1\n"
    "end\n";

TEST_F(CrewdeskRefusedOpen, CancellingAtTheBusySiteLeavesTheFormEmpty) {
    // Site A is the working directory; site B is its subdirectory "depot".
    const std::string siteB = root.Site() + "depot/";
    // The directory has to exist before the second run, which uses it as its working directory;
    // that is how File New comes to make site B there.
    std::filesystem::create_directory(siteB);
    ProgramRun madeA = RunScript("new-a", FileNewScript() + AddWorkgroupScript("Sales") + kAddAnnScript);
    ASSERT_EQ(madeA.exitCode, 0) << madeA.out << madeA.err;
    ProgramRun madeB = RunScript("new-b", FileNewScript() + AddWorkgroupScript("Depot"), siteB);
    ASSERT_EQ(madeB.exitCode, 0) << madeB.out << madeB.err;

    // Another administrator has site B open.
    testsupport::ByteHolder otherAdministrator(siteB, kSiteLockByte);
    // Without the lock the open would succeed and the busy box would never come up, so the run
    // below would test nothing.
    ASSERT_TRUE(otherAdministrator.Held());
    const std::string picture = File("refused.png");
    // Site A's lists are checked first, so that the empty lists at the end show that they were
    // cleared and not that they never held anything. A list check without names expects an empty
    // list. The password is accepted before the busy box appears, so the refusal comes from the
    // lock.
    const std::string script = std::string(kFileOpenScript) +
                               "check control 1022 list \"Sales\"\n"
                               "check control 1003 list \"Ann Lee\"\n"
                               "menu \"File/Open...\"\n"
                               "filedialog 1536 \"Open Group Files\"\n"
                               "  select 1121 \"[depot]\"\n"
                               "  key return\n"
                               "  click 1\n"
                               "end\n"
                               "dialog 106 \"Administrator Password\"\n"
                               "  type 1006 \"crewdesk\"\n"
                               "  click 1\n"
                               "end\n"
                               "box \"" + std::string(kBusyLoginText) + "\" Cancel\n"
                               "check control 1022 list\n"
                               "check control 1022 text \"\"\n"
                               "check control 1002 list\n"
                               "check control 1003 list\n"
                               "check control 1004 disabled\n"
                               "check control 1005 disabled\n"
                               "picture frame " + picture + "\n";
    ProgramRun run = RunScript("refused", script);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("script failure"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    // The eight bytes every PNG file starts with: enough to show that a picture was written,
    // whatever it looks like.
    EXPECT_EQ(testsupport::FileText(picture).substr(0, 8), "\x89PNG\r\n\x1a\n");
    // Released only after the program has exited, so site B stays busy for the whole run.
    EXPECT_TRUE(otherAdministrator.Release());
}

}  // namespace
