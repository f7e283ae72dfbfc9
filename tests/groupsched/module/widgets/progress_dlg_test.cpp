// The progress dialog: made at once over its parent, the text line, the bar at 0, 37 and 100
// percent (pictures written for a person to look at), a range of 0, a bar going back, and the
// dialog as publishing's progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/widgets/dialog_publish_progress.h"
#include "groupsched/module/widgets/progress_dlg.h"
#include "pump.h"
#include "test_pictures.h"
#include "widget_test_window.h"
#include "win/gdi_screen.h"

namespace {

using widgettest::CParentWnd;

// Checks the progress dialog by sending it a range and positions and then reading the pixels of
// its bar. BarPixels takes a picture of the bar control and finds where the done part ends, and
// ExpectedDoneEnd works out the same column from the fraction. The range is sent before the
// positions, since a position means something only against it. Text reads the line above the bar
// as the dialog holds it.
std::string Text(HWND dialog, int id) {
    char text[256] = "";
    ::GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// What the bar control shows, read across its first row inside the one-pixel edge (above the
// percentage text).
struct BarPixels {
    layer::Picture picture;
    int width;   // of the drawing inside the edge
    int height;

    // The picture is taken here once. A bar that changes afterwards needs a new BarPixels.
    explicit BarPixels(HWND dialog) {
        HWND bar = ::GetDlgItem(dialog, IDC_PROGRESS_BAR);
        picture = layer::WindowPicture(bar);
        RECT client{};
        ::GetClientRect(bar, &client);
        // The client area less one pixel of edge on each side.
        width = client.right - 2;
        height = client.bottom - 2;
    }
    // x and y inside the edge.
    COLORREF At(int x, int y = 0) const { return picture.At(1 + x, 1 + y); }
    // The done part's end inside the edge (exclusive), from the first row.
    int DoneEnd() const {
        // Skips the clear columns on the left, then runs along the shadow-coloured ones to the
        // first that differs.
        int x = 0;
        while (x < width && At(x) != ::GetSysColor(COLOR_BTNSHADOW)) ++x;
        // No shadow pixel at all means an empty bar; without this case it would be reported as
        // done up to its full width.
        if (x == width) return 0;
        while (x < width && At(x) == ::GetSysColor(COLOR_BTNSHADOW)) ++x;
        return x;
    }
    int Count(COLORREF colour) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += At(x, y) == colour;
        return n;
    }
    // Pixels neither face nor shadow: the percentage text.
    int TextPixels() const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                n += At(x, y) != ::GetSysColor(COLOR_BTNFACE) && At(x, y) != ::GetSysColor(COLOR_BTNSHADOW);
        return n;
    }
};

// The done part of a bar of this width at this fraction ends at 1 + (width - 3) x fraction.
int ExpectedDoneEnd(int width, double fraction) {
    // For a width of 103 and a fraction of 0.5 this is 1 + 50 = 51, so columns 1 to 50 are done.
    // At 1.0 it is 101, which leaves the last two columns clear.
    const int end = 1 + static_cast<int>((width - 3) * fraction);
    // An end of 1 means that no column is done, for which DoneEnd answers 0.
    return end > 1 ? end : 0;
}

class ProgressDialog : public testing::Test {
protected:
    // As a member of the fixture the parent outlives the dialogs, which are local to the tests.
    CParentWnd parent{60, 40, 500, 360};
};

TEST_F(ProgressDialog, ItIsMadeAtOnceCentredOverItsParent) {
    auto dialog = std::make_unique<CProgressDlg>(&parent);
    ASSERT_TRUE(dialog->m_hWnd);
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_TRUE(::GetDlgItem(dialog->m_hWnd, IDC_PROGRESS_TEXT));
    EXPECT_TRUE(::GetDlgItem(dialog->m_hWnd, IDC_PROGRESS_BAR));
    CRect box;
    CRect over;
    dialog->GetWindowRect(&box);
    parent.GetWindowRect(&over);
    // One pixel of play, as halving an odd width or height rounds.
    EXPECT_NEAR(box.CenterPoint().x, over.CenterPoint().x, 1);
    EXPECT_NEAR(box.CenterPoint().y, over.CenterPoint().y, 1);
    // Destroying the window clears the handle, though the dialog object lives on until the end of
    // the test.
    dialog->DestroyWindow();
    EXPECT_FALSE(dialog->m_hWnd);
}

