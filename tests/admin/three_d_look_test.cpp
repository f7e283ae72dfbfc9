// CREWDESK with the 3-D controls library: registered at start, its dialogs and its form get the
// sunken 3-D look as they are made; without the library, the plain look. And the library's colour
// entry for WM_CTLCOLOR.
#include "admin/controls/admin_resources.h"
#include "frame_fixture.h"
#include "scratch_directory.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"
#include "win/layer.h"
#include "win/library.h"
#include "win/three_d_look.h"

namespace {

using namespace testsupport;

// The plain border is black at both corners. The sunken one is in shadow at the top left and light
// at the bottom right, so one pixel from each of those corners tells the two apart.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kHighlight = RGB(255, 255, 255);

// The top-left and bottom-right pixels of the control's border.
std::pair<COLORREF, COLORREF> BorderCorners(HWND control) {
    const layer::Picture picture = layer::WindowPicture(control);
    return {picture.At(0, 0), picture.At(picture.width - 1, picture.height - 1)};
}

// The name ends up in the test's name and in the picture's file name, so it has to suit both.
struct LookCase {
    const char* name;
    bool library;
};

class ThreeDLook : public AdminFrameTest, public testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, where the program starts and looks for the library;
        // an empty directory then leaves it without one.
        if (!GetParam().library) layer::SetLibraryDirectory(empty_.path());
        AdminFrameTest::SetUp();
    }

    ScratchDirectory empty_{"no-libraries"};
};

TEST_P(ThreeDLook, TheDialogsAndTheFormAreSunkenOnlyWithTheLibrary) {
    const bool library = GetParam().library;
    const std::pair<COLORREF, COLORREF> border =
        library ? std::make_pair(kShadow, kHighlight) : std::make_pair(kBlack, kBlack);
    // The form's list exists from the start, while the dialog's edits are made later, when the
    // dialog opens; both have to get the look.
    EXPECT_EQ(layer::HasThreeDLook(view_->m_assignedList.m_hWnd), library);
    EXPECT_EQ(BorderCorners(view_->m_assignedList.m_hWnd), border);
    OpenSite(MakeSite("site", {}));
    script::ExpectDialog(IDD_EDIT_USER)
        .Type(IDC_MEMBER_NAME, "Alice")
        .Inspect("the edits' borders",
                 [&](HWND dialog) {
                     for (int id : {IDC_MEMBER_NAME, IDC_TITLE, IDC_PASSWORD}) {
                         EXPECT_EQ(layer::HasThreeDLook(GetDlgItem(dialog, id)), library) << id;
                         EXPECT_EQ(BorderCorners(GetDlgItem(dialog, id)), border) << id;
                     }
                     // One picture for each look, named after the case, so the second run does not
                     // overwrite the first.
                     EXPECT_TRUE(layer::WriteWindowPicture(
                         dialog, PicturePath(std::string("crewdesk_edit_user_") + GetParam().name + ".png")));
                 })
        .Click(IDCANCEL);
    Choose(ID_ADMIN_ADD_USER);
    EXPECT_SCRIPT_DONE();
}

INSTANTIATE_TEST_SUITE_P(Looks, ThreeDLook, testing::Values(LookCase{"3d", true}, LookCase{"plain", false}),
                         [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST(ThreeDLibrary, OnlyARegisteredInstanceIsSubclassedAndTheColoursAreTheGreyLooks) {
    HINSTANCE library = LoadLibrary("CTL3DV2.DLL");
    // LoadLibrary reports failure as a small value up to HINSTANCE_ERROR, not just as null. The
    // entries below are fetched by number, not by name.
    ASSERT_GT(library.value(), HINSTANCE_ERROR.value());
    using Flag = BOOL (*)(HINSTANCE);
    using Subclass = BOOL (*)(HWND, DWORD);
    using Colour = HBRUSH (*)(UINT, WPARAM, LPARAM);
    auto reg = reinterpret_cast<Flag>(GetProcAddress(library, MAKEINTRESOURCE(12)));
    auto unreg = reinterpret_cast<Flag>(GetProcAddress(library, MAKEINTRESOURCE(13)));
    auto subclass = reinterpret_cast<Subclass>(GetProcAddress(library, MAKEINTRESOURCE(2)));
    auto colour = reinterpret_cast<Colour>(GetProcAddress(library, MAKEINTRESOURCE(18)));
    ASSERT_TRUE(reg && unreg && subclass && colour && GetProcAddress(library, MAKEINTRESOURCE(16)));

    HWND parent = CreateWindow("static", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, HWND(), HMENU(),
                               AdminResources(), nullptr);
    HWND edit = CreateWindow("edit", "", WS_CHILD | WS_BORDER, 5, 5, 80, 20, parent, HMENU(), AdminResources(), nullptr);
    // Subclassing is asked of the parent and seen on its child edit. Before registration it is
    // refused and the edit stays plain.
    EXPECT_FALSE(subclass(parent, 0xFFFF)) << "not registered";
    EXPECT_FALSE(layer::HasThreeDLook(edit));
    EXPECT_TRUE(reg(AdminResources()));
    EXPECT_TRUE(subclass(parent, 0xFFFF));
    EXPECT_TRUE(layer::HasThreeDLook(edit));
    EXPECT_TRUE(unreg(AdminResources()));

    HDC dc = GetDC(edit);
    struct Case {
        int kind;
        int sysColour;
    };
    for (const Case& c : {Case{CTLCOLOR_EDIT, COLOR_WINDOW}, Case{CTLCOLOR_LISTBOX, COLOR_WINDOW},
                          Case{CTLCOLOR_STATIC, COLOR_BTNFACE}, Case{CTLCOLOR_DLG, COLOR_BTNFACE}}) {
        // The control's handle goes in the low word and its kind in the high word. The brush for
        // an edit or a list box is the window colour, for a static or a dialog the button face;
        // the device context's background is set to match.
        EXPECT_EQ(colour(WM_CTLCOLOR, dc.value(), MAKELPARAM(edit.value(), c.kind)), GetSysColorBrush(c.sysColour))
            << c.kind;
        EXPECT_EQ(GetBkColor(dc), GetSysColor(c.sysColour)) << c.kind;
    }
    // Not a colour message, so no brush comes back.
    EXPECT_FALSE(colour(WM_PAINT, dc.value(), 0));
    ReleaseDC(edit, dc);
    // Takes the child edit with it. The library is freed afterwards, when the edit it subclassed
    // is gone.
    DestroyWindow(parent);
    FreeLibrary(library);
}

}  // namespace
