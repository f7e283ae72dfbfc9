/*
 * Opens the site's appointment pair and its notes file, each as a heap object that holds its lock
 * byte until it is deleted. The workgroup variants look up the site path themselves and give null
 * when it is empty; the others take the path from the caller. The caller owns the object and has
 * to test it for null.
 */
#include "groupsched/data/appointments/appointment_files.h"

#include <string>

#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/filelayer/site_file_group.h"
#include "groupsched/data/records/site_path_text.h"
#include "groupsched/data/records/wg_appointment.h"

CLOCKINGINDEXEDDATAFILE* OPENAPPOINTMENTFILES(const char* sitePath) {
    return OpenSiteFileGroup<CLOCKINGINDEXEDDATAFILE>(sitePath, kAppointmentFiles, TRUE, [&] {
        return new CLOCKINGINDEXEDDATAFILE(sitePath, kAppointmentFilesLockByte, InSite(sitePath, "wgappt.k1").c_str(),
                                           kAppointmentKeyLength, 1, InSite(sitePath, "wgappt.fil").c_str(),
                                           sizeof(WGAPPOINTMENT), TRUE, 0);
    });
}

void CLOSEAPPOINTMENTFILES(CLOCKINGINDEXEDDATAFILE* files) { delete files; }

CLOCKINGINDEXEDDATAFILE* OpenAppointmentFilesForWorkgroup(int /*workgroupIndex*/) {
    std::string sitePath = SitePathText();
    return sitePath.empty() ? nullptr : OPENAPPOINTMENTFILES(sitePath.c_str());
}

CLockingMemoFile* OpenMemoFile(const char* sitePath) {
    if (!SiteExists(sitePath)) return nullptr;
    std::string name = InSite(sitePath, "wgmemo.fil");
    // The notes are kept in a single file, so its name fills both name parameters.
    auto* memo = new CLockingMemoFile(sitePath, kNotesFileLockByte, 0, name.c_str(), name.c_str());
    if (!memo->IsLocked()) {
        // The busy box is shown only when the lock file was opened but the lock was not had;
        // without a lock file the failure is passed on silently as null.
        if (memo->LockFileHandle() != kNoLockFile) ReportGroupBusy(kNotesFile);
        delete memo;
        return nullptr;
    }
    if (memo->MemoHandle1() == 0 || memo->LockFileHandle() == kNoLockFile) {
        delete memo;
        return nullptr;
    }
    return memo;
}

CLockingMemoFile* OpenMemoFileForWorkgroup(int /*workgroupIndex*/) {
    std::string sitePath = SitePathText();
    return sitePath.empty() ? nullptr : OpenMemoFile(sitePath.c_str());
}
