// Deleting the grid's selected appointment: without a selection the user is told; in his own row
// it leaves his host schedule and the site and no request is sent; in his resource's row a delete
// request is stored for the resource and the site entry removed; No leaves everything.
#include <gtest/gtest.h>

#include "groupsched/data/teamcal_ids.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "script_checks.h"
#include "site_records.h"
#include "view_fixture.h"
#include "win/scripted_user.h"

namespace {

using viewtest::kToday;
using viewtest::ViewTest;
namespace script = layer::script;

constexpr LONG kRequestNumber = 31;
constexpr int kSlot = 6;

// The live request records of the site.
std::vector<WGREQUEST> SiteRequests(const std::string& site) {
    std::vector<WGREQUEST> requests;
    for (const testsupport::SiteRequestRecord& record : testsupport::SiteRequests(site)) {
        requests.push_back(record.request);
    }
    return requests;
}

class Deletes : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        MakeView();
    }
    std::vector<WGAPPOINTMENT*> SiteDay(const char* member) const {
        std::vector<WGAPPOINTMENT*> day;
        LoadMemberAppointments(0, member, kToday, day);
        return day;
    }
    size_t SiteCount(const char* member) const {
        std::vector<WGAPPOINTMENT*> day = SiteDay(member);
        for (WGAPPOINTMENT* appointment : day) delete appointment;
        return day.size();
    }
    // The group appointment in the row selected in the grid.
    void SelectIn(const char* name) {
        ListExpanded();
        view_->ReloadAllSchedules();
        ScrollToStart();
        ClickCell(IndexOf(name), kSlot);
        ASSERT_TRUE(view_->Grid()->HasSelectedCell());
    }
    void Delete(int answer) {
        script::ExpectBox(teamcal::kConfirmDeleteString.text).Then(script::Answer(answer));
        view_->SendMessage(UM_DELETEAPPOINTMENT);
        EXPECT_SCRIPT_DONE();
    }
};

TEST_F(Deletes, WithoutASelectionTheUserIsToldAndNothingIsDeleted) {
    Publish("Projector", kSlot, 2, kGroupAppointmentKind, kToday, 0, kRequestNumber);
    ListExpanded();
    layer::ClearRecording();
    script::ExpectBox(teamcal::kNothingSelectedString.text).Then(script::Answer(IDOK));
    view_->SendMessage(UM_DELETEAPPOINTMENT);
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(layer::RecordedOf("beep").empty());
    EXPECT_EQ(SiteCount("Projector"), 1u);
}

TEST_F(Deletes, InAResourceRowADeleteRequestIsStoredForTheResource) {
    Publish("Projector", kSlot, 2, kGroupAppointmentKind, kToday, 0, kRequestNumber);
    SelectIn("Projector");
    Delete(IDYES);
    const std::vector<WGREQUEST> sent = SiteRequests(site_.Site());
    ASSERT_EQ(sent.size(), 1u);
    const WGREQUEST& request = sent[0];
    EXPECT_EQ(request.appointment.Member(), "Projector");
    EXPECT_EQ(+request.action, kActionDelete);
    EXPECT_EQ(FieldText(request.maker), viewtest::kUser);
    // The user owns the resource: his own key proves his full access to it.
    EXPECT_EQ(+request.accessLevel, kAccessFull);
    EXPECT_EQ(+request.attendance, kAttendanceMandatory);
    EXPECT_EQ(+request.status, kStatusNew);
    EXPECT_EQ(LONG{request.appointment.requestNumber}, kRequestNumber);
    EXPECT_EQ(SiteCount("Projector"), 0u);
    EXPECT_TRUE(EntryNamed("Projector")->appointments.empty()) << "the row is read again";
    EXPECT_FALSE(view_->Grid()->HasSelectedCell());
}

TEST_F(Deletes, InTheOwnRowTheAppointmentLeavesTheHostAndTheSiteAndNothingIsSent) {
    TAGAPPOINTSTRUCT host;
    kvapi_new_appointment(ann_->Database(), kToday, kSlot, &host);
    host.kind = kGroupAppointmentKind;
    ASSERT_NE(kvapi_add_appointment(ann_->Database(), &host, 0, 0, HGLOBAL(), 0, 0, 0), 0);
    ASSERT_EQ(ann_->HostAppointments().size(), 1u);
    Publish(viewtest::kUser, kSlot, 2, kGroupAppointmentKind, kToday, host.id, kRequestNumber);
    SelectIn(viewtest::kUser);
    Delete(IDYES);
    EXPECT_TRUE(ann_->HostAppointments().empty());
    EXPECT_EQ(SiteCount(viewtest::kUser), 0u);
    EXPECT_TRUE(SiteRequests(site_.Site()).empty());
}

TEST_F(Deletes, AnsweringNoLeavesEverythingAsItWas) {
    Publish("Projector", kSlot, 2, kGroupAppointmentKind, kToday, 0, kRequestNumber);
    SelectIn("Projector");
    Delete(IDNO);
    EXPECT_EQ(SiteCount("Projector"), 1u);
    EXPECT_TRUE(SiteRequests(site_.Site()).empty());
    EXPECT_TRUE(view_->Grid()->HasSelectedCell());
}

}  // namespace
