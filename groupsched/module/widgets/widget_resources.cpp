// The progress dialog (up to two lines of text above the bar, no buttons) and the two splitter cursors.
#include "groupsched/module/widgets/widget_resources.h"

#include <vector>

#include "groupsched/data/dialogs/teamcal_caption.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/widgets/splitter_cursor_pictures.h"
#include "win/windows.h"

namespace {

const layer::DialogTemplate kDialogs[] = {
    {IDD_PROGRESS, WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, teamcal::kGroupSchedulingCaption, 0, 0, 200, 48,
     "MS Sans Serif", 8,
     {
         {IDC_PROGRESS_TEXT, "static", "", SS_LEFT | SS_NOPREFIX, 8, 5, 184, 18},
         {IDC_PROGRESS_BAR, "static", "", SS_BLACKFRAME, 8, 27, 184, 14},
     }},
};

const std::vector<BYTE> kLeftRight = LeftRightCursorPicture();
const std::vector<BYTE> kUpDown = UpDownCursorPicture();
const layer::PictureResource kCursors[] = {
    {IDC_VERTICAL_SPLITTER, nullptr, 32, 32, kLeftRight.data(), kLeftRight.size()},
    {IDC_HORIZONTAL_SPLITTER, nullptr, 32, 32, kUpDown.data(), kUpDown.size()},
};

const layer::ResourceTable kResources{.dialogs = kDialogs, .cursors = kCursors};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE WidgetResources() { return resources.instance(); }
