// Map modes, origins and extents.
#include "gdi/gdi_mapping.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace layer::gdi {
namespace {

// Converts points, lengths and sizes between logical and device coordinates, and implements the
// calls that change or read the map mode, origins and extents in a DcState. Conversions take their
// factors from ScaleOf, so both directions agree. Setters and getters go through Change and hand
// back a pair of coordinates packed into one DWORD, which the Ex calls unpack again. SetMapMode
// decides which extents apply, and SetExtent keeps zeros out of them because they serve as
// divisors.
struct Scale {
    double x = 1;
    double y = 1;
};

// Gives device units per logical unit, and a negative factor flips that axis. MM_LOENGLISH gives
// 96/100 = 0.96 for x and -0.96 for y. The window extents are divisors here and must not be 0.
Scale ScaleOf(const DcState& s) {
    if (s.mapMode == MM_TEXT) return {};
    Scale k{static_cast<double>(s.viewportExt.cx) / s.windowExt.cx, static_cast<double>(s.viewportExt.cy) / s.windowExt.cy};
    if (s.mapMode == MM_ISOTROPIC) {
        // Both axes take the smaller magnitude but keep their own sign: factors 2 and -0.5 become
        // 0.5 and -0.5.
        double m = std::min(std::fabs(k.x), std::fabs(k.y));
        k = Scale{std::copysign(m, k.x), std::copysign(m, k.y)};
    }
    return k;
}

// The fixed extents of the metric modes: logical units per inch, y growing upwards.
bool MetricExtents(int mode, SIZE& window, SIZE& viewport) {
    int unitsPerInch = 0;
    switch (mode) {
        case MM_LOMETRIC: unitsPerInch = 254; break;
        case MM_HIMETRIC: unitsPerInch = 2540; break;
        case MM_LOENGLISH: unitsPerInch = 100; break;
        case MM_HIENGLISH: unitsPerInch = 1000; break;
        case MM_TWIPS: unitsPerInch = 1440; break;
        // The outputs stay untouched here, so SetMapMode keeps the previous mode's extents when it
        // enters MM_ISOTROPIC or MM_ANISOTROPIC.
        default: return false;
    }
    window = SIZE{unitsPerInch, unitsPerInch};
    viewport = SIZE{96, -96};
    return true;
}

// Keeps only the low 16 bits of each value, x in the low word: 70000 is reported as 4464.
DWORD Pack(int x, int y) { return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)); }

// An unknown handle gives 0, the same as a packed (0, 0), so the Ex calls look the handle up
// themselves first.
template <class F>
DWORD Change(HDC hdc, F change) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? change(dc->state) : 0;
}

DWORD SetPoint(HDC hdc, POINT DcState::*field, int x, int y) {
    return Change(hdc, [&](DcState& s) {
        POINT old = s.*field;
        // The origin is stored in full; only the returned old value is cut to 16 bits.
        s.*field = POINT{x, y};
        return Pack(old.x, old.y);
    });
}

// Extents change only in the scalable modes; 0 is refused.
DWORD SetExtent(HDC hdc, SIZE DcState::*field, int x, int y) {
    return Change(hdc, [&](DcState& s) -> DWORD {
        SIZE old = s.*field;
        if (x == 0 || y == 0) return 0;
        // In the other modes the call still returns the current extents but changes nothing.
        if (s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC) s.*field = SIZE{x, y};
        return Pack(old.cx, old.cy);
    });
}

DWORD GetPoint(HDC hdc, POINT DcState::*field) {
    return Change(hdc, [&](DcState& s) { return Pack((s.*field).x, (s.*field).y); });
}

DWORD GetExtent(HDC hdc, SIZE DcState::*field) {
    return Change(hdc, [&](DcState& s) { return Pack((s.*field).cx, (s.*field).cy); });
}

// The SHORT casts restore the sign: -5 is packed as 0xFFFB and comes back as -5.
POINT Unpack(DWORD v) { return POINT{static_cast<SHORT>(LOWORD(v)), static_cast<SHORT>(HIWORD(v))}; }

}  // namespace

// Scaling applies to the distance from the window origin, and the viewport origin is added
// unscaled. In MM_LOENGLISH with window origin (10, 0) and viewport origin (0, 100), the point
// (110, 50) becomes (96, 52).
POINT LogicalToDevice(const DcState& s, POINT p) {
    Scale k = ScaleOf(s);
    return POINT{static_cast<int>(std::lround((p.x - s.windowOrg.x) * k.x)) + s.viewportOrg.x,
                 static_cast<int>(std::lround((p.y - s.windowOrg.y) * k.y)) + s.viewportOrg.y};
}

