// What the layer keeps for inspection: drawing logs only while asked for, the recording only while
// no sink takes the events, and the live count of drawing objects.
#include <memory>

#include "gdi_test_support.h"
#include "win/recorder.h"

namespace {

const RECT kCell{0, 0, 4, 4};

class KeptRecords : public GdiTest {};

TEST_F(KeptRecords, DrawingLogsAreKeptOnlyWhileAskedFor) {
    HWND w = MakeWindow(RECT{0, 0, 20, 20});
    HDC dc = GetDC(w);
    layer::ClearDrawingLog(w);
    FillRect(dc, &kCell, GetSysColorBrush(COLOR_WINDOW));
    EXPECT_EQ(layer::DrawingLog(w).size(), 1u) << "the tests' main asks for them";

    layer::KeepDrawingLogs(false);
    EXPECT_TRUE(layer::DrawingLog(w).empty()) << "stopping throws the kept logs away";
    FillRect(dc, &kCell, GetSysColorBrush(COLOR_WINDOW));
    EXPECT_TRUE(layer::DrawingLog(w).empty());

    layer::KeepDrawingLogs(true);
    FillRect(dc, &kCell, GetSysColorBrush(COLOR_WINDOW));
    EXPECT_EQ(layer::DrawingLog(w).size(), 1u);
    ReleaseDC(w, dc);
}

TEST_F(KeptRecords, ASinkTakesTheEventsInPlaceOfTheRecording) {
    MessageBeep(0);
    ASSERT_EQ(layer::RecordedOf("beep").size(), 1u);

    auto sunk = std::make_shared<std::vector<std::string>>();
    layer::SetRecordingSink([sunk](const layer::RecordedEvent& e) { sunk->push_back(e.kind); });
    MessageBeep(0);
    EXPECT_EQ(*sunk, std::vector<std::string>{"beep"});
    EXPECT_EQ(layer::Recording().size(), 1u) << "nothing more is kept";

    layer::SetRecordingSink({});
    MessageBeep(0);
    EXPECT_EQ(layer::RecordedOf("beep").size(), 2u);
}

TEST_F(KeptRecords, LiveDrawingObjectsCountMadeAndDeletedOnes) {
    const std::size_t before = layer::LiveGdiObjects();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    EXPECT_EQ(layer::LiveGdiObjects(), before + 2);
    DeleteObject(brush);
    DeleteObject(pen);
    EXPECT_EQ(layer::LiveGdiObjects(), before);
}

}  // namespace
