#include "groupsched/data/publishing/publish_schedule.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "groupsched/data/appointments/recurring_appointments.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/filelayer/indexed_data_file.h"
#include "groupsched/data/records/site_path_text.h"
#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "host/access.h"
#include "host/kvproc.h"

namespace {

constexpr BYTE kUnpublishedKind = 2;
constexpr BYTE kUnpublishedMark = 1;

std::string WithName(const char* text, const char* name) {
    std::string result(text);
    result.replace(result.find("%1"), 2, name);
    return result;
}

bool IsPublished(const TAGAPPOINTSTRUCT& record, LONG today) {
    return record.date >= today && record.state == 0 && record.kind != kUnpublishedKind &&
           record.carried51 != kUnpublishedMark;
}

// Keeps the records to publish at the front of the block; how many.
int KeepPublished(TAGAPPOINTSTRUCT* block, int count, LONG today) {
    return static_cast<int>(std::stable_partition(block, block + count,
                                                  [today](const TAGAPPOINTSTRUCT& record) {
                                                      return IsPublished(record, today);
                                                  }) -
                            block);
}

// The host's appointment files and its recurring file, open while publishing; none without a
// host database (data set 0 would name them by path).
struct HostScheduleFiles {
    HostScheduleFiles() {
        const WORD db = HostNotesDatabase();
        if (db == 0) return;
        appointments = std::make_unique<CIndexedDataFile>("appoint k1", 20, 1, "appoint fil",
                                                          sizeof(TAGAPPOINTSTRUCT), db);
        recurring = std::make_unique<CDataFile>("rappoint fil", sizeof(TAGRECURAPPOINTSTRUCT), db);
        if (!appointments->HandlesOpen()) appointments.reset();
    }
    std::unique_ptr<CIndexedDataFile> appointments;
    std::unique_ptr<CDataFile> recurring;
};

}  // namespace

BOOL PublishSchedule(int workgroupIndex, PublishProgress& progress) {
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return FALSE;
    HostScheduleFiles host;
    const LONG count = host.appointments ? access_record_count(host.appointments->DataHandle()) - 1 : 0;

    progress.SetRange(4);
    progress.SetPosition(1);
    char login[32] = {};
    GetLoginName(workgroupIndex, login, sizeof login);
    const std::string sitePath = SitePathText();
    char workgroup[32] = {};
    GetWorkgroupSetting(workgroupIndex, nullptr, 0, workgroup, sizeof workgroup);

    progress.SetPosition(2);
    progress.SetText(WithName(
        "Removing old appointments from '%1'.  This may take a few minutes, please wait.", workgroup));
    DeleteMemberAppointments(sitePath.c_str(), login, 0, kLastSiteDay, FALSE);
    const std::string copying = WithName("Copying local appointment schedule to '%1'...", workgroup);
    progress.SetPosition(3);
    progress.SetText(copying);
    DeleteMemberRecurringAppts(sitePath.c_str(), login);
    progress.SetPosition(4);
    progress.SetText(copying);

    const LONG today = kvproc_date_text_to_day(kvproc_today_text());
    std::array<TAGAPPOINTSTRUCT, kPublishBlockRecords> block{};
    progress.SetRange(static_cast<int>(count));
    progress.SetPosition(1);
    for (LONG record = 1; record <= count;) {
        const int wanted = static_cast<int>(std::min<LONG>(kPublishBlockRecords, count - record + 1));
        const int read = access_read_records(host.appointments->DataHandle(), record, block.data(), wanted);
        if (read <= 0) break;
        AddHostAppointments(workgroupIndex, login, block.data(), KeepPublished(block.data(), read, today));
        record += read;
        progress.SetPosition(static_cast<int>(record));
        progress.SetText("Appointments...");
    }
    ENDSITELOCK();
    return TRUE;
}
