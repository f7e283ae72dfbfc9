#include "groupsched/data/rebuild/site_rebuild.h"

#include <array>
#include <cstring>
#include <memory>

#include "groupsched/data/filelayer/data_file.h"
#include "groupsched/data/filelayer/file_lock.h"
#include "groupsched/data/filelayer/key_file.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/filelayer/site_file_group.h"
#include "groupsched/data/members/member_files.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/records/site_path_text.h"
#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/data/records/wg_member.h"
#include "groupsched/data/records/wg_recurring_appt.h"
#include "groupsched/data/records/wg_request.h"
#include "host/access.h"

namespace {

constexpr WORD kEqualKeysAllowed = 1;
constexpr WORD kMemberKeyLength = 32;
constexpr int kLongestKey = kMakerKeyLength;

struct KeyFileSpec {
    const char* name;
    WORD length;
};

// A record's key for one of its file's key files (by index); an empty list of keys, or drop set
// for a record that must go instead.
struct RecordKeys {
    std::vector<std::pair<std::size_t, std::string>> keys;
    bool drop = false;
};

struct DataFileSpec {
    const char* name;
    WORD recordLength;
    WORD lockByte;
    std::vector<KeyFileSpec> keyFiles;
    RecordKeys (*keysOf)(const BYTE* record);
};

template <class Record>
const Record& As(const BYTE* record) {
    return *reinterpret_cast<const Record*>(record);
}

RecordKeys AppointmentKeys(const BYTE* record) {
    const auto& appointment = As<WGAPPOINTMENT>(record);
    if (appointment.date >= kFarAppointmentDay) return {{}, true};
    char key[kAppointmentKeyLength + 1];
    appointment.GETKEY(key);
    return {{{0, key}}};
}

RecordKeys MemberKeys(const BYTE* record) {
    const auto& member = As<WGMEMBER>(record);
    RecordKeys keys{{{0, MemberKey(member.Name()).text}}};
    if (member.IsResource()) keys.keys.emplace_back(1, MemberKey(member.Owner()).text);
    return keys;
}

RecordKeys RequestKeys(const BYTE* record) {
    const auto& request = As<WGREQUEST>(record);
    return {{{0, MakerKey(request)}, {1, InviteeKey(request)}}};
}

RecordKeys RecurringKeys(const BYTE* record) {
    char key[kRecurringKeyLength + 1];
    As<WGRECURRINGAPPT>(record).GETKEY(key);
    return {{{0, key}}};
}

const DataFileSpec& Spec(SiteDataFile file) {
    static const DataFileSpec kAppointments{"wgappt.fil", sizeof(WGAPPOINTMENT), kAppointmentFilesLockByte,
                                            {{"wgappt.k1", kAppointmentKeyLength}}, AppointmentKeys};
    static const DataFileSpec kMembers{"wgmember.fil", sizeof(WGMEMBER), kMemberFilesLockByte,
                                       {{"wgmember.k1", kMemberKeyLength}, {"wgrsrc.k1", kMemberKeyLength}},
                                       MemberKeys};
    static const DataFileSpec kRequests{"wgreques.fil", sizeof(WGREQUEST), kRequestFilesLockByte,
                                        {{"wgreqmak.k1", kMakerKeyLength}, {"wgreqinv.k1", kInviteeKeyLength}},
                                        RequestKeys};
    static const DataFileSpec kRecurring{"wgrecur.fil", sizeof(WGRECURRINGAPPT), kRecurringFilesLockByte,
                                         {{"wgrecur.k1", kRecurringKeyLength}}, RecurringKeys};
    switch (file) {
        case SiteDataFile::Appointments: return kAppointments;
        case SiteDataFile::Members: return kMembers;
        case SiteDataFile::Requests: return kRequests;
        case SiteDataFile::RecurringAppointments: break;
    }
    return kRecurring;
}

bool IsLive(const std::vector<BYTE>& record) {
    LONG state = 0;
    std::memcpy(&state, record.data(), sizeof state);
    return state == 0;
}

// Writes the live records' keys into the fresh key files; an appointment too far ahead is deleted.
void IndexRecords(const DataFileSpec& spec, WORD dataHandle, const std::vector<std::unique_ptr<CKeyFile>>& keyFiles,
                  const RebuildProgress& progress) {
    const LONG last = access_record_count(dataHandle) - 1;
    std::vector<BYTE> record(spec.recordLength);
    for (LONG i = 1; i <= last; ++i) {
        if (progress) progress(static_cast<int>(i * 100 / last));
        if (access_read_record(dataHandle, i, record.data()) != ACCESS_OK || !IsLive(record)) continue;
        const RecordKeys keys = spec.keysOf(record.data());
        if (keys.drop) {
            access_delete_record(dataHandle, i);
            continue;
        }
        // The record is written back as it is, with its keys, in one operation: each key file
        // learns which data file it names.
        std::vector<std::array<char, kLongestKey + 1>> texts(keys.keys.size());
        std::vector<ACCESSKEY> entries;
        for (std::size_t k = 0; k < keys.keys.size(); ++k) {
            const auto& [index, text] = keys.keys[k];
            CopyKey(text, texts[k].data(), static_cast<std::size_t>(spec.keyFiles[index].length) + 1);
            entries.push_back({keyFiles[index]->KeyHandle(), texts[k].data()});
        }
        access_rewrite_keyed_record(dataHandle, i, record.data(), nullptr, 0, entries.data(),
                                    static_cast<int>(entries.size()));
    }
}

}  // namespace

const char* SiteDataFileName(SiteDataFile file) { return Spec(file).name; }

std::vector<std::string> SiteKeyFileNames(SiteDataFile file) {
    std::vector<std::string> names;
    for (const KeyFileSpec& key : Spec(file).keyFiles) names.emplace_back(key.name);
    return names;
}

bool RebuildSiteDataHeader(const char* sitePath, SiteDataFile file, HWND statusWindow) {
    if (!SiteExists(sitePath)) return false;
    const DataFileSpec& spec = Spec(file);
    CFileLock lock(sitePath, spec.lockByte, TRUE);
    if (!lock.IsLocked()) return false;
    CDataFile data(InSite(sitePath, spec.name).c_str(), spec.recordLength, 0);
    return data.DataHandle() != 0 && access_rebuild_data_file(data.DataHandle(), statusWindow) != 0;
}

bool ReindexSiteDataFile(const char* sitePath, SiteDataFile file, const RebuildProgress& progress) {
    if (!SiteExists(sitePath)) return false;
    const DataFileSpec& spec = Spec(file);
    CFileLock lock(sitePath, spec.lockByte, TRUE);
    if (!lock.IsLocked()) return false;
    CDataFile data(InSite(sitePath, spec.name).c_str(), spec.recordLength, 0);
    if (data.DataHandle() == 0) return false;
    std::vector<std::unique_ptr<CKeyFile>> keyFiles;
    for (const KeyFileSpec& key : spec.keyFiles) {
        const std::string name = InSite(sitePath, key.name);
        OFSTRUCT info{};
        ::OpenFile(name.c_str(), &info, OF_DELETE);
        keyFiles.push_back(std::make_unique<CKeyFile>(name.c_str(), key.length, kEqualKeysAllowed, 0));
        if (keyFiles.back()->KeyHandle() == 0) return false;
    }
    IndexRecords(spec, data.DataHandle(), keyFiles, progress);
    return true;
}
