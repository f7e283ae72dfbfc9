// crewdesk's Edit Resource on a site whose users "bob" and "Bob" differ only in letter case: the
// owner list shows the stored owner only when a user has exactly that name, and OK keeps him;
// an owner who is no longer a user is shown as none, and OK asks for one.
#include <gtest/gtest.h>

#include <string>

#include "crewdesk_run.h"
#include "groupsched/data/workgroup.h"

namespace {

using testsupport::FileNewScript;
using testsupport::kFileOpenScript;
using testsupport::ProgramRun;

using CrewdeskResourceOwner = testsupport::CrewdeskRun;

std::string AddUserScript(const std::string& name) {
    return "menu \"Member/Add/User...\"\ndialog 107\n  type 1000 \"" + name + "\"\n  click 1\nend\n";
}

// The only user at that time becomes the owner: the add dialog selects the first user.
std::string AddResourceScript(const std::string& name) {
    return "menu \"Member/Add/Resource...\"\ndialog 108\n  type 1016 \"" + name + "\"\n  click 1\nend\n";
}

// The resources keep the old name as their owner; the warning that says so is answered.
std::string RenameUserScript(const std::string& from, const std::string& to) {
    return "select 1003 \"" + from + "\"\nmenu \"Member/Edit...\"\ndialog 107\n  type 1000 \"" + to +
           "\"\n  click 1\nend\nbox containing \"User " + from + " is the owner\" OK\n";
}

std::string StoredOwner(const std::string& site, const char* resource) {
    WGMEMBER record;
    if (!GETWORKGROUPMEMBER(site.c_str(), resource, &record)) return "(no resource)";
    return record.userName;
}

TEST_F(CrewdeskResourceOwner, TheOwnerIsTheUserOfExactlyTheStoredName) {
    // Hall is owned by "BOB", who is no user any more; Projector by "Bob" and Van by "bob", who
    // both are.
    const std::string setup = FileNewScript() + AddUserScript("BOB") + AddResourceScript("Hall") +
                              RenameUserScript("BOB", "Bob") + AddResourceScript("Projector") +
                              RenameUserScript("Bob", "bob") + AddResourceScript("Van") + AddUserScript("Bob");
    ProgramRun made = RunScript("setup", setup);
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    ASSERT_EQ(StoredOwner(root.Site(), "Hall"), "BOB");
    ASSERT_EQ(StoredOwner(root.Site(), "Projector"), "Bob");
    ASSERT_EQ(StoredOwner(root.Site(), "Van"), "bob");

    const struct {
        const char* resource;
        const char* shownOwner;
        const char* refusal;  // the box OK shows, after which the dialog is cancelled
    } cases[] = {
        {"Hall", "", "Resources require owners.  Choose an owner from the Owner Name field."},
        {"Projector", "Bob", nullptr},
        {"Van", "bob", nullptr},
    };
    for (const auto& c : cases) {
        const std::string script = std::string(kFileOpenScript) + "select 1003 \"" + c.resource +
                                   "\"\nmenu \"Member/Edit...\"\ndialog 108 \"Edit Resource\"\n"
                                   "  check control 1017 text \"" + c.shownOwner + "\"\n  click 1\n";
        // A refused OK shows its box while the dialog stays open; Cancel then closes it.
        const std::string ending =
            c.refusal ? "  click 2\nend\nbox \"" + std::string(c.refusal) + "\" OK\n" : std::string("end\n");
        ProgramRun run = RunScript(std::string("edit-") + c.resource, script + ending);
        EXPECT_EQ(run.exitCode, 0) << c.resource << "\n" << run.out << run.err;
        EXPECT_EQ(run.out.find("script failure"), std::string::npos) << c.resource << "\n" << run.out;
    }
    // Nothing changed hands.
    EXPECT_EQ(StoredOwner(root.Site(), "Hall"), "BOB");
    EXPECT_EQ(StoredOwner(root.Site(), "Projector"), "Bob");
    EXPECT_EQ(StoredOwner(root.Site(), "Van"), "bob");
}

}  // namespace
