#include "attendee_dialog.h"

#include "demo_pictures.h"

namespace {

const layer::DialogTemplate kDialogs[] = {
    {IDD_ATTENDEES, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "Choose Attendees", 30, 40, 170,
     96, "MS Sans Serif", 8,
     {
         {0, "static", "&Attendees:", SS_LEFT, 6, 6, 60, 8},
         {IDC_PEOPLE, "listbox", "",
          LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6,
          16, 110, 74},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 122, 16, 42, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 122, 34, 42, 14},
     }},
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

// Draws a bitmap leaving out its pixels of one colour: a mask of those pixels, then the image
// XORed in, the mask ANDed and the image XORed again.
void DrawTransparent(CDC* dc, CBitmap& bitmap, int x, int y, COLORREF transparent) {
    BITMAP info{};
    bitmap.GetObject(sizeof info, &info);
    CDC image;
    image.CreateCompatibleDC(dc);
    CBitmap* oldImage = image.SelectObject(&bitmap);
    CDC mask;
    mask.CreateCompatibleDC(dc);
    CBitmap maskBitmap;
    maskBitmap.CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
    CBitmap* oldMask = mask.SelectObject(&maskBitmap);
    image.SetBkColor(transparent);
    mask.BitBlt(0, 0, info.bmWidth, info.bmHeight, &image, 0, 0, SRCCOPY);
    COLORREF oldText = dc->SetTextColor(RGB(0, 0, 0));
    COLORREF oldBack = dc->SetBkColor(RGB(255, 255, 255));
    dc->BitBlt(x, y, info.bmWidth, info.bmHeight, &image, 0, 0, SRCINVERT);
    dc->BitBlt(x, y, info.bmWidth, info.bmHeight, &mask, 0, 0, SRCAND);
    dc->BitBlt(x, y, info.bmWidth, info.bmHeight, &image, 0, 0, SRCINVERT);
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBack);
    mask.SelectObject(oldMask);
    image.SelectObject(oldImage);
}

}  // namespace

void CAttendeeList::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        CBrush fill(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        dc->FillRect(&rect, &fill);
        if (static_cast<int>(item->itemID) >= 0) {
            CBitmap person;
            person.LoadBitmap(IDB_PERSON);
            DrawTransparent(dc, person, rect.left + 2, rect.top + (rect.Height() - 12) / 2, RGB(0, 0, 255));
            CString name;
            GetText(static_cast<int>(item->itemID), name);
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            dc->TextOut(rect.left + 18, rect.top + 1, name, name.GetLength());
        }
    }
    // The focus rectangle is drawn by XOR: a focus change draws it again to take it away.
    if ((item->itemAction & ODA_FOCUS) || ((item->itemAction & ODA_DRAWENTIRE) && (item->itemState & ODS_FOCUS)))
        dc->DrawFocusRect(&rect);
}

void CAttendeeDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PEOPLE, m_people);
}

BOOL CAttendeeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const char* name : {"Ann Baker", "Bob Carter", "Cedric Dunn", "Marguerite Hale", "Projector (Equipment)",
                             "Room 4 (Venue)"})
        m_people.AddString(name);
    return TRUE;
}

void CAttendeeDialog::OnOK() {
    m_chosen.clear();
    for (int i = 0; i < m_people.GetCount(); ++i) {
        if (m_people.GetSel(i) <= 0) continue;
        CString name;
        m_people.GetText(i, name);
        m_chosen.emplace_back(static_cast<const char*>(name));
    }
    CDialog::OnOK();
}
