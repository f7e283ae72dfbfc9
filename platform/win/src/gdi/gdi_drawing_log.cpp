// The drawing logs of windows, bitmaps and the screen.
#include <deque>
#include <map>
#include <sstream>

#include "gdi/gdi_drawing_log.h"
#include "gdi/gdi_object_table.h"
#include "win/layer.h"
#include "windows/window_manager.h"

namespace layer::gdi {
namespace {

// Keeps a queue of drawing records for each window, each bitmap and the screen, keyed by the kind
// of target and its handle value. Draw calls reach it through AppendToLog, which adds the
// context's state to the record; the functions in the outer namespace read, clear and switch the
// logs. Nothing is stored until KeepDrawingLogs turns recording on.
enum class TargetKind { Window, Bitmap, Screen };
using Target = std::pair<TargetKind, WORD>;

// A log keeps its newest records; a long-running program must not grow without end.
constexpr std::size_t kMaxRecords = 50000;

std::map<Target, std::deque<DrawingRecord>>& Logs() {
    static std::map<Target, std::deque<DrawingRecord>> logs;
    return logs;
}

// Off until someone asks: a program that nobody inspects draws without keeping records.
bool g_keepLogs = false;

const ResetPart reset{[] { Logs().clear(); }};

// The screen always exists; windows and bitmaps count as alive while their handle still resolves
// to that kind of object.
bool Alive(const Target& t) {
    switch (t.first) {
        case TargetKind::Window: return wm::Find(HWND::FromValue(t.second)) != nullptr;
        case TargetKind::Bitmap: return FindAs<BitmapObject>(HGDIOBJ::FromValue(t.second)) != nullptr;
        case TargetKind::Screen: return true;
    }
    return false;
}

Target TargetOf(const DeviceContext& dc) {
    switch (dc.kind) {
        case DcKind::Screen: return {TargetKind::Screen, 0};
        // A memory context logs to the bitmap selected at the time of the call, so selecting
        // another one switches logs. Client, window and paint contexts of one window share a
        // single log.
        case DcKind::Memory: return {TargetKind::Bitmap, dc.state.bitmap.value()};
        default: return {TargetKind::Window, dc.hwnd.value()};
    }
}

std::vector<DrawingRecord> Read(const Target& t) {
    auto it = Logs().find(t);
    // The log of a destroyed target reads as empty even before the next append removes it.
    if (it == Logs().end() || !Alive(t)) return {};
    return std::vector<DrawingRecord>(it->second.begin(), it->second.end());
}

}  // namespace

void AppendToLog(HDC hdc, const DeviceContext& dc, DrawingRecord record) {
    if (!g_keepLogs) return;
    auto& logs = Logs();
    // Each append first drops the logs of destroyed targets. The erase returns the next iterator,
    // which keeps the loop valid.
    for (auto it = logs.begin(); it != logs.end();) it = Alive(it->first) ? std::next(it) : logs.erase(it);
    const DcState& s = dc.state;
    record.hdc = hdc;
    // The state is copied now, because the context may have other colours and objects by the time
    // the log is read.
    record.textColor = s.textColor;
    record.bkColor = s.bkColor;
    record.bkMode = s.bkMode;
    record.rop2 = s.rop2;
    record.pen = s.pen;
    record.brush = s.brush;
    record.font = s.font;
    std::deque<DrawingRecord>& log = logs[TargetOf(dc)];
    log.push_back(std::move(record));
    // One record is added per call, so removing a single old one is enough to hold the limit.
    if (log.size() > kMaxRecords) log.pop_front();
}

}  // namespace layer::gdi

namespace layer {

using gdi::TargetKind;

std::string DrawingRecord::Describe() const {
    std::ostringstream out;
    out << call << "(";
    for (std::size_t i = 0; i < args.size(); ++i) out << (i ? "," : "") << args[i];
    out << ")";
    if (!text.empty()) out << " \"" << text << "\"";
    if (object) out << " object=" << object;
    // Colours print as the hexadecimal COLORREF, with red in the low byte: RGB(255, 0, 0) shows as
    // ff. The stream stays in hex until told otherwise, hence the return to decimal for the
    // numbers after it.
    out << std::hex << " text=#" << textColor << " bk=#" << bkColor << std::dec << " bkMode=" << bkMode
        << " rop2=" << rop2 << " pen=" << pen.value() << " brush=" << brush.value() << " font=" << font.value();
    return out.str();
}

void KeepDrawingLogs(bool keep) {
    gdi::g_keepLogs = keep;
    // Switching off also discards what was recorded, so logs have to be read before that.
    if (!keep) gdi::Logs().clear();
}

std::vector<DrawingRecord> DrawingLog(HWND window) { return gdi::Read({TargetKind::Window, window.value()}); }
std::vector<DrawingRecord> DrawingLog(HBITMAP bitmap) { return gdi::Read({TargetKind::Bitmap, bitmap.value()}); }
std::vector<DrawingRecord> ScreenDrawingLog() { return gdi::Read({TargetKind::Screen, 0}); }
void ClearDrawingLog(HWND window) { gdi::Logs().erase({TargetKind::Window, window.value()}); }
void ClearDrawingLog(HBITMAP bitmap) { gdi::Logs().erase({TargetKind::Bitmap, bitmap.value()}); }
void ClearScreenDrawingLog() { gdi::Logs().erase({TargetKind::Screen, 0}); }

}  // namespace layer
