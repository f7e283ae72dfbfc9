#include "groupsched/requests/request_draft.h"

namespace {

void DeleteInvitees(CPtrArray* invitees) {
    for (int index = 0; index < invitees->GetSize(); ++index) delete CRequestDraft::InviteeAt(*invitees, index);
    invitees->RemoveAll();
    delete invitees;
}

}  // namespace

CRequestDraft::CRequestDraft(WGREQUEST* request, void* creator)
    : m_request(request), m_invitees(new CPtrArray), m_removed(new CPtrArray), m_creator(creator) {}

CRequestDraft::~CRequestDraft() {
    DeleteInvitees(m_invitees);
    DeleteInvitees(m_removed);
    if (m_notes) GlobalFree(m_notes);
}

void CRequestDraft::SetNotes(HGLOBAL notes, LONG length) {
    if (m_notes && m_notes != notes) GlobalFree(m_notes);
    m_notes = notes;
    m_notesLength = notes ? length : 0;
}
