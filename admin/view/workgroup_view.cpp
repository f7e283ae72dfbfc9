#include "admin/view/workgroup_view.h"

#include <algorithm>

#include "admin/controls/admin_resources.h"
#include "admin/controls/owner_drawn_item.h"
#include "admin/crewdesk_ids.h"
#include "ctl3d/ctl3d_client.h"

IMPLEMENT_DYNCREATE(CWorkgroupView, CFormView)

BEGIN_MESSAGE_MAP(CWorkgroupView, CFormView)
    ON_WM_DRAWITEM()
    ON_WM_SIZE()
    ON_CBN_SELCHANGE(IDC_FORM_WORKGROUP_LIST, OnWorkgroupChanged)
    ON_LBN_DBLCLK(IDC_ASSIGNED_MEMBERS, OnMemberDoubleClicked)
    ON_LBN_DBLCLK(IDC_UNASSIGNED_MEMBERS, OnMemberDoubleClicked)
    ON_BN_CLICKED(IDC_UNASSIGN_BUTTON, OnUnassignClicked)
    ON_BN_CLICKED(IDC_ASSIGN_BUTTON, OnAssignClicked)
END_MESSAGE_MAP()

namespace {

struct ArrowPictures {
    WORD disabled, pressed, focus, normal;
};
constexpr ArrowPictures kUnassignPictures{IDB_UNASSIGN_DISABLED, IDB_UNASSIGN_PRESSED, IDB_UNASSIGN_FOCUS,
                                          IDB_UNASSIGN_NORMAL};
constexpr ArrowPictures kAssignPictures{IDB_ASSIGN_DISABLED, IDB_ASSIGN_PRESSED, IDB_ASSIGN_FOCUS, IDB_ASSIGN_NORMAL};

WORD ArrowPicture(const ArrowPictures& pictures, UINT state) {
    if (state & ODS_DISABLED) return pictures.disabled;
    if (state & ODS_SELECTED) return pictures.pressed;
    if (state & ODS_FOCUS) return pictures.focus;
    return pictures.normal;
}

// The arrow picture stretched over the whole button.
void DrawArrowButton(const DRAWITEMSTRUCT& draw, const ArrowPictures& pictures) {
    HBITMAP picture = ::LoadBitmap(AdminResources(), MAKEINTRESOURCE(ArrowPicture(pictures, draw.itemState)));
    if (!picture) return;
    BITMAP size;
    ::GetObject(picture, sizeof size, &size);
    HDC memory = ::CreateCompatibleDC(draw.hDC);
    HGDIOBJ old = ::SelectObject(memory, picture);
    ::StretchBlt(draw.hDC, 0, 0, draw.rcItem.right - draw.rcItem.left, draw.rcItem.bottom - draw.rcItem.top, memory, 0,
                 0, size.bmWidth, size.bmHeight, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::DeleteObject(picture);
}

}  // namespace

CWorkgroupView::CWorkgroupView() : CFormView(IDD_WORKGROUP_FORM) {}

void CWorkgroupView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ASSIGNED_MEMBERS, m_assignedList);
    DDX_Control(pDX, IDC_FORM_WORKGROUP_LIST, m_workgroupList);
    DDX_Control(pDX, IDC_UNASSIGNED_MEMBERS, m_unassignedList);
    DDX_Control(pDX, IDC_UNASSIGN_BUTTON, m_unassignButton);
    DDX_Control(pDX, IDC_ASSIGN_BUTTON, m_assignButton);
}

void CWorkgroupView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    ctl3d::SubclassDialog(m_hWnd);
    m_assignedList.SetItemHeight(0, kOwnerDrawnRowHeight);
    m_unassignedList.SetItemHeight(0, kOwnerDrawnRowHeight);
    FitListsToForm();
    UpdateAssignButton();
    UpdateUnassignButton();
}

// The form is made as a dialog, which sends no WM_CREATE: the window is fitted once it is made.
BOOL CWorkgroupView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                            CWnd* pParentWnd, UINT nID, void* pContext) {
    if (!CFormView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) return FALSE;
    FitMainWindow();
    return TRUE;
}

void CWorkgroupView::FitMainWindow() {
    CWnd* main = GetParentFrame();
    if (main == nullptr) return;
    CRect form, client, window;
    GetClientRect(&form);
    main->GetClientRect(&client);
    main->GetWindowRect(&window);
    window.right += form.right - client.right;
    window.bottom += form.bottom - client.bottom;
    main->MoveWindow(&window, TRUE);
}

void CWorkgroupView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    FitListsToForm();
}

void CWorkgroupView::FitListsToForm() {
    if (!m_assignedList.m_hWnd || !m_unassignedList.m_hWnd) return;
    CRect form;
    GetClientRect(&form);
    for (CListBox* list : {static_cast<CListBox*>(&m_assignedList), static_cast<CListBox*>(&m_unassignedList)}) {
        CRect place, first;
        list->GetWindowRect(&place);
        ScreenToClient(&place);
        m_assignedList.GetWindowRect(&first);
        ScreenToClient(&first);
        place.bottom = std::max(place.top, form.bottom - first.left);
        list->MoveWindow(&place);
    }
}

void CWorkgroupView::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (nIDCtl == IDC_UNASSIGN_BUTTON) return DrawArrowButton(*lpDrawItemStruct, kUnassignPictures);
    if (nIDCtl == IDC_ASSIGN_BUTTON) return DrawArrowButton(*lpDrawItemStruct, kAssignPictures);
    CFormView::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CWorkgroupView::OnWorkgroupChanged() {
    CWaitCursor wait;
    FillAssignedList();
    FillUnassignedList();
    UpdateAssignButton();
    UpdateUnassignButton();
}

void CWorkgroupView::PostToMainWindow(UINT commandId) const {
    if (CWnd* main = GetParentFrame()) main->PostMessage(WM_COMMAND, commandId, 0);
}

void CWorkgroupView::OnMemberDoubleClicked() { PostToMainWindow(ID_ADMIN_EDIT_MEMBER); }
void CWorkgroupView::OnUnassignClicked() { PostToMainWindow(ID_ADMIN_UNASSIGN); }
void CWorkgroupView::OnAssignClicked() { PostToMainWindow(ID_ADMIN_ASSIGN); }
