// Control bars and the tool bar: a row of buttons (each a command id, a style and an image of
// the bitmap strip) and separators along the top of a frame.
//
// Layout: buttons are kButtonWidth x kButtonHeight (24 x 22) pixels, side by side from a left
// border of 6 pixels; a separator is 8 pixels wide; the bar is 27 pixels high (a top border of 3,
// the buttons, a bottom border of 2). A click on an enabled button presses it while the mouse is
// held inside it and, on release inside it, sends WM_COMMAND(id, 0) to the bar's owner (the frame),
// where the disabled-command gate applies. A check-box button toggles TBBS_CHECKED first. Clicks
// never move the focus. The states are only what the program (or OnUpdateCmdUI, when the program
// calls it) sets: there is no idle-time updating.
//
// Drawing: the bar in the button face colour with a shadow line along its bottom; each button a
// black outline with raised edges (highlight top left, shadow bottom right) and its image of the
// strip centred, or sunk (shadow top left, the image one pixel down and right) when pressed or
// checked; a checked button's face is crossed with highlight, a disabled button's image is crossed
// with the face colour.
#pragma once

#include <vector>

#include "afx/frame.h"
#include "afx/gdi.h"
#include "afx/wnd.h"

#pragma GCC visibility push(hidden)

// Bar styles, in the low word of the Create style.
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_ALL = 0xFF00;

// Button styles and states.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_CHECKED = 0x0100;
constexpr UINT TBBS_INDETERMINATE = 0x0200;
constexpr UINT TBBS_DISABLED = 0x0400;
constexpr UINT TBBS_PRESSED = 0x0800;

// The id that stands for a separator in SetButtons.
constexpr UINT ID_SEPARATOR = 0;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle & CBRS_ALL; }
    // The size the bar takes in its frame.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Runs the update handlers of the target for every item of the bar.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();

    DWORD m_dwStyle = 0;
    int m_cxLeftBorder = 6;
    int m_cyTopBorder = 3;
    int m_cyBottomBorder = 2;

    DECLARE_MESSAGE_MAP()
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    static constexpr int kButtonWidth = 24;
    static constexpr int kButtonHeight = 22;
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kImageWidth = 16;
    static constexpr int kImageHeight = 15;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // The bitmap strip of the button images, from this module's resources; FALSE when missing.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCSTR lpszResourceName);
    UINT GetBitmapId() const { return m_nIDBitmap; }
    // ID_SEPARATOR makes a separator; other ids take the next image of the strip in turn.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    // The button under a point of the client area, or -1 (separators and the borders count as none).
    int HitTest(CPoint point) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCancelMode();
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    struct Button {
        UINT nID = 0;
        UINT nStyle = TBBS_BUTTON;
        int iImage = 0;  // for a separator: its width
    };
    const Button* At(int nIndex) const;
    void InvalidateButton(int nIndex);
    void SetPressed(int nIndex, bool pressed);
    void DrawButton(CDC& dc, CDC& strip, int nIndex) const;
    void DrawImage(CDC& dc, CDC& strip, int nIndex, bool sunk) const;

    std::vector<Button> m_buttons;
    UINT m_nIDBitmap = 0;
    CBitmap m_bitmap;  // the strip, when its resource has pixels
    int m_iButtonCapture = -1;  // the button the mouse went down on, while the mouse is captured
};

#pragma GCC visibility pop
