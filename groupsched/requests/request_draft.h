// CRequestDraft: a sent appointment request reloaded for one edit: the request (not owned), its
// invitees, the invitees removed during the edit and the request's notes.
#pragma once

#include "afx/collections.h"
#include "groupsched/requests/invitee.h"
#include "groupsched/data/records/wg_request.h"
#include "win/windows.h"

class CRequestDraft {
public:
    CRequestDraft(WGREQUEST* request, void* creator);
    ~CRequestDraft();
    CRequestDraft(const CRequestDraft&) = delete;
    CRequestDraft& operator=(const CRequestDraft&) = delete;

    WGREQUEST* Request() const { return m_request; }
    // Arrays of SInvitee*, owned by the draft: an entry added to them is freed with it.
    CPtrArray* Invitees() const { return m_invitees; }
    CPtrArray* RemovedInvitees() const { return m_removed; }
    void* Creator() const { return m_creator; }

    // The notes text, 0 for none, and its length in bytes.
    HGLOBAL Notes() const { return m_notes; }
    LONG NotesLength() const { return m_notesLength; }
    // Takes the block (0 for none), freeing the one held before.
    void SetNotes(HGLOBAL notes, LONG length);

    static SInvitee* InviteeAt(const CPtrArray& invitees, int index) {
        return static_cast<SInvitee*>(invitees.GetAt(index));
    }

private:
    WGREQUEST* m_request;
    CPtrArray* m_invitees;
    CPtrArray* m_removed;
    void* m_creator;
    HGLOBAL m_notes = nullptr;
    LONG m_notesLength = 0;
};
