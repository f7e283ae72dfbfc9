#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "byte_holder.h"
#include "groupsched/data/members/capture_files.h"
#include "groupsched/data/workgroup.h"
#include "key_listing.h"
#include "member_samples.h"
#include "module_window.h"
#include "site_directory.h"
#include "win/layer.h"
#include "win/scripted_user.h"

namespace {

using testsupport::AllKeyEntries;
using testsupport::AllKeys;
using testsupport::Resource;
using testsupport::SaveMember;
using testsupport::SiteDirectory;
using testsupport::User;
using Names = std::vector<std::string>;

class WorkgroupMembers : public testing::Test {
protected:
    void SetUp() override {
        site_.MakeSite();
        SAVEWORKGROUPPASSWORD("admin", site_.Site().c_str());
    }
    const char* Site() const { return site_.Site().c_str(); }
    Names NameKeys() const { return AllKeys(site_.SiteFile("wgmember.k1"), 32, 1); }
    Names OwnerKeys() const { return AllKeys(site_.SiteFile("wgrsrc.k1"), 32, 1); }
    LONG RecordNumberOf(const std::string& name) const {
        for (const auto& entry : AllKeyEntries(site_.SiteFile("wgmember.k1"), 32, 1)) {
            if (entry.first == name) return entry.second;
        }
        return 0;
    }

