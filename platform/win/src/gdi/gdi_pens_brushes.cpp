// Creating pens, brushes and fonts.
#include <algorithm>
#include <cstring>

#include "gdi/gdi_object_table.h"

using namespace layer::gdi;

// Checks the records describing pens, brushes and fonts and adds them to the object table. The
// calls taking separate parameters fill in a record and pass it to their Indirect counterpart, so
// the checks sit in one place. A refused record or a full table gives a null handle.
HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (pen == nullptr || pen->lopnStyle > PS_INSIDEFRAME) return NULL;
    return Add<HPEN>(PenObject{*pen});
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    LOGPEN pen;
    // A negative style turns into a very large unsigned value, which CreatePenIndirect refuses.
    pen.lopnStyle = static_cast<UINT>(style);
    // Negative widths become 0, which ResolvePen draws one pixel wide.
    pen.lopnWidth = POINT{std::max(width, 0), 0};
    pen.lopnColor = colour;
    return CreatePenIndirect(&pen);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (brush == nullptr || brush->lbStyle > BS_HATCHED) return NULL;
    // The hatch is checked for hatched brushes only, since BrushPaint::At ignores it for the
    // others.
    if (brush->lbStyle == BS_HATCHED && (brush->lbHatch < HS_HORIZONTAL || brush->lbHatch > HS_DIAGCROSS)) return NULL;
    return Add<HBRUSH>(BrushObject{*brush});
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    LOGBRUSH brush{BS_SOLID, colour, 0};
    return CreateBrushIndirect(&brush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF colour) {
    LOGBRUSH brush{BS_HATCHED, colour, hatch};
    return CreateBrushIndirect(&brush);
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (font == nullptr) return NULL;
    FontObject object{*font};
    // The caller's name may fill the whole array without a terminator, so the copy is ended here.
    object.log.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Add<HFONT>(object);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfWidth = width;
    f.lfEscapement = escapement;
    f.lfOrientation = orientation;
    f.lfWeight = weight;
    f.lfItalic = italic;
    f.lfUnderline = underline;
    f.lfStrikeOut = strikeOut;
    f.lfCharSet = charSet;
    f.lfOutPrecision = outPrecision;
    f.lfClipPrecision = clipPrecision;
    f.lfQuality = quality;
    f.lfPitchAndFamily = pitchAndFamily;
    // Longer names are cut to LF_FACESIZE - 1 characters, leaving the last byte for the terminator
    // that CreateFontIndirect writes.
    if (face != nullptr) std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&f);
}