TEST_F(ProgressDialog, TheBarShowsTheDonePartAndItsPercentage) {
    struct Step {
        short position;
        const char* text;
        const char* picture;
        // The position divided by the range of 100 that is sent below.
        double fraction;
    } steps[] = {
        {0, "Removing old appointments from 'Sales'.  This may take a few minutes, please wait.", "progress_0.png",
         0.0},
        {37, "Copying local appointment schedule to 'Sales'...", "progress_37.png", 0.37},
        {100, "Appointments...", "progress_100.png", 1.0},
    };
    auto dialog = std::make_unique<CProgressDlg>(&parent);
    testsupport::PumpMessages();
    dialog->SendMessage(PDM_SETRANGE, 0, 100);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.position);
        // Sets the position and the text in one call.
        CProgressDlg::UpdateProgress(dialog.get(), s.position, s.text);
        testsupport::PumpMessages();
        EXPECT_EQ(Text(dialog->m_hWnd, IDC_PROGRESS_TEXT), s.text);
        const BarPixels bar(dialog->m_hWnd);
        EXPECT_EQ(bar.DoneEnd(), ExpectedDoneEnd(bar.width, s.fraction));
        EXPECT_EQ(bar.At(0), ::GetSysColor(COLOR_BTNFACE)) << "the first column stays clear";
        EXPECT_EQ(bar.At(bar.width - 1), ::GetSysColor(COLOR_BTNFACE));
        EXPECT_GT(bar.TextPixels(), 0) << "the percentage";
        // Over the done part the text shows inverted: light on the shadow colour.
        EXPECT_EQ(bar.Count(RGB(255, 255, 255)) > 0, s.fraction == 1.0);
        const std::string path = testsupport::PicturePath(s.picture);
        EXPECT_TRUE(layer::WriteWindowPicture(dialog->m_hWnd, path)) << path;
    }
}

TEST_F(ProgressDialog, ThePaintRedrawsTheBarAndShowsTheKeptText) {
    auto dialog = std::make_unique<CProgressDlg>(&parent);
    dialog->SendMessage(PDM_SETRANGE, 0, 4);
    dialog->SendMessage(PDM_SETPOSITION, 0, 2);
    // Keeping the text does not show it; the line changes with the paint that Invalidate and the
    // pump bring about.
    dialog->KeepText("Appointments...");
    EXPECT_EQ(Text(dialog->m_hWnd, IDC_PROGRESS_TEXT), "") << "the text waits for the paint or PDM_SHOWTEXT";
    dialog->Invalidate();
    testsupport::PumpMessages();
    EXPECT_EQ(Text(dialog->m_hWnd, IDC_PROGRESS_TEXT), "Appointments...");
    const BarPixels bar(dialog->m_hWnd);
    // Position 2 in a range of 4.
    EXPECT_EQ(bar.DoneEnd(), ExpectedDoneEnd(bar.width, 0.5));
}

TEST_F(ProgressDialog, AnEmptyTextLeavesTheLineAsItWas) {
    auto dialog = std::make_unique<CProgressDlg>(&parent);
    CProgressDlg::UpdateProgress(dialog.get(), 1, "Appointments...");
    // The position still moves on to 2 while the line keeps the earlier text.
    CProgressDlg::UpdateProgress(dialog.get(), 2, "");
    EXPECT_EQ(Text(dialog->m_hWnd, IDC_PROGRESS_TEXT), "Appointments...");
    // A null dialog is allowed; the check is that the call returns.
    CProgressDlg::UpdateProgress(nullptr, 3, "nothing happens");
}

TEST_F(ProgressDialog, ARangeOfZeroIsTakenAsOne) {
    struct Case {
        LONG position;
        // With the range taken as 1, position 1 is already full and 7 is cut to 1. The last 0
        // shows that a full bar empties again.
        double fraction;
    } cases[] = {{0, 0.0}, {1, 1.0}, {7, 1.0}, {0, 0.0}};
    auto dialog = std::make_unique<CProgressDlg>(&parent);
    testsupport::PumpMessages();
    dialog->SendMessage(PDM_SETRANGE, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        dialog->SendMessage(PDM_SETPOSITION, 0, c.position);
        const BarPixels bar(dialog->m_hWnd);
        EXPECT_EQ(bar.DoneEnd(), ExpectedDoneEnd(bar.width, c.fraction));
    }
}

