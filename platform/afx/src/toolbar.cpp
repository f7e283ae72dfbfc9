// CControlBar and CToolBar: button layout, states and clicks.
#include "afx/toolbar.h"

#include "afx/globals.h"
#include "afx/message_map.h"
#include "win/cursor.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// The tool bar's update handler state: it sets the button's style bits.
class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(CToolBar& bar) : m_bar(bar) {}
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        Change(TBBS_DISABLED, !bOn);
    }
    void SetCheck(int nCheck) override { Change(TBBS_CHECKED, nCheck != 0); }
    void SetText(LPCSTR) override {}

private:
    void Change(UINT bit, bool on) {
        int index = static_cast<int>(m_nIndex);
        UINT style = m_bar.GetButtonStyle(index);
        m_bar.SetButtonStyle(index, on ? (style | bit) : (style & ~bit));
    }
    CToolBar& m_bar;
};

}  // namespace

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) { return CSize(0, m_cyTopBorder + m_cyBottomBorder); }

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (CFrameWnd* frame = GetParentFrame()) frame->AddControlBar(this);
    return 0;
}

void CControlBar::OnDestroy() {
    if (CFrameWnd* frame = GetParentFrame()) frame->RemoveControlBar(this);
    CWnd::OnDestroy();
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    SetBarStyle(dwStyle);
    LPCSTR className = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    CSize size = CalcFixedLayout(FALSE, TRUE);
    if (!CWnd::Create(className, nullptr, (dwStyle & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, size.cx, size.cy), pParentWnd, nID))
        return FALSE;
    if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    if (!LoadBitmap(MAKEINTRESOURCE(static_cast<WORD>(nIDResource)))) return FALSE;
    m_nIDBitmap = nIDResource;
    return TRUE;
}

BOOL CToolBar::LoadBitmap(LPCSTR lpszResourceName) {
    if (layer::FindBitmap(AfxGetResourceHandle(), lpszResourceName) == nullptr) return FALSE;
    m_bitmap.DeleteObject();
    m_bitmap.LoadBitmap(lpszResourceName);
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 0) return FALSE;
    m_buttons.clear();
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        UINT id = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        if (id == ID_SEPARATOR)
            m_buttons.push_back({ID_SEPARATOR, TBBS_SEPARATOR, kSeparatorWidth});
        else
            m_buttons.push_back({id, TBBS_BUTTON, image++});
    }
    Invalidate();
    return TRUE;
}

const CToolBar::Button* CToolBar::At(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
    return &m_buttons[static_cast<std::size_t>(nIndex)];
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_buttons[static_cast<std::size_t>(i)].nID == nIDFind && !(m_buttons[static_cast<std::size_t>(i)].nStyle & TBBS_SEPARATOR))
            return i;
    }
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const {
    const Button* button = At(nIndex);
    return button ? button->nID : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    int x = m_cxLeftBorder;
    for (int i = 0; i < GetCount() && i <= nIndex; ++i) {
        const Button& button = m_buttons[static_cast<std::size_t>(i)];
        int width = (button.nStyle & TBBS_SEPARATOR) ? button.iImage : kButtonWidth;
        if (i == nIndex) {
            *lpRect = CRect(x, m_cyTopBorder, x + width, m_cyTopBorder + kButtonHeight);
            return;
        }
        x += width;
    }
    *lpRect = CRect();
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
    const Button* button = At(nIndex);
    return button ? button->nStyle : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    const Button* button = At(nIndex);
    if (button == nullptr || button->nStyle == nStyle) return;
    m_buttons[static_cast<std::size_t>(nIndex)].nStyle = nStyle;
    InvalidateButton(nIndex);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    const Button* button = At(nIndex);
    nID = button ? button->nID : 0;
    nStyle = button ? button->nStyle : 0;
    iImage = button ? button->iImage : 0;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    if (At(nIndex) == nullptr) return;
    // A separator is as wide as the image argument says; changing widths moves the later buttons.
    m_buttons[static_cast<std::size_t>(nIndex)] = {nID, nStyle, iImage};
    Invalidate();
}

int CToolBar::HitTest(CPoint point) const {
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (rect.PtInRect(point)) return (m_buttons[static_cast<std::size_t>(i)].nStyle & TBBS_SEPARATOR) ? -1 : i;
    }
    return -1;
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL) {
    CRect last;
    GetItemRect(GetCount() - 1, &last);
    return CSize(std::max(static_cast<int>(last.right), m_cxLeftBorder), m_cyTopBorder + kButtonHeight + m_cyBottomBorder);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state(*this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const Button& button = m_buttons[state.m_nIndex];
        if (button.nStyle & TBBS_SEPARATOR) continue;
        state.m_nID = button.nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

void CToolBar::InvalidateButton(int nIndex) {
    if (!m_hWnd) return;
    CRect rect;
    GetItemRect(nIndex, &rect);
    InvalidateRect(&rect);
}

void CToolBar::SetPressed(int nIndex, bool pressed) {
    UINT style = GetButtonStyle(nIndex);
    SetButtonStyle(nIndex, pressed ? (style | TBBS_PRESSED) : (style & ~TBBS_PRESSED));
}

void CToolBar::OnLButtonDown(UINT, CPoint point) {
    int index = HitTest(point);
    if (index < 0 || (GetButtonStyle(index) & TBBS_DISABLED)) return;
    m_iButtonCapture = index;
    SetCapture();
    SetPressed(index, true);
}

void CToolBar::OnMouseMove(UINT, CPoint point) {
    if (m_iButtonCapture < 0) return;
    SetPressed(m_iButtonCapture, HitTest(point) == m_iButtonCapture);
}

void CToolBar::OnLButtonUp(UINT, CPoint point) {
    int index = m_iButtonCapture;
    if (index < 0) return;
    m_iButtonCapture = -1;
    ::ReleaseCapture();
    SetPressed(index, false);
    if (HitTest(point) != index) return;
    UINT style = GetButtonStyle(index);
    if (style & TBBS_CHECKBOX) SetButtonStyle(index, style ^ TBBS_CHECKED);
    CWnd* owner = GetOwner();
    if (owner != nullptr) owner->SendMessage(WM_COMMAND, GetItemID(index), 0);
}

void CToolBar::OnCancelMode() {
    if (m_iButtonCapture >= 0) {
        SetPressed(m_iButtonCapture, false);
        m_iButtonCapture = -1;
        ::ReleaseCapture();
    }
    CControlBar::OnCancelMode();
}
