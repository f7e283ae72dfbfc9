// CAboutDlg: the About box (template 109): the program's icon, and its name, version and
// copyright line from its version block. A double-click with Ctrl and Shift held on a screen of
// 256 colours shows the hidden picture instead, with a light sweeping along it by palette
// animation on timer 1, and the caption "Corvan 5.0".
#pragma once

#include <cstdint>

#include "admin/dialogs/about_sweep.h"
#include "afx/afxwin.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParent = nullptr);

    BOOL IsPictureShown() const { return m_bPictureShown; }
    BOOL IsTimerRunning() const { return m_bTimerRunning; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnPaint();
    void OnTimer(UINT nIDEvent);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void ShowPicture(int width, int height);
    // The picture at the top left, in its own palette, which replaces the one made before.
    void DrawResourceDIB(HDC dc, WORD id);

    CStatic m_icon;
    CStatic m_programName;
    CStatic m_version;
    CStatic m_copyright;
    std::uint64_t m_nScreenColors = 0;
    SHORT m_bPictureShown = 0;
    SHORT m_bTimerRunning = 0;
    HPALETTE m_hPalette;
    PALETTEENTRY m_peSweep[kAnimatedEntries];
    SHORT m_bSkipStep = 1;
    SweepLight m_lights[kSweepLights];
};
