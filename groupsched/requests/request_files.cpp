#include "groupsched/requests/request_files.h"

#include <memory>
#include <string>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/filelayer/host_indexed_file.h"
#include "groupsched/data/filelayer/site_file_group.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/records/site_path_text.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/same_request.h"
#include "host/access.h"
#include "host/kvapi.h"

namespace {

constexpr WORD kEqualKeysAllowed = 1;

struct Key {
    explicit Key(const std::string& text, int length) { CopyKey(text, buffer, static_cast<std::size_t>(length) + 1); }
    char buffer[kMakerKeyLength + 1];
};

}  // namespace

CREQUESTFILES::CREQUESTFILES(const char* sitePath) {
    m_lock = new CFileLock(sitePath, kRequestFiles.lockByte, TRUE);
    if (!m_lock->IsLocked()) return;
    m_requests = new CDataFile(InSite(sitePath, "wgreques.fil").c_str(), kRequestRecordLength, 0);
    m_makerIndex = new CKeyFile(InSite(sitePath, "wgreqmak.k1").c_str(), kMakerKeyLength, kEqualKeysAllowed, 0);
    m_inviteeIndex = new CKeyFile(InSite(sitePath, "wgreqinv.k1").c_str(), kInviteeKeyLength, kEqualKeysAllowed, 0);
}

CREQUESTFILES::~CREQUESTFILES() {
    delete m_requests;
    delete m_makerIndex;
    delete m_inviteeIndex;
    delete m_lock;
}

bool CREQUESTFILES::HandlesOpen() const {
    return m_requests && m_requests->DataHandle() != 0 && m_makerIndex && m_makerIndex->KeyHandle() != 0 &&
           m_inviteeIndex && m_inviteeIndex->KeyHandle() != 0;
}

LONG CREQUESTFILES::AddRequest(const WGREQUEST& request) {
    LONG recordNumber = 0;
    Key maker(MakerKey(request), kMakerKeyLength);
    Key invitee(InviteeKey(request), kInviteeKeyLength);
    const ACCESSKEY keys[2] = {{m_makerIndex->KeyHandle(), maker.buffer}, {m_inviteeIndex->KeyHandle(), invitee.buffer}};
    if (access_add_keyed_record(m_requests->DataHandle(), &recordNumber, &request, keys, 2) != ACCESS_OK) return 0;
    return recordNumber;
}

bool CREQUESTFILES::ReadRequest(LONG recordNumber, WGREQUEST* request) const {
    return access_read_record(m_requests->DataHandle(), recordNumber, request) == ACCESS_OK &&
           static_cast<DWORD>(request->appointment.state) != ACCESS_TOMBSTONE;
}

bool CREQUESTFILES::RewriteRequest(LONG recordNumber, const WGREQUEST& request) {
    return access_rewrite_record(m_requests->DataHandle(), recordNumber, &request) == ACCESS_OK;
}

void CREQUESTFILES::DeleteRequest(LONG recordNumber, const WGREQUEST& request) {
    Key maker(MakerKey(request), kMakerKeyLength);
    Key invitee(InviteeKey(request), kInviteeKeyLength);
    const ACCESSKEY keys[2] = {{m_makerIndex->KeyHandle(), maker.buffer}, {m_inviteeIndex->KeyHandle(), invitee.buffer}};
    access_delete_keyed_record(m_requests->DataHandle(), recordNumber, keys, 2);
}

CREQUESTFILES* OPENREQUESTFILES(const char* sitePath) {
    return OpenSiteFileGroup<CREQUESTFILES>(sitePath, kRequestFiles, TRUE,
                                            [&] { return new CREQUESTFILES(sitePath); });
}

void CLOSEREQUESTFILES(CREQUESTFILES* files) { delete files; }

CREQUESTFILES* OpenRequestFilesForWorkgroup(int /*workgroupIndex*/) {
    std::string sitePath = SitePathText();
    return sitePath.empty() ? nullptr : OPENREQUESTFILES(sitePath.c_str());
}

CIndexedDataFile* OpenOutboxList() {
    return OpenHostIndexedFile("WGREQLST K1", kOutboxKeyLength, "WGREQLST FIL", kRequestRecordLength);
}

void DeleteRequestMemos(int workgroupIndex, const WGREQUEST& request) {
    if (request.appointment.noteId == kNoSiteNote && request.inviteeListId == kNoInviteeList) return;
    std::unique_ptr<CLockingMemoFile> memo(OpenMemoFileForWorkgroup(workgroupIndex));
    if (!memo) return;
    for (LONG id : {request.appointment.noteId, request.inviteeListId}) {
        if (id != KVAPI_NO_MEMO) kvapi_delete_memo(0, memo->MemoHandle1(), memo->MemoHandle2(), id);
    }
}

SHORT DeleteRequestRecord(int workgroupIndex, const WGREQUEST* request) {
    if (!request) return 0;
    std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(workgroupIndex));
    if (!files) return 0;
    // Invitees whose names agree in their first 30 characters share the maker key, so the
    // invitee is compared too.
    const std::string wanted = MakerKey(*request);
    char key[kMakerKeyLength + 1];
    CopyKey(wanted, key, sizeof key);
    LONG recordNumber = 0;
    for (int result = access_find_key_at_or_after(files->MakerIndex()->KeyHandle(), &recordNumber, key);
         result == ACCESS_OK && wanted == key;
         result = access_next_key(files->MakerIndex()->KeyHandle(), &recordNumber, key)) {
        WGREQUEST stored;
        if (!files->ReadRequest(recordNumber, &stored)) continue;
        if (!SameRequest(stored, *request) || !SameInvitee(stored, *request)) continue;
        files->DeleteRequest(recordNumber, stored);
        files.reset();
        DeleteRequestMemos(workgroupIndex, stored);
        return 1;
    }
    return 0;
}