    SiteDirectory site_;
};

struct SaveStep {
    WGMEMBER member;
    std::optional<WGMEMBER> old;
    BOOL result;
};

struct SaveCase {
    const char* what;
    std::vector<SaveStep> steps;
    Names nameKeys;
    Names ownerKeys;
};

TEST_F(WorkgroupMembers, SavesLeaveTheKeyFilesAsExpected) {
    const std::vector<SaveCase> cases = {
        {"a new user is added, the same name again replaces him",
         {{User("Alice", "old@site"), {}, FALSE}, {User("Alice", "new@site"), {}, TRUE}},
         {"Alice"},
         {}},
        {"an owner with several resources",
         {{User("Alice"), {}, FALSE}, {Resource("Projector", "Alice"), {}, FALSE},
          {Resource("Boardroom", "Alice"), {}, FALSE}, {Resource("Van", "Bob"), {}, FALSE}},
         {"Alice", "Boardroom", "Projector", "Van"},
         {"Alice", "Alice", "Bob"}},
        {"renaming a user moves his name key",
         {{User("Alice"), {}, FALSE}, {User("Alicia"), User("Alice"), TRUE}},
         {"Alicia"},
         {}},
        {"a resource's new owner moves its owner key",
         {{Resource("Projector", "Alice"), {}, FALSE}, {Resource("Boardroom", "Alice"), {}, FALSE},
          {Resource("Projector", "Bob"), Resource("Projector", "Alice"), TRUE}},
         {"Boardroom", "Projector"},
         {"Alice", "Bob"}},
        {"renaming onto a name another member has is refused",
         {{User("Alice"), {}, FALSE}, {User("Bob"), {}, FALSE}, {User("Alice", "x"), User("Bob"), TRUE}},
         {"Alice", "Bob"},
         {}},
        {"names differing in case are different members; a rename may change the case",
         {{User("Alice"), {}, FALSE}, {User("alice"), {}, FALSE}, {User("ALICE"), User("Alice"), TRUE}},
         {"ALICE", "alice"},
         {}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        SiteDirectory site;
        site.MakeSite();
        for (const SaveStep& step : c.steps) {
            EXPECT_EQ(SAVEWORKGROUPMEMBER(site.Site().c_str(), &step.member, step.old ? &*step.old : nullptr, FALSE),
                      step.result)
                << step.member.Name();
        }
        EXPECT_EQ(AllKeys(site.SiteFile("wgmember.k1"), 32, 1), c.nameKeys);
        EXPECT_EQ(AllKeys(site.SiteFile("wgrsrc.k1"), 32, 1), c.ownerKeys);
    }
}

TEST_F(WorkgroupMembers, ReplaceAndRenameRewriteTheSameRecord) {
    SaveMember(Site(), User("Bob"));
    SaveMember(Site(), User("Alice", "old@site"));
    LONG recordNumber = RecordNumberOf("Alice");
    WGMEMBER renamed = User("Alicia", "new@site");
    WGMEMBER old = User("Alice");
    EXPECT_TRUE(SAVEWORKGROUPMEMBER(Site(), &renamed, &old, FALSE));
    EXPECT_EQ(RecordNumberOf("Alicia"), recordNumber);

    WGMEMBER read;
    EXPECT_FALSE(GETWORKGROUPMEMBER(Site(), "Alice", &read));
    ASSERT_TRUE(GETWORKGROUPMEMBER(Site(), "Alicia", &read));
    EXPECT_STREQ(read.address, "new@site");
    EXPECT_TRUE(GETWORKGROUPMEMBER(Site(), "Bob", nullptr));
    EXPECT_EQ(site_.Bytes("wgmember.fil").size(), 3u * sizeof(WGMEMBER));
}

TEST_F(WorkgroupMembers, ConfirmedReplaceAsksAndNoKeepsTheStoredMember) {
    testsupport::MakeModuleWindow();
    WGMEMBER first = User("Alice", "first@site");
    WGMEMBER second = User("Alice", "second@site");
    SAVEWORKGROUPMEMBER(Site(), &first, nullptr, FALSE);

    layer::script::ExpectBox("Replace 'Alice'?").Then(layer::script::Answer(IDNO));
    EXPECT_TRUE(SAVEWORKGROUPMEMBER(Site(), &second, nullptr, TRUE));
    WGMEMBER read;
    ASSERT_TRUE(GETWORKGROUPMEMBER(Site(), "Alice", &read));
    EXPECT_STREQ(read.address, "first@site");

    layer::script::ExpectBox("Replace 'Alice'?").Then(layer::script::Answer(IDYES));
    EXPECT_TRUE(SAVEWORKGROUPMEMBER(Site(), &second, nullptr, TRUE));
    ASSERT_TRUE(GETWORKGROUPMEMBER(Site(), "Alice", &read));
    EXPECT_STREQ(read.address, "second@site");
    auto boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Duplicate Member Found");
    EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_TASKMODAL | MB_ICONQUESTION);
    EXPECT_TRUE(layer::script::Failures().empty());
}

TEST_F(WorkgroupMembers, UserUnderAResourceNameIsRefused) {
    testsupport::MakeModuleWindow();
    WGMEMBER projector = Resource("Projector", "Alice");
    SAVEWORKGROUPMEMBER(Site(), &projector, nullptr, FALSE);
    std::string before = site_.Bytes("wgmember.fil");
    layer::script::ExpectBoxContaining("different membership type").Then(layer::script::Answer(IDOK));
    WGMEMBER user = User("Projector");
    EXPECT_TRUE(SAVEWORKGROUPMEMBER(Site(), &user, nullptr, TRUE));
    EXPECT_EQ(site_.Bytes("wgmember.fil"), before);
    auto boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Duplicate Member Error");
    EXPECT_TRUE(layer::script::Failures().empty());
}

TEST_F(WorkgroupMembers, DeletingAResourceKeepsTheOwnersOtherResources) {
    for (const WGMEMBER& member : {User("Alice"), Resource("Projector", "Alice"), Resource("Boardroom", "Alice")}) {
        SaveMember(Site(), member);
    }
    WGMEMBER projector = Resource("Projector", "Alice");
    EXPECT_TRUE(DELETEWORKGROUPMEMBER(Site(), &projector, FALSE, nullptr));
    EXPECT_FALSE(DELETEWORKGROUPMEMBER(Site(), &projector, FALSE, nullptr));
    EXPECT_EQ(NameKeys(), (Names{"Alice", "Boardroom"}));
    EXPECT_EQ(OwnerKeys(), Names{"Alice"});
    EXPECT_FALSE(GETWORKGROUPMEMBER(Site(), "Projector", nullptr));
}

TEST_F(WorkgroupMembers, ConfirmedDeleteNeedsYes) {
    HWND owner = testsupport::MakeModuleWindow();
    WGMEMBER alice = User("Alice");
    SAVEWORKGROUPMEMBER(Site(), &alice, nullptr, FALSE);
    layer::script::ExpectBox("Are you sure you want to delete 'Alice'?").Then(layer::script::Answer(IDNO));
    EXPECT_FALSE(CREWDESKDELETEWORKGROUPMEMBER(Site(), alice, TRUE, owner));
    EXPECT_TRUE(GETWORKGROUPMEMBER(Site(), "Alice", nullptr));
    layer::script::ExpectBox("Are you sure you want to delete 'Alice'?").Then(layer::script::Answer(IDYES));
    EXPECT_TRUE(CREWDESKDELETEWORKGROUPMEMBER(Site(), alice, TRUE, owner));
    EXPECT_TRUE(NameKeys().empty());
    auto boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, "Confirm Delete");
    EXPECT_EQ(boxes[1].window, owner);
    EXPECT_TRUE(layer::script::Failures().empty());
}

TEST_F(WorkgroupMembers, EnumerationAndIteratorWalkEveryMemberInNameOrder) {
    for (const WGMEMBER& member : {User("Carol"), Resource("Projector", "Carol"), User("Alice"), User("Bob")}) {
        SaveMember(Site(), member);
    }
    Names enumerated;
    WGMEMBER member;
    while (ENUMWORKGROUPMEMBERS(0, &member, TRUE)) enumerated.push_back(member.Name());
    EXPECT_EQ(enumerated, (Names{"Alice", "Bob", "Carol", "Projector"}));

    Names walked;
    {
        CWORKGROUPITERATOR iterator(0, TRUE);
        for (WGMEMBER* m = iterator.FIRSTMEMBER(); m; m = iterator.NEXTMEMBER()) walked.push_back(m->Name());
    }
    EXPECT_EQ(walked, enumerated);

    Names bySitePath;
    CWORKGROUPITERATOR iterator(Site());
    for (WGMEMBER* m = iterator.FIRSTMEMBER(); m; m = iterator.NEXTMEMBER()) bySitePath.push_back(m->Name());
    EXPECT_EQ(bySitePath, enumerated);
    EXPECT_EQ(iterator.FIRSTMEMBER(), &CWORKGROUPITERATOR::M_WGMEMERCAP.member);
}