// Undoes LogicalToDevice in reverse order. Rounding can lose detail on a round trip: 10 units of
// MM_HIMETRIC map to pixel 0, which maps back to 0.
POINT DeviceToLogical(const DcState& s, POINT p) {
    Scale k = ScaleOf(s);
    return POINT{static_cast<int>(std::lround((p.x - s.viewportOrg.x) / k.x)) + s.windowOrg.x,
                 static_cast<int>(std::lround((p.y - s.viewportOrg.y) / k.y)) + s.windowOrg.y};
}

int LengthToDevice(const DcState& s, int logical) {
    if (logical == 0) return 0;
    // The sign is dropped, so a flipped y axis or a negative length still gives a positive result.
    // In MM_HIMETRIC a length of 10 is 0.38 pixels and is raised to 1.
    int device = static_cast<int>(std::lround(std::fabs(logical * ScaleOf(s).y)));
    return std::max(device, 1);
}

SIZE SizeToLogical(const DcState& s, SIZE device) {
    Scale k = ScaleOf(s);
    // Absolute factors keep sizes positive where y grows upwards: 48 pixels are 50 units of
    // MM_LOENGLISH.
    return SIZE{static_cast<int>(std::lround(device.cx / std::fabs(k.x))),
                static_cast<int>(std::lround(device.cy / std::fabs(k.y)))};
}

}  // namespace layer::gdi

using namespace layer::gdi;

int SetMapMode(HDC hdc, int mode) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    int old = dc->state.mapMode;
    dc->state.mapMode = mode;
    if (mode == MM_TEXT) {
        // ScaleOf ignores the extents in MM_TEXT, but the getters report them and a later scalable
        // mode starts from them.
        dc->state.windowExt = dc->state.viewportExt = SIZE{1, 1};
    } else {
        MetricExtents(mode, dc->state.windowExt, dc->state.viewportExt);
    }
    return old;
}

int GetMapMode(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->state.mapMode : 0;
}

DWORD SetWindowOrg(HDC dc, int x, int y) { return SetPoint(dc, &DcState::windowOrg, x, y); }
DWORD SetViewportOrg(HDC dc, int x, int y) { return SetPoint(dc, &DcState::viewportOrg, x, y); }
DWORD SetWindowExt(HDC dc, int x, int y) { return SetExtent(dc, &DcState::windowExt, x, y); }
DWORD SetViewportExt(HDC dc, int x, int y) { return SetExtent(dc, &DcState::viewportExt, x, y); }
DWORD GetWindowOrg(HDC dc) { return GetPoint(dc, &DcState::windowOrg); }
DWORD GetViewportOrg(HDC dc) { return GetPoint(dc, &DcState::viewportOrg); }
DWORD GetWindowExt(HDC dc) { return GetExtent(dc, &DcState::windowExt); }
DWORD GetViewportExt(HDC dc) { return GetExtent(dc, &DcState::viewportExt); }

BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT old) {
    if (!FindDc(dc)) return FALSE;
    POINT was = Unpack(SetWindowOrg(dc, x, y));
    if (old) *old = was;
    return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old) {
    if (!FindDc(dc)) return FALSE;
    POINT was = Unpack(SetViewportOrg(dc, x, y));
    if (old) *old = was;
    return TRUE;
}

BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* old) {
    if (!FindDc(dc)) return FALSE;
    POINT was = Unpack(SetWindowExt(dc, x, y));
    if (old) *old = SIZE{was.x, was.y};
    return TRUE;
}

BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* old) {
    if (!FindDc(dc)) return FALSE;
    POINT was = Unpack(SetViewportExt(dc, x, y));
    if (old) *old = SIZE{was.x, was.y};
    return TRUE;
}

BOOL LPtoDP(HDC hdc, LPPOINT points, int count) {
    DeviceContext* dc = FindDc(hdc);
    // A null array is accepted when there is nothing to convert; otherwise the points are
    // overwritten in place.
    if (dc == nullptr || (points == nullptr && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = LogicalToDevice(dc->state, points[i]);
    return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr || (points == nullptr && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = DeviceToLogical(dc->state, points[i]);
    return TRUE;
}
