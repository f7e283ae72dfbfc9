#include "send_review.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "groupsched/appointments/workgroup_appointments.h"
#include "groupsched/records/fixed_text.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_keys.h"
#include "groupsched/requests/request_tag.h"
#include "groupsched/requests/store_request.h"
#include "groupsched/settings/connect_state.h"
#include "groupsched/settings/workgroup_names.h"
#include "groupsched/site/request_serial.h"
#include "host/access.h"
#include "session_user.h"

namespace {

constexpr int kWorkgroupIndex = 0;

// A movable block holding the text; the memo's length leaves the terminating zero out.
class TextBlock {
public:
    explicit TextBlock(const std::string& text)
        : block_(GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1))), length_(static_cast<LONG>(text.size())) {
        if (block_) {
            std::memcpy(GlobalLock(block_), text.c_str(), text.size() + 1);
            GlobalUnlock(block_);
        }
    }
    ~TextBlock() {
        if (block_) GlobalFree(block_);
    }
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    HGLOBAL Block() const { return block_; }
    LONG Length() const { return block_ ? length_ : 0; }

private:
    HGLOBAL block_;
    LONG length_;
};

WGREQUEST MakeRequest(const std::string& maker, const std::string& invitee, LONG requestNumber,
                      const ReviewRequest& review) {
    WGAPPOINTMENT appointment;
    SetField(appointment.member, invitee.c_str());
    SetField(appointment.description, review.description.c_str());
    appointment.date = review.day;
    appointment.startSlot = review.startSlot;
    appointment.length = review.length;
    appointment.kind = kGroupAppointmentKind;
    appointment.hostId = 0;
    appointment.requestNumber = requestNumber;
    return WGREQUEST(&appointment, maker.c_str(), "", kAccessFull, kAttendanceMandatory, kActionNew, kStatusNew,
                     kNoInviteeList);
}

bool AddToOutbox(const WGREQUEST& request) {
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    if (!outbox) return false;
    char key[kOutboxKeyLength + 1] = {};
    std::strncpy(key, OutboxKey(request).c_str(), kOutboxKeyLength);
    LONG recordNumber = 0;
    return outbox->AddRecord(&recordNumber, &request, key) == ACCESS_OK;
}

bool Report(bool done, const std::string& what) {
    std::printf("send: %s: %s\n", what.c_str(), done ? "done" : "FAILED");
    return done;
}

}  // namespace

bool SendReview(const std::string& makerHome, const std::string& invitee, const std::string& fullAccessPassword,
                const ReviewRequest& review) {
    ActiveUser maker(makerHome);
    if (!Report(maker.Ok(), "the host database of " + makerHome)) return false;
    const std::string makerName = LoginNameText();
    // Connecting to the invitee's schedule with his full-access password gives the maker the key
    // that proves that access in the request.
    teamcal::RememberScheduleKey(invitee, fullAccessPassword);
    WriteConnectState(kWorkgroupIndex, invitee.c_str(), 2, kAccessFull);

    const LONG requestNumber = NextRequestSerial();
    if (!Report(requestNumber > 0, "request number " + std::to_string(requestNumber))) return false;
    WGREQUEST request = MakeRequest(makerName, invitee, requestNumber, review);
    TextBlock notes(review.notes);
    TextBlock invitees(review.invitees);
    const bool stored = StoreRequest(kWorkgroupIndex, &request, notes.Block(), notes.Length(), invitees.Block(),
                                     invitees.Length(), 1) == 1;
    if (!Report(stored, "\"" + review.description + "\" from " + makerName + " to " + invitee +
                            " stored, his new-request flag raised")) {
        return false;
    }
    WGAPPOINTMENT requested(&request.appointment);
    requested.requested = 1;
    if (!Report(SaveWorkgroupAppointment(kWorkgroupIndex, &requested), "the slot published as requested for " + invitee))
        return false;
    return Report(AddToOutbox(request), "the request in the outbox of " + makerName);
}