TEST_F(WorkgroupMembers, IteratorPutsRightAStaleFirstKeyAndBoundsDamagedNames) {
    SaveMember(Site(), User("Alice"));
    SaveMember(Site(), User("Bob"));
    LONG alice = RecordNumberOf("Alice");
    {
        WORD keys = access_open_key_file(0, site_.SiteFile("wgmember.k1").c_str(), 32, 1);
        char stale[33] = "Aaron";
        char current[33] = "Alice";
        ASSERT_EQ(access_delete_key(keys, &alice, current), ACCESS_OK);
        ASSERT_EQ(access_add_key(keys, &alice, stale), ACCESS_OK);
        access_close_key_file(keys);
    }
    Names walked;
    {
        CWORKGROUPITERATOR iterator(Site());
        for (WGMEMBER* m = iterator.FIRSTMEMBER(); m; m = iterator.NEXTMEMBER()) walked.push_back(m->Name());
    }
    EXPECT_EQ(walked, (Names{"Alice", "Bob"}));
    EXPECT_EQ(NameKeys(), (Names{"Alice", "Bob"}));
    EXPECT_EQ(RecordNumberOf("Alice"), alice);

    // A record whose name field has no terminator yields its 32 characters and no more.
    WGMEMBER damaged = User("");
    std::memset(damaged.userName, 'z', sizeof damaged.userName);
    std::memset(damaged.address, 'y', sizeof damaged.address);
    SaveMember(Site(), damaged);
    WGMEMBER read;
    ASSERT_TRUE(GETWORKGROUPMEMBER(Site(), std::string(32, 'z').c_str(), &read));
    EXPECT_EQ(read.Name(), std::string(32, 'z'));
    EXPECT_EQ(NameKeys().back(), std::string(32, 'z'));
}

TEST_F(WorkgroupMembers, LookupsThroughTheSettings) {
    WGMEMBER alice = User("Alice", "alice@site");
    EXPECT_FALSE(SaveMemberForWorkgroup(0, &alice, nullptr, FALSE));
    SaveLoginName(0, "Alice");
    WGMEMBER read;
    ASSERT_TRUE(GetMemberForWorkgroup(0, nullptr, &read));
    EXPECT_STREQ(read.address, "alice@site");
    EXPECT_FALSE(GetMemberForWorkgroup(0, "Nobody", &read));
    SetSitePath("");
    EXPECT_FALSE(GetMemberForWorkgroup(0, "Alice", &read));
    EXPECT_EQ(OpenMemberFilesForWorkgroup(0, TRUE), nullptr);
}

TEST_F(WorkgroupMembers, BusyMemberFilesGiveNothingAfterTheBusyBox) {
    WGMEMBER alice = User("Alice");
    SAVEWORKGROUPMEMBER(Site(), &alice, nullptr, FALSE);
    testsupport::ByteHolder holder(site_.Site(), kMemberFilesLockByte);
    ASSERT_TRUE(holder.Held());
    EXPECT_FALSE(GETWORKGROUPMEMBER(Site(), "Alice", nullptr));
    EXPECT_FALSE(SAVEWORKGROUPMEMBER(Site(), &alice, nullptr, FALSE));
    auto beeps = layer::RecordedOf("beep");
    ASSERT_EQ(beeps.size(), 2u);
    EXPECT_EQ(beeps[0].flags, MB_ICONSTOP);
}

TEST_F(WorkgroupMembers, CapturedMembersAreWalkedWithinTheirWorkgroup) {
    AppendWorkgroupName("Sales");
    {
        std::unique_ptr<CIndexedDataFile> capture(OpenCaptureFiles());
        ASSERT_TRUE(capture->HandlesOpen());
        for (const auto& [workgroup, name] : {std::pair{"Sales", "Bob"}, {"Sales", "Alice"}, {"Support", "Carol"}}) {
            WGCAPTURE record(User(name), workgroup);
            char key[65];
            CopyKey(PairKey(workgroup, name), key, sizeof key);
            LONG recordNumber = 0;
            ASSERT_EQ(capture->AddRecord(&recordNumber, &record, key), ACCESS_OK);
        }
    }
    Names walked;
    CWORKGROUPITERATOR iterator(0, FALSE);
    for (WGMEMBER* m = iterator.FIRSTMEMBER(); m; m = iterator.NEXTMEMBER()) walked.push_back(m->Name());
    EXPECT_EQ(walked, (Names{"Alice", "Bob"}));
    EXPECT_STREQ(CWORKGROUPITERATOR::M_WGMEMERCAP.workgroup, "Sales");

    Names enumerated;
    WGMEMBER member;
    while (ENUMWORKGROUPMEMBERS(0, &member, FALSE)) enumerated.push_back(member.Name());
    EXPECT_EQ(enumerated, walked);
}

}  // namespace
