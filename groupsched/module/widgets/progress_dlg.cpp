// The progress dialog: the range and position messages redraw the bar at once, since the work
// that sends them runs without a message loop; a paint shows the kept text and draws the bar
// again.
#include "groupsched/module/widgets/progress_dlg.h"

#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/widgets/progress_meter.h"
#include "groupsched/module/widgets/widget_resources.h"

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(PDM_SETRANGE, OnSetRange)
    ON_MESSAGE(PDM_SETPOSITION, OnSetPosition)
    ON_MESSAGE(PDM_SHOWTEXT, OnShowText)
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(CWnd* pParent) {
    WidgetResources();
    Create(IDD_PROGRESS, pParent);
}

void CProgressDlg::UpdateProgress(CProgressDlg* dialog, short position, LPCSTR text) {
    if (dialog == nullptr) return;
    dialog->SendMessage(PDM_SETPOSITION, 0, static_cast<LPARAM>(static_cast<LONG>(position)));
    dialog->KeepText(text);
    dialog->SendMessage(PDM_SHOWTEXT);
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_TEXT, m_textStatic);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_barStatic);
}

BOOL CProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

int CProgressDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CDialog::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CProgressDlg::ShowText() {
    if (!m_text.IsEmpty()) m_textStatic.SetWindowText(m_text);
}

void CProgressDlg::DrawBar() {
    if (!m_barStatic.m_hWnd) return;
    m_lastFraction = DrawProgressMeter(m_barStatic, ProgressFraction(m_range, m_position), m_lastFraction);
}

void CProgressDlg::OnPaint() {
    CPaintDC dc(this);
    ShowText();
    // The bar control paints its frame first, so that the bar drawn now stays on it.
    m_barStatic.UpdateWindow();
    DrawBar();
}

LRESULT CProgressDlg::OnSetRange(WPARAM, LPARAM lParam) {
    m_range = static_cast<LONG>(lParam);
    DrawBar();
    return 0;
}

LRESULT CProgressDlg::OnSetPosition(WPARAM, LPARAM lParam) {
    m_position = static_cast<LONG>(lParam);
    DrawBar();
    return 0;
}

LRESULT CProgressDlg::OnShowText(WPARAM, LPARAM) {
    ShowText();
    return 0;
}
