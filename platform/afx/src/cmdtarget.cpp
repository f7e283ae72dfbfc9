// Command targets: the message-map search, command dispatch and the wait cursor.
#include "afx/cmdtarget.h"

#include "afx/message_map.h"
#include "module_state.h"
#include "win/cursor.h"
#include "win/resources.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig::end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace {

// Walks a class's table and its bases' for the first entry the test accepts.
template <class Test>
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, Test accepts) {
    for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig::end; ++entry) {
            if (accepts(*entry)) return entry;
        }
    }
    return nullptr;
}

}  // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage) const {
    return FindEntry(GetMessageMap(), [nMessage](const AFX_MSGMAP_ENTRY& e) {
        return e.nMessage == nMessage && e.nMessage != WM_COMMAND;
    });
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    const UINT code = static_cast<UINT>(nCode);
    const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), [nID, code](const AFX_MSGMAP_ENTRY& e) {
        return e.nMessage == WM_COMMAND && e.nCode == code && nID >= e.nID && nID <= e.nLastID;
    });
    if (entry == nullptr) return FALSE;
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = entry->pfn;
        return TRUE;
    }
    switch (entry->nSig) {
        case AfxSig::vv: (this->*entry->pfn)(); return TRUE;
        case AfxSig::vw: (this->*afx_internal::FromHandler<void (CCmdTarget::*)(UINT)>(entry->pfn))(nID); return TRUE;
        case AfxSig::bw: return (this->*afx_internal::FromHandler<BOOL (CCmdTarget::*)(UINT)>(entry->pfn))(nID);
        case AfxSig::cmdui: {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            pCmdUI->m_bContinueRouting = FALSE;
            (this->*afx_internal::FromHandler<void (CCmdTarget::*)(CCmdUI*)>(entry->pfn))(pCmdUI);
            return !pCmdUI->m_bContinueRouting;
        }
        default: return FALSE;
    }
}

void CCmdTarget::BeginWaitCursor() {
    afx_internal::ModuleState& state = afx_internal::State();
    HCURSOR previous = SetCursor(LoadCursor(NULL, IDC_WAIT));
    if (state.waitCursorCount++ == 0) state.cursorBeforeWait = previous;
}

void CCmdTarget::EndWaitCursor() {
    afx_internal::ModuleState& state = afx_internal::State();
    if (state.waitCursorCount == 0) return;
    if (--state.waitCursorCount == 0) {
        SetCursor(state.cursorBeforeWait ? state.cursorBeforeWait : LoadCursor(NULL, IDC_ARROW));
    }
}

void CCmdTarget::RestoreWaitCursor() {
    if (afx_internal::State().waitCursorCount > 0) SetCursor(LoadCursor(NULL, IDC_WAIT));
}

CWaitCursor::CWaitCursor() { CCmdTarget().BeginWaitCursor(); }
CWaitCursor::~CWaitCursor() { CCmdTarget().EndWaitCursor(); }
void CWaitCursor::Restore() { CCmdTarget().RestoreWaitCursor(); }
