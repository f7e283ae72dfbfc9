// Device contexts (internal): their kinds, drawing state and table.
#pragma once

#include <vector>

#include "screen/surface.h"
#include "win/gdi_dc.h"

namespace layer::gdi {

enum class DcKind { Client, Paint, Window, Screen, Memory };

struct DcState {
    HPEN pen;
    HBRUSH brush;
    HFONT font;
    HBITMAP bitmap;  // memory contexts
    HPALETTE palette;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    POINT position;  // logical
    int mapMode = MM_TEXT;
    POINT windowOrg;
    POINT viewportOrg;
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    bool clipped = false;  // clip holds a rectangle the context was narrowed to
    RECT clip;             // device coordinates
};

struct DeviceContext {
    DcKind kind = DcKind::Client;
    HWND hwnd;          // window kinds
    RECT paintArea;     // paint contexts: the update rectangle, client coordinates
    DcState state;
    std::vector<DcState> saved;
};

DeviceContext* FindDc(HDC dc);
HDC AddDc(DeviceContext dc);   // selects the default objects
bool RemoveDc(HDC dc);         // releases what is selected

// Where device (0, 0) lies on the target's surface, and the device rectangle the context may
// touch (before its own clipping), from the window's current geometry.
POINT DeviceOrigin(const DeviceContext& dc);
RECT DeviceArea(const DeviceContext& dc);
// DeviceArea narrowed by the context's clip rectangle.
RECT ClipArea(const DeviceContext& dc);

// Moves a selection count from one object to another.
void Reselect(HGDIOBJ from, HGDIOBJ to);

}  // namespace layer::gdi
