/*
 * Purges one data file by copying the records to keep into a temporary file and putting that in
 * the original's place. PurgeDataFile holds the file's lock from before the first read until it
 * returns, and CopyKeptRecords does the copying, with Kept deciding on each record. The original
 * is not written to during the copy, so a failure before the replacement costs only the temporary
 * file.
 */
#include "admin/document/purge_data_file.h"

#include <cstring>
#include <vector>

#include "groupsched/data/filelayer/file_lock.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/data/records/wg_request.h"
#include "host/access.h"

namespace {

constexpr char kCopyName[] = "wgtmp.fil";
// Both records carry their day where the appointment does.
constexpr std::size_t kDateOffset = offsetof(WGAPPOINTMENT, date);
static_assert(offsetof(WGREQUEST, appointment) + offsetof(WGAPPOINTMENT, date) == kDateOffset);

// A record stays when its first four bytes are zero and its day is not before purgeDay: with
// purgeDay 100, day 99 goes and day 100 stays. memcpy is used because the record is a plain byte
// buffer.
bool Kept(const std::vector<BYTE>& record, LONG purgeDay) {
    LONG state = 0;
    LONG date = 0;
    std::memcpy(&state, record.data(), sizeof state);
    std::memcpy(&date, record.data() + kDateOffset, sizeof date);
    return state == 0 && date >= purgeDay;
}

// An open file closed when it goes.
class OpenHandle {
public:
    explicit OpenHandle(HFILE handle) : m_handle(handle) {}
    ~OpenHandle() { Close(); }
    OpenHandle(const OpenHandle&) = delete;
    OpenHandle& operator=(const OpenHandle&) = delete;
    bool IsOpen() const { return m_handle != HFILE_ERROR; }
    HFILE Get() const { return m_handle; }
    // The handle is cleared even when closing fails, so the destructor does not close it twice.
    // The result matters for the copy, where a failed close means the written data cannot be
    // relied on.
    bool Close() {
        if (m_handle == HFILE_ERROR) return true;
        const bool closed = _lclose(m_handle) == 0;
        m_handle = HFILE_ERROR;
        return closed;
    }

private:
    HFILE m_handle;
};

bool ReadWhole(HFILE file, std::vector<BYTE>& record) {
    // A short read counts as failure, and so does HFILE_ERROR, which as a UINT is far above any
    // record length.
    return _lread(file, record.data(), static_cast<UINT>(record.size())) == record.size();
}

bool WriteWhole(HFILE file, const std::vector<BYTE>& record) {
    return _lwrite(file, record.data(), static_cast<UINT>(record.size())) == record.size();
}

// Copies the header and the kept records of the source's first count records into the copy.
bool CopyKeptRecords(HFILE source, HFILE copy, LONG count, WORD recordLength, LONG purgeDay,
                     const PurgeProgress& progress) {
    std::vector<BYTE> record(recordLength);
    for (LONG i = 0; i < count; ++i) {
        if (!ReadWhole(source, record)) return false;
        // Record 0 is the file's header: it is copied whatever its bytes say, and Kept is asked
        // only from record 1 on.
        if ((i == 0 || Kept(record, purgeDay)) && !WriteWhole(copy, record)) return false;
        // Counts records read, not kept: with 8 records the second reports 25 and the last 100.
        // Working in double avoids overflowing a LONG with the factor 100.
        if (progress) progress(static_cast<int>(static_cast<double>(i + 1) / static_cast<double>(count) * 100.0));
    }
    return true;
}

}  // namespace

const PurgedDataFile kPurgedAppointments{"wgappt.fil", sizeof(WGAPPOINTMENT), kAppointmentFilesLockByte};
const PurgedDataFile kPurgedRequests{"wgreques.fil", sizeof(WGREQUEST), kRequestFilesLockByte};

PurgeResult PurgeDataFile(const std::string& siteDirectory, const PurgedDataFile& file, LONG purgeDay,
                          const PurgeProgress& progress) {
    if (progress) progress(0);
    CFileLock lock(siteDirectory.c_str(), file.lockByte, TRUE);
    if (!lock.IsLocked()) return PurgeResult::Failed;
    // The names are joined without a separator, so a siteDirectory that is not empty must end in
    // one.
    const std::string sourceName = siteDirectory + file.name;
    const std::string copyName = siteDirectory + kCopyName;
    // Opening it through the engine first puts back what a writer killed mid-change left.
    access_close_data_file(access_open_data_file(0, sourceName.c_str(), file.recordLength));
    OpenHandle source(_lopen(sourceName.c_str(), OF_READ));
    if (!source.IsOpen()) return PurgeResult::NothingToPurge;
    const LONG size = _llseek(source.Get(), 0, FILE_END);
    if (size == HFILE_ERROR || _llseek(source.Get(), 0, FILE_BEGIN) != 0) return PurgeResult::Failed;
    // Whole records only: a trailing fragment is not copied.
    const LONG count = size / file.recordLength;
    // With records of 100 bytes, a file of 250 gives a count of 2, and one of 99 gives 0 and is
    // left alone.
    if (count == 0) return PurgeResult::NothingToPurge;
    // _lcreat empties a file that already exists, so a copy left by an interrupted run does no
    // harm.
    OpenHandle copy(_lcreat(copyName.c_str(), 0));
    if (!copy.IsOpen()) return PurgeResult::Failed;
    const bool copied = CopyKeptRecords(source.Get(), copy.Get(), count, file.recordLength, purgeDay, progress);
    // Both files are closed before the replacement, since Windows may refuse to replace a file
    // that is still open.
    const bool closed = copy.Close();
    source.Close();
    // The tests run in order, so the original is replaced only when each record was copied and the
    // copy closed without error.
    if (!copied || !closed || layer::ReplaceFile(copyName.c_str(), sourceName.c_str()) != 0) {
        layer::RemoveFile(copyName.c_str());
        return PurgeResult::Failed;
    }
    return PurgeResult::Purged;
}
