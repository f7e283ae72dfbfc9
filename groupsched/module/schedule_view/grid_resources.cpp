// The appointment pop-up: a frame without a caption, hidden until shown, with the labels on the
// left and the appointment's description, start time and length on the right.
#include "groupsched/module/schedule_view/grid_resources.h"

namespace {

const layer::DialogTemplate kDialogs[] = {
    {IDD_APPOINTMENT_INFO, WS_POPUP | DS_MODALFRAME | DS_SETFONT, "", 0, 0, 181, 60, "MS Sans Serif", 8,
     {
         {0, "static", "Description:", SS_RIGHT, 5, 10, 45, 10},
         {IDC_APPT_INFO_DESCRIPTION, "static", "", SS_LEFT | SS_NOPREFIX, 60, 10, 115, 10},
         {0, "static", "Start Time:", SS_RIGHT, 5, 25, 46, 10},
         {IDC_APPT_INFO_START, "static", "", SS_LEFT, 60, 25, 50, 10},
         {0, "static", "Duration:", SS_RIGHT, 5, 40, 45, 8},
         {IDC_APPT_INFO_LENGTH, "static", "", SS_LEFT, 60, 40, 41, 9},
     }},
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE GridResources() { return resources.instance(); }
