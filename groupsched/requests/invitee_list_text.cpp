#include "groupsched/requests/invitee_list_text.h"

#include <cstring>
#include <string>

#include "groupsched/data/records/fixed_text.h"

void BuildInviteeListText(HGLOBAL* text, LONG* length, CRequestDraft* draft) {
    if (!text || !length) return;
    *text = nullptr;
    *length = 0;
    if (!draft) return;
    std::string names;
    const CPtrArray& invitees = *draft->Invitees();
    for (int index = 0; index < invitees.GetSize(); ++index) {
        if (index > 0) names += ", ";
        names += FieldText(CRequestDraft::InviteeAt(invitees, index)->name);
    }
    const DWORD size = static_cast<DWORD>(names.size() + 1);
    HGLOBAL block = GlobalAlloc(GHND, size);
    void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes) {
        if (block) GlobalFree(block);
        return;
    }
    std::memcpy(bytes, names.data(), names.size());
    GlobalUnlock(block);
    *text = block;
    *length = static_cast<LONG>(size);
}
