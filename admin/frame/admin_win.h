// CAdminWin: the administration program's main window. It carries the menu and accelerators of
// resource 1, keeps the caption "Workgroup Administration" (no document title, no maximize box),
// answers a menu command with its help while the help mode is set (F1 over a menu item), and
// carries out every command of the menu on the document and the view.
#pragma once

#include <string>

#include "admin/document/workgroup_doc.h"
#include "admin/view/workgroup_view.h"
#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CAdminWin : public CFrameWnd {
    DECLARE_DYNCREATE(CAdminWin)
public:
    CAdminWin();
    ~CAdminWin() override;

    // The window style is always the program's, whatever style is asked.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = 0, CWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The style lacks the document-title bit: the caption stays the program's title.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    CWorkgroupDoc* GetWorkgroupDoc();
    CWorkgroupView* GetWorkgroupView() const;

protected:
    void OnEnterIdle(UINT nWhy, CWnd* pWho);

    // File.
    void OnFileNew();
    void OnFileOpen();
    void OnChangePassword();
    void OnRebuildFiles();
    void OnPurgeAppointments();
    void OnExit();
    // Workgroup.
    void OnAddWorkgroup();
    void OnEditWorkgroup();
    void OnDeleteWorkgroup();
    void OnAssign();
    void OnUnassign();
    // Member.
    void OnAddUser();
    void OnAddResource();
    void OnEditMember();
    void OnDeleteMember();
    // Help.
    void OnHelpContents();
    void OnAbout();

    // The enabling rules.
    void OnUpdateSiteOpen(CCmdUI* pCmdUI);
    void OnUpdateWorkgroupChosen(CCmdUI* pCmdUI);
    void OnUpdateAssign(CCmdUI* pCmdUI);
    void OnUpdateUnassign(CCmdUI* pCmdUI);
    void OnUpdateMemberChosen(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    bool SiteOpen();
    // The member list that has the keyboard focus, or null.
    CMemberListBox* MemberListWithFocus() const;
    // The workgroup list and the member lists read again from the document (Refill), or only the
    // member lists (RefillMembers), under the wait cursor.
    void Refill();
    void RefillMembers();
    void FillMemberLists();
    void UpdateArrowButtons();
    // The new entry in the list, selected, and the buttons updated.
    void ShowNewMember(CMemberListBox& list, const char* name, SHORT type);
    // Opens the user or resource dialog on the record; TRUE for OK.
    BOOL EditMemberRecord(WGMEMBER* record, BOOL add);
    // A box owned by this window after the beep of its icon; its answer.
    int BeepAndBox(const std::string& text, const char* caption, UINT style);

    // The host's control library, which registers the purge dialog's date control; a value of
    // 32 or less is a load error.
    // The host's control library, which registers the purge dialog's date control; a value
    // of 32 or less is a load error.
    HINSTANCE m_hControls;
};

#pragma GCC visibility pop
