#include "admin/dialogs/about_dlg.h"

#include <algorithm>
#include <cstring>

#include "admin/controls/admin_resources.h"
#include "admin/crewdesk_ids.h"
#include "admin/dialogs/about_version_texts.h"
#include "admin/dialogs/admin_dialog_resources.h"

namespace {

constexpr UINT kSweepTimer = 1;
constexpr UINT kSweepInterval = 10;
constexpr char kPictureCaption[] = "Corvan 5.0";
constexpr std::uint64_t kPaletteScreenColours = 256;

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD_ABOUT, pParent) {
    AdminDialogResources();
    PALETTEENTRY black;
    black.peFlags = PC_RESERVED;
    std::fill(std::begin(m_peSweep), std::end(m_peSweep), black);
    InitSweepLights(m_lights);
    InitSweepColours();
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABOUT_ICON, m_icon);
    DDX_Control(pDX, IDC_ABOUT_PROGRAM_NAME, m_programName);
    DDX_Control(pDX, IDC_ABOUT_VERSION, m_version);
    DDX_Control(pDX, IDC_ABOUT_COPYRIGHT, m_copyright);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    char moduleFile[260] = "";
    ::GetModuleFileName(AdminResources(), moduleFile, sizeof moduleFile);
    ShowVersionTexts(m_hWnd, moduleFile);
    CenterWindow();
    return TRUE;
}

// The secret: Ctrl and Shift held, the picture not shown yet, a screen of 256 colours.
void CAboutDlg::OnLButtonDblClk(UINT nFlags, CPoint) {
    if (m_bPictureShown || (nFlags & (MK_SHIFT | MK_CONTROL)) != (MK_SHIFT | MK_CONTROL)) return;
    CClientDC dc(this);
    const int bits = dc.GetDeviceCaps(PLANES) * dc.GetDeviceCaps(BITSPIXEL);
    m_nScreenColors = bits < 64 ? std::uint64_t{1} << bits : 0;
    if (m_nScreenColors != kPaletteScreenColours) return;
    HBITMAP picture = ::LoadBitmap(AdminResources(), MAKEINTRESOURCE(IDB_ABOUT_PICTURE));
    if (!picture) return;
    BITMAP size{};
    ::GetObject(picture, sizeof size, &size);
    ::DeleteObject(picture);
    ShowPicture(size.bmWidth, size.bmHeight);
    if (SetTimer(kSweepTimer, kSweepInterval) != 0) m_bTimerRunning = 1;
}

void CAboutDlg::ShowPicture(int width, int height) {
    m_bPictureShown = 1;
    for (CStatic* text : {&m_icon, &m_programName, &m_version, &m_copyright}) {
        text->MoveWindow(0, 0, 0, 0);
        text->ShowWindow(SW_HIDE);
    }
    // The frame keeps its size around a client area of the picture's.
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, width + window.Width() - client.Width(), height + window.Height() - client.Height(),
                 SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    SetWindowText(kPictureCaption);
    Invalidate(TRUE);
}

void CAboutDlg::OnPaint() {
    CPaintDC dc(this);
    if (m_bPictureShown && m_nScreenColors == kPaletteScreenColours && m_bTimerRunning)
        DrawResourceDIB(dc.m_hDC, IDB_ABOUT_PICTURE);
}

void CAboutDlg::DrawResourceDIB(HDC dc, WORD id) {
    const layer::PictureResource* picture = layer::FindBitmap(AdminResources(), MAKEINTRESOURCE(id));
    if (picture == nullptr || picture->data == nullptr || picture->size < sizeof(BITMAPINFOHEADER)) return;
    HPALETTE palette = CreateDIBPalette(picture->data);
    if (m_hPalette) ::DeleteObject(m_hPalette);
    m_hPalette = palette;
    if (m_hPalette) {
        ::SelectPalette(dc, m_hPalette, FALSE);
        ::RealizePalette(dc);
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, picture->data, sizeof header);
    const std::size_t colourSize = header.biSize == sizeof(BITMAPCOREHEADER) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    const std::size_t bitsOffset = header.biSize + DIBNumColors(picture->data) * colourSize;
    if (bitsOffset >= picture->size) return;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(picture->data);
    const int width = static_cast<int>(header.biWidth);
    const int height = static_cast<int>(std::abs(header.biHeight));
    ::SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, static_cast<UINT>(height), picture->data + bitsOffset, info,
                        DIB_RGB_COLORS);
}

// One step of the light; a tick before the picture has its palette changes nothing.
void CAboutDlg::OnTimer(UINT nIDEvent) {
    if (nIDEvent != kSweepTimer || m_nScreenColors != kPaletteScreenColours || !m_hPalette) return;
    AnimateSweep(m_peSweep, m_lights, m_bSkipStep);
    CClientDC dc(this);
    ::SelectPalette(dc.m_hDC, m_hPalette, FALSE);
    ::AnimatePalette(m_hPalette, 0, kAnimatedEntries, m_peSweep);
    ::RealizePalette(dc.m_hDC);
}

void CAboutDlg::OnDestroy() {
    if (m_bTimerRunning) KillTimer(kSweepTimer);
    m_bTimerRunning = 0;
    if (m_hPalette) ::DeleteObject(m_hPalette);
    m_hPalette = HPALETTE();
    CDialog::OnDestroy();
}