TEST_F(ProgressDialog, APositionBeyondTheRangeIsCutToItAndANegativeOneToZero) {
    struct Case {
        LONG position;
        double fraction;
    } cases[] = {{250, 1.0}, {-5, 0.0}, {short(-1), 0.0}};
    auto dialog = std::make_unique<CProgressDlg>(&parent);
    dialog->SendMessage(PDM_SETRANGE, 0, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        dialog->SendMessage(PDM_SETPOSITION, 0, c.position);
        const BarPixels bar(dialog->m_hWnd);
        EXPECT_EQ(bar.DoneEnd(), ExpectedDoneEnd(bar.width, c.fraction));
    }
}

TEST_F(ProgressDialog, GoingBackClearsTheBarAndDrawsItShorter) {
    auto dialog = std::make_unique<CProgressDlg>(&parent);
    testsupport::PumpMessages();
    dialog->SendMessage(PDM_SETRANGE, 0, 10);
    dialog->SendMessage(PDM_SETPOSITION, 0, 8);
    const BarPixels longer(dialog->m_hWnd);
    ASSERT_EQ(longer.DoneEnd(), ExpectedDoneEnd(longer.width, 0.8));
    dialog->SendMessage(PDM_SETPOSITION, 0, 2);
    const BarPixels shorter(dialog->m_hWnd);
    EXPECT_EQ(shorter.DoneEnd(), ExpectedDoneEnd(shorter.width, 0.2));
    // DoneEnd stops at the first clear column, so shadow left over from the longer bar further
    // right would escape it; this loop looks at the whole rest of the row.
    for (int x = shorter.DoneEnd(); x < shorter.width; ++x)
        ASSERT_NE(shorter.At(x), ::GetSysColor(COLOR_BTNSHADOW)) << x;
}

TEST_F(ProgressDialog, TheBarShowsOnlyItsLastPositionWhateverCameBefore) {
    // Each way ends at 38, by a first step, forwards, backwards, through empty, or by repeating
    // it.
    const std::vector<std::vector<LONG>> ways = {{38}, {37, 38}, {90, 38}, {100, 0, 38}, {38, 38}};
    std::vector<COLORREF> first;
    for (const std::vector<LONG>& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way));
        // A new dialog for each way, so that nothing drawn for one is carried into the next.
        auto dialog = std::make_unique<CProgressDlg>(&parent);
        testsupport::PumpMessages();
        dialog->SendMessage(PDM_SETRANGE, 0, 100);
        for (LONG position : way) dialog->SendMessage(PDM_SETPOSITION, 0, position);
        const BarPixels bar(dialog->m_hWnd);
        // The first way gives the reference. All pixels are compared, so the percentage text has
        // to match as well as the done part.
        if (first.empty()) first = bar.picture.pixels;
        EXPECT_EQ(bar.picture.pixels, first);
    }
}

TEST_F(ProgressDialog, UpdateProgressWidensThePositionWithItsSign) {
    auto dialog = std::make_unique<CProgressDlg>(&parent);
    // The range is wide enough to tell the two readings apart: -30000 taken without its sign would
    // be 65536 - 30000 = 35536 and fill most of the bar, while the negative number is cut to 0.
    dialog->SendMessage(PDM_SETRANGE, 0, 40000);
    CProgressDlg::UpdateProgress(dialog.get(), static_cast<short>(-30000), "Appointments...");
    const BarPixels bar(dialog->m_hWnd);
    EXPECT_EQ(bar.DoneEnd(), 0) << "-30000, not 35536";
}

TEST_F(ProgressDialog, PublishingProgressShowsInTheDialogWhileItLives) {
    // Declared outside the block so that the handle can still be asked about after the progress
    // object has gone.
    HWND shown;
    {
        DialogPublishProgress progress(&parent);
        shown = progress.Dialog().m_hWnd;
        ASSERT_TRUE(::IsWindow(shown));
        progress.SetRange(4);
        progress.SetPosition(1);
        progress.SetText("Copying local appointment schedule to 'Sales'...");
        // No messages are pumped before this, so the text and the bar must be up to date as soon
        // as the calls return.
        EXPECT_EQ(Text(shown, IDC_PROGRESS_TEXT), "Copying local appointment schedule to 'Sales'...");
        const BarPixels bar(shown);
        EXPECT_EQ(bar.DoneEnd(), ExpectedDoneEnd(bar.width, 0.25));
        progress.SetPosition(3);
        // A second picture is needed, as bar still holds the one for position 1.
        EXPECT_EQ(BarPixels(shown).DoneEnd(), ExpectedDoneEnd(bar.width, 0.75));
    }
    EXPECT_FALSE(::IsWindow(shown)) << "the dialog goes with the progress";
}

}  // namespace
