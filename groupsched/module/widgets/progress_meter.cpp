// The bar is drawn in a memory bitmap that starts as a copy of what the control shows, so that
// an advancing bar is drawn over the last one and only a bar going back needs clearing; the
// bitmap is then copied back in one piece, which keeps the bar from flickering.
#include "groupsched/module/widgets/progress_meter.h"

#include <algorithm>
#include <cstdio>

double ProgressFraction(LONG range, LONG position) {
    const LONG whole = std::max<LONG>(range, 1);
    return static_cast<double>(std::clamp<LONG>(position, 0, whole)) / static_cast<double>(whole);
}

double DrawProgressMeter(CWnd& bar, double fraction, double lastFraction) {
    CRect client;
    bar.GetClientRect(&client);
    const int width = client.Width() - 2;
    const int height = client.Height() - 2;
    if (width <= 0 || height <= 0) return fraction;
    CClientDC barDC(&bar);
    CDC memory;
    memory.CreateCompatibleDC(&barDC);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&barDC, width, height);
    CBitmap* oldPicture = memory.SelectObject(&picture);
    memory.BitBlt(0, 0, width, height, &barDC, 1, 1, SRCCOPY);

    CBrush face(::GetSysColor(COLOR_BTNFACE));
    CBrush shadow(::GetSysColor(COLOR_BTNSHADOW));
    if (fraction < lastFraction || fraction == 0.0) {
        const CRect whole(0, 0, width, height);
        memory.FillRect(&whole, &face);
    }
    const CRect rest(static_cast<int>((width - 2) * fraction), 0, width, height);
    memory.FillRect(&rest, &face);
    const CRect done(1, 0, 1 + static_cast<int>((width - 3) * fraction), height);
    memory.FillRect(&done, &shadow);

    char percent[16];
    std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(fraction * 100));
    CFont* font = bar.GetFont();
    CFont* oldFont = font != nullptr ? memory.SelectObject(font) : nullptr;
    const int oldMode = memory.SetBkMode(TRANSPARENT);
    CRect textBox(0, 0, width, height);
    memory.InvertRect(&done);
    memory.DrawText(percent, -1, &textBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    memory.InvertRect(&done);
    memory.SetBkMode(oldMode);
    if (oldFont != nullptr) memory.SelectObject(oldFont);

    barDC.BitBlt(1, 1, width, height, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldPicture);
    return fraction;
}
