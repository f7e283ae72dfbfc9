// The About box: the program's name, version and copyright line from its version block (either
// language of it), and the hidden picture that a Ctrl+Shift double-click shows on a screen of 256
// colours, swept by a light through palette animation alone.
#include <cstring>

#include "admin/controls/about_picture.h"
#include "admin/dialogs/about_dlg.h"
#include "admin/dialogs/about_sweep.h"
#include "admin/dialogs/about_version_texts.h"
#include "dialog_fixture.h"
#include "frame_fixture.h"
#include "test_pictures.h"
#include "win/gdi_log.h"
#include "win/gdi_screen.h"
#include "win/version.h"

namespace {

using namespace testsupport;

using AboutCommand = AdminFrameTest;

// The dialog is opened by the menu command itself, so this also covers the route from the command
// to the box. The script is set up before Choose because the box is driven while it is open: the
// steps run inside it, and Click(IDOK) ends it so that Choose can return.
TEST_F(AboutCommand, ShowsTheProgramsVersionTexts) {
    script::ExpectDialog(IDD_ABOUT)
        .Inspect("the texts of the version block",
                 [](HWND dialog) {
                     EXPECT_EQ(Caption(dialog), "About Workgroup Administration");
                     EXPECT_EQ(ItemText(dialog, IDC_ABOUT_PROGRAM_NAME), "Workgroup Administration");
                     EXPECT_EQ(ItemText(dialog, IDC_ABOUT_VERSION), "5.0.1");
                     EXPECT_EQ(ItemText(dialog, IDC_ABOUT_COPYRIGHT), "Copyright (C) The Corvan project");
                     EXPECT_TRUE(layer::WriteWindowPicture(dialog, PicturePath("crewdesk_about.png")));
                 })
        .Click(IDOK);
    Choose(ID_ADMIN_ABOUT);
    EXPECT_SCRIPT_DONE();
}

// Each case builds a version block in memory and reads the three texts back, so the choice between
// the two language blocks is tested without a program file.
TEST(AboutVersionTexts, TheWindowsCodePageFirstThenTheOtherBlockWhenItLacksTheCompany) {
    // The two complete tables differ in every text except the company, so a result shows which
    // table it came from.
    const std::vector<layer::VersionString> full = {
        {"CompanyName", "Maker"}, {"ProductName", "Latin"}, {"FileVersion", "1.1"}, {"LegalCopyright", "(C) 1"}};
    // This table still has a name and a version of its own. The second case expects neither of
    // them: a table without CompanyName is passed over whole, and its texts are not mixed with
    // those of the other.
    const std::vector<layer::VersionString> noCompany = {{"ProductName", "Latin"}, {"FileVersion", "1.1"}};
    const std::vector<layer::VersionString> other = {
        {"CompanyName", "Maker"}, {"ProductName", "Plain"}, {"FileVersion", "2.2"}, {"LegalCopyright", "(C) 2"}};
    struct Case {
        const char* what;
        std::vector<layer::VersionStringTable> tables;
        AboutVersionTexts texts;
    };
    // A key is the language followed by the code page, in hex: 040904E4 is language 0409 with code
    // page 1252 (04E4), 04090000 the same language with code page 0. In the last case the table is
    // complete, but its language is 0407, so it is not taken and the texts stay empty.
    const Case cases[] = {
        {"both, the first complete", {{"040904E4", full}, {"04090000", other}}, {"Latin", "1.1", "(C) 1"}},
        {"the first without a company", {{"040904E4", noCompany}, {"04090000", other}}, {"Plain", "2.2", "(C) 2"}},
        {"only the second", {{"04090000", other}}, {"Plain", "2.2", "(C) 2"}},
        {"neither", {{"04070000", full}}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<BYTE> block = layer::VersionBlock(c.tables);
        const AboutVersionTexts texts = ReadAboutVersionTexts(block.data());
        EXPECT_EQ(texts.productName, c.texts.productName);
        EXPECT_EQ(texts.fileVersion, c.texts.fileVersion);
        EXPECT_EQ(texts.copyright, c.texts.copyright);
    }
}

TEST(AboutPicture, ColourCountsOfEveryHeader) {
    struct Case {
        DWORD size;
        WORD bits;
        DWORD used;
        UINT colours;
    };
    // Without a usable count of colours the bit depth decides: 1, 4 and 8 bits give 2, 16 and 256,
    // while 24 and 32 bits have no table and give 0. A count in the header lowers the number (16
    // at 8 bits) but cannot raise it past the depth's own (1000 gives 256). The 32-byte header
    // ends just before the field for that count, so the 3 written there is ignored and 4 bits give
    // 16.
    const Case cases[] = {
        {12, 1, 0, 2},      {12, 4, 0, 16},    {12, 8, 0, 256},   {12, 24, 0, 0},      {40, 8, 0, 256},
        {40, 8, 16, 16},    {40, 8, 1000, 256}, {40, 24, 0, 0},   {40, 32, 0, 0},      {32, 4, 3, 16},
    };
    for (const Case& c : cases) {
        BYTE header[40] = {};
        std::memcpy(header, &c.size, sizeof c.size);
        // The 12-byte BITMAPCOREHEADER keeps its bit count at offset 10 and has no count of used
        // colours. The longer headers keep the bit count at 14 and the used colours at 32. The
        // buffer has 40 bytes, so both writes stay inside it for every case.
        if (c.size == 12) {
            std::memcpy(header + 10, &c.bits, sizeof c.bits);
        } else {
            std::memcpy(header + 14, &c.bits, sizeof c.bits);
            std::memcpy(header + 32, &c.used, sizeof c.used);
        }
        EXPECT_EQ(DIBNumColors(header), c.colours) << c.size << " " << c.bits << " " << c.used;
    }
}

TEST(AboutPicture, ThePathsColoursAreThePicturesFirstPaletteEntries) {
    const std::vector<BYTE> dib = DrawAboutPicture();
    // CreateDIBPalette records in the table behind SweepColours() where it meets each colour of
    // the path, so the table has to be reset first. It is read below after the palette itself is
    // deleted.
    InitSweepColours();
    HPALETTE palette = CreateDIBPalette(dib.data());
    ASSERT_TRUE(palette);
    DeleteObject(palette);
    for (int row = 0; row < kSweepRows; ++row) {
        EXPECT_EQ(SweepColours()[row].found[0], 1) << row;
        EXPECT_EQ(SweepColours()[row].index, row);
    }
}

// The colour of a point of the dialog's client area, as the screen shows it.
COLORREF ClientPixelOf(HWND dialog, int x, int y) {
    // The picture covers the whole window, frame and caption included, so a client point is
    // shifted by the distance from the window's corner to the client area's. With the window at
    // left 100 and the client area at 103, client x 5 is column 8 of the picture.
    RECT window;
    GetWindowRect(dialog, &window);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    return layer::WindowPicture(dialog).At(origin.x - window.left + x, origin.y - window.top + y);
}

TEST(AboutPicture, TheFirstStepLightsNothingAndEachNextOneMovesTheGlow) {
    std::vector<BYTE> dib = DrawAboutPicture();
    // A colour of the path also at entry 230, past the animated ones: it is never the one lit.
    RGBQUAD* colours = reinterpret_cast<RGBQUAD*>(dib.data() + sizeof(BITMAPINFOHEADER));
    // Entry 3 then gets a colour of its own, so the path's fourth colour exists at entry 230
    // alone. The search does not count that as found, and row 3 keeps index 0.
    colours[230] = colours[3];
    colours[3] = RGBQUAD{1, 2, 3, 0};
    InitSweepColours();
    HPALETTE palette = CreateDIBPalette(dib.data());
    DeleteObject(palette);
    EXPECT_EQ(SweepColours()[3].found[0], 0);
    EXPECT_EQ(SweepColours()[3].index, 0);

    PALETTEENTRY entries[kAnimatedEntries];
    SweepLight lights[kSweepLights];
    InitSweepLights(lights);
    // While skip is set, a step only prepares the entries and clears it; the light starts with the
    // following step.
    SHORT skip = 1;
    // The brightness of entries 0..6 after each step.
    auto Lit = [&] {
        std::vector<int> lit;
        // Red stands for the brightness of the whole entry. Seven entries are enough, because the
        // front gets no further than row 6 in this test.
        for (int i = 0; i < 7; ++i) lit.push_back(entries[i].peRed);
        return lit;
    };
    AnimateSweep(entries, lights, skip);
    EXPECT_EQ(skip, 0);
    EXPECT_EQ(Lit(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
    // Windows lets AnimatePalette change only entries marked PC_RESERVED, so the flag must be
    // there even on entries that are still dark.
    for (const PALETTEENTRY& e : entries) EXPECT_EQ(e.peFlags, PC_RESERVED);
    // The newest row in 32, the ones behind it brighter.
    AnimateSweep(entries, lights, skip);
    EXPECT_EQ(Lit(), (std::vector<int>{64, 32, 0, 0, 0, 0, 0}));
    AnimateSweep(entries, lights, skip);
    EXPECT_EQ(Lit(), (std::vector<int>{96, 64, 32, 0, 0, 0, 0}));
    // That makes six lighting steps, which put the front at row 6. Counted back from there the
    // levels are 32, 64, 96, 144, 208, 255 and 208, so the peak is at row 1.
    for (int i = 0; i < 4; ++i) AnimateSweep(entries, lights, skip);
    // Row 3's colour was not found: its light (144) goes to entry 0, where the later light of
    // row 0 (208) wins.
    EXPECT_EQ(Lit(), (std::vector<int>{208, 255, 208, 0, 96, 64, 32}));
}

// The fixture for tests that change the screen's depth. The dialog is a member so that the
// script's lambdas can ask it for its state while DoModal runs.
class HiddenPicture : public AdminDialogTest {
protected:
    // Depth and logging belong to the layer and not to the dialog, so they would carry over into
    // later tests. Resetting them here also covers a test that an ASSERT ends early.
    void TearDown() override {
        layer::SetScreenDepth(32);
        layer::KeepDrawingLogs(false);
        AdminDialogTest::TearDown();
    }

    // The secret double-click at the top left corner, clear of the controls.
    static script::Action Secret(unsigned modifiers = script::kShift | script::kControl) {
        return script::DoubleClickAt(0, {3, 3}, modifiers);
    }

    CAboutDlg dialog{&main_};
};

constexpr COLORREF kBlack = RGB(0, 0, 0);

// The screen's colours along the first rows of the path.
std::vector<COLORREF> PathColours(HWND dialog) {
    std::vector<COLORREF> colours;
    // One sample for each row, at x = row + 1 on the path's centre line. A glow that moves by one
    // row therefore moves by one place in this vector.
    for (int row = 0; row < 14; ++row) colours.push_back(ClientPixelOf(dialog, row + 1, PathCentre(row)));
    return colours;
}

TEST_F(HiddenPicture, OnThePaletteScreenTheLightSweepsByThePaletteAlone) {
    ASSERT_TRUE(layer::SetScreenDepth(8));
    layer::KeepDrawingLogs(true);
    // These are filled by one Inspect step and compared in a later one, so they live outside the
    // lambdas, which capture them by reference.
    std::size_t drawn = 0;
    std::vector<COLORREF> before;
    COLORREF ground = 0;
    script::ExpectDialog(IDD_ABOUT)
        .Then(Secret())
        .Inspect("the picture in place of the texts",
                 [&](HWND window) {
                     EXPECT_EQ(Caption(window), "Corvan 5.0");
                     EXPECT_TRUE(dialog.IsPictureShown());
                     EXPECT_TRUE(dialog.IsTimerRunning());
                     EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDC_ABOUT_VERSION)));
                     RECT client;
                     GetClientRect(window, &client);
                     EXPECT_EQ(client.right, kAboutPictureWidth);
                     EXPECT_EQ(client.bottom, kAboutPictureHeight);
                 })
        .Then(script::Wait(40))
        .Inspect("the light has entered the path",
                 [&](HWND window) {
                     before = PathColours(window);
                     ground = ClientPixelOf(window, 100, 2);
                     // The count is taken when the picture has already been painted, so its own
                     // drawing is not held against the sweep.
                     drawn = layer::DrawingLog(window).size();
                     EXPECT_TRUE(layer::WriteWindowPicture(window, PicturePath("about_picture_before.png")));
                 })
        .Then(script::Wait(20))
        .Inspect("two ticks on, the glow has moved two rows without a drawing call",
                 [&](HWND window) {
                     const std::vector<COLORREF> after = PathColours(window);
                     // The comparison below would also hold for a path of one even colour, so some
                     // change is required first.
                     EXPECT_NE(after, before);
                     // Of 14 samples, 12 can be compared: after[2] to after[13] must equal
                     // before[0] to before[11]. The first two are newly lit, and the last two of
                     // the earlier set have moved out of the range.
                     EXPECT_EQ(std::vector<COLORREF>(after.begin() + 2, after.end()),
                               std::vector<COLORREF>(before.begin(), before.end() - 2));
                     EXPECT_EQ(ClientPixelOf(window, 100, 2), ground);
                     // Keeps the check above from passing on a picture that is simply black.
                     EXPECT_NE(ground, kBlack);
                     EXPECT_EQ(layer::DrawingLog(window).size(), drawn);
                     EXPECT_TRUE(layer::WriteWindowPicture(window, PicturePath("about_picture_after.png")));
                 })
        .Then(Secret())
        .Inspect("a second secret changes nothing", [&](HWND window) { EXPECT_EQ(Caption(window), "Corvan 5.0"); })
        .Key(VK_RETURN);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
}

TEST_F(HiddenPicture, NeedsCtrlAndShiftAndAScreenOf256Colours) {
    struct Case {
        const char* what;
        int depth;
        unsigned modifiers;
    };
    // Each case breaks one condition and meets the other, so a refusal can be put down to that
    // one.
    const Case cases[] = {
        {"32-bit screen", 32, script::kShift | script::kControl},
        {"16 colours", 4, script::kShift | script::kControl},
        {"Ctrl alone", 8, script::kControl},
        {"Shift alone", 8, script::kShift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(layer::SetScreenDepth(c.depth));
        // A new dialog for each case, so that a picture shown by one could not affect the next.
        CAboutDlg about(&main_);
        script::ExpectDialog(IDD_ABOUT)
            .Then(Secret(c.modifiers))
            .Then(script::Wait(30))
            .Inspect("the texts stay",
                     [&](HWND window) {
                         EXPECT_EQ(Caption(window), "About Workgroup Administration");
                         EXPECT_TRUE(IsWindowVisible(GetDlgItem(window, IDC_ABOUT_VERSION)));
                         EXPECT_FALSE(about.IsPictureShown());
                         EXPECT_FALSE(about.IsTimerRunning());
                     })
            .Click(IDOK);
        EXPECT_EQ(about.DoModal(), IDOK);
        EXPECT_SCRIPT_DONE();
    }
}

TEST_F(HiddenPicture, AMissingVersionBlockLeavesTheTemplatesTexts) {
    script::ExpectDialog(IDD_ABOUT)
        .Inspect("no block",
                 [](HWND window) {
                     ShowVersionTexts(window, "/no/such/program");
                     // Opening the box has already filled in the real version, so a known text is
                     // put in its place. The second call must then leave it alone, neither
                     // clearing nor replacing it.
                     SetDlgItemText(window, IDC_ABOUT_VERSION, "Version");
                     ShowVersionTexts(window, "/no/such/program");
                     EXPECT_EQ(ItemText(window, IDC_ABOUT_VERSION), "Version");
                 })
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
}

}  // namespace
