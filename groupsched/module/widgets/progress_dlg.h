// CProgressDlg: a modeless dialog with a line of text and a percentage bar, shown while a long
// piece of work runs. It makes itself when constructed; its owner destroys and deletes it when
// the work is done. PDM_SETRANGE and PDM_SETPOSITION set the bar, PDM_SHOWTEXT shows the text
// kept last.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CProgressDlg : public CDialog {
public:
    explicit CProgressDlg(CWnd* pParent);

    // Keeps the text that PDM_SHOWTEXT and the next paint show.
    void KeepText(LPCSTR text) { m_text = text; }

    // Does nothing for a null dialog; else sets the position (widened with its sign), keeps the
    // text and shows it.
    static void UpdateProgress(CProgressDlg* dialog, short position, LPCSTR text);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    LRESULT OnSetRange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPosition(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void ShowText();
    // Draws the bar for the range and position (see progress_meter.h).
    void DrawBar();

    CStatic m_textStatic;
    CStatic m_barStatic;
    LONG m_range = 0;
    LONG m_position = 0;
    double m_lastFraction = 0.0;
    CString m_text;
};

#pragma GCC visibility pop
