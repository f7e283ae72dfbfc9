/*
 * Opens the local capture files and steps through one workgroup's members in key order.
 * NextCapturedMember keeps no position between calls: each call opens the files, finds its place
 * again from the name in *member and closes them on return, so a caller walks on by passing the
 * last result back in.
 */
#include "groupsched/data/members/capture_files.h"

#include <cstring>
#include <memory>
#include <string>

#include "groupsched/data/records/directory_path.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/state/module_state.h"
#include "host/access.h"

namespace {

// Two halves of 32 characters: the workgroup, then the member.
constexpr WORD kCaptureKeyLength = 64;

}  // namespace

CIndexedDataFile* OpenCaptureFiles() {
    const std::string& local = teamcal::LocalDirectory();
    return new CIndexedDataFile(JoinDirectory(local, "wgcapt.k1").c_str(), kCaptureKeyLength, 1,
                                JoinDirectory(local, "wgcapt.fil").c_str(), sizeof(WGCAPTURE), 0);
}

// The walk stays within the workgroup, and an empty member name starts it at the workgroup's
// first entry.
BOOL NextCapturedMember(int workgroupIndex, WGMEMBER* member) {
    std::unique_ptr<CIndexedDataFile> files(OpenCaptureFiles());
    if (!files->HandlesOpen()) return FALSE;
    WGCAPTURE capture(*member, workgroupIndex);
    std::string workgroupPart = PaddedName(FieldText(capture.workgroup));
    std::string name = member->Name();
    char key[kCaptureKeyLength + 1];
    CopyKey(PairKey(FieldText(capture.workgroup), name), key, sizeof key);
    LONG recordNumber = 0;
    int found = ACCESS_NOT_FOUND;
    if (name.empty()) {
        found = access_find_key_at_or_after(files->KeyHandle(), &recordNumber, key);
    } else if (access_find_key(files->KeyHandle(), &recordNumber, key) == ACCESS_OK) {
        // Steps on only from an exact match; when the named member has no key, found stays
        // ACCESS_NOT_FOUND and the walk ends.
        found = access_next_key(files->KeyHandle(), &recordNumber, key);
    }
    // The key found may belong to another workgroup. Comparing the name with its padding keeps
    // "Sales" from matching "Sales East".
    if (found != ACCESS_OK || std::strncmp(key, workgroupPart.c_str(), workgroupPart.size()) != 0) return FALSE;
    if (access_read_record(files->DataHandle(), recordNumber, &capture) != ACCESS_OK) return FALSE;
    *member = capture.member;
    return TRUE;
}
