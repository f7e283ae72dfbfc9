// The drawing log: while logs are kept, every drawing call appends what it was asked to do, with
// the drawing state of its context, to the log of the window (or bitmap, or the screen) it drew
// on, so that tests can assert on what was drawn without reading pixels. A program keeps none, so
// that its memory does not grow with what it draws.
#pragma once

#include <string>
#include <vector>

#include "win/types.h"

namespace layer {

struct DrawingRecord {
    std::string call;        // the drawing function: "FillRect", "TextOut", "BitBlt" ...
    std::vector<int> args;   // its numeric arguments in order (logical coordinates, flags, raster operation)
    std::string text;        // the text of text calls
    WORD object = 0;         // the handle value of its object argument: brush, source bitmap or icon
    HDC hdc;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = 0;
    int rop2 = 0;
    HPEN pen;
    HBRUSH brush;
    HFONT font;

    // One line for failure messages: call(args) "text" and the state.
    std::string Describe() const;
};

// Starts or stops keeping logs (off when the process starts; a reset leaves it as it is). Stopping
// throws away the logs kept so far.
void KeepDrawingLogs(bool keep);
// The log of a window's client, paint and window contexts (oldest first).
std::vector<DrawingRecord> DrawingLog(HWND window);
// The log of memory contexts that drew into a bitmap.
std::vector<DrawingRecord> DrawingLog(HBITMAP bitmap);
// The log of the screen context (GetDC(NULL)).
std::vector<DrawingRecord> ScreenDrawingLog();
void ClearDrawingLog(HWND window);
void ClearDrawingLog(HBITMAP bitmap);
void ClearScreenDrawingLog();

}  // namespace layer
