// The test module's resources: its menu bar, prompts, icons and settings dialog.
#include "test_module.h"

namespace testmod {
namespace {

using layer::DialogItemTemplate;
using layer::MenuItemTemplate;

const layer::MenuTemplate kMenus[] = {
    {kMenuId,
     {{"&File", 0, 0, {{"&Global Search...", 124}, {"", 0, MF_SEPARATOR}, {"E&xit", 510}}},
      {"&Test", 0, 0,
       {{"Say &Hello", kSayHello}, {"&Ask...", kAskQuestion}, {"&Settings...", kOpenSettings},
        {"&Greyed", kGreyedCommand}, {"Change &Icon", kChangeIcon}}},
      {"&Window", 0, 0, {{"&Window Color...", 112}, {"Arrange &Icons", 602}}}}},
};

const layer::StringResource kStrings[] = {
    {kSayHello, "Say hello in the status bar"},
    {kOpenSettings, "Change the test settings"},
    {kTitlePromptString, "Commands of the test module"},
    {65535, "The test module"},
};

const layer::PictureResource kIcons[] = {{kIconClosed, nullptr, 32, 32}, {kIconOpen, nullptr, 32, 32}};

const layer::DialogTemplate kDialogs[] = {
    {kSettingsDialog, DS_MODALFRAME | WS_POPUP | WS_CAPTION, "Test Settings", 10, 10, 160, 70, nullptr, 0,
     {{kNameField, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 140, 12},
      {kRememberBox, "button", "&Remember", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 28, 80, 10},
      {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 48, 40, 14},
      {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 90, 48, 40, 14}}},
};

const layer::ResourceTable kTable{kDialogs, kStrings, kMenus, {}, kIcons};
const layer::ModuleResources resources{kTable};

}  // namespace
}  // namespace testmod
