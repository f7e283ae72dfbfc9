#include "admin/dialogs/admin_boxes.h"

#include "admin/document/admin_result_codes.h"

namespace {

void Box(HWND owner, const char* text, const char* caption, UINT icon) {
    ::MessageBeep(icon);
    ::MessageBox(owner, text, caption, MB_OK | icon);
}

const char* RefusalText(const NameRefusalTexts& texts, int result) {
    switch (result) {
    case kNameRefused:
    case kNameBlank: return texts.invalid;
    case kNameInUse: return texts.inUse;
    case kTableFull: return texts.tableFull;
    case kSiteFilesFailed: return kSiteFilesFailedText;
    default: return nullptr;
    }
}

}  // namespace

void WarnBox(HWND owner, const char* text, const char* caption) { Box(owner, text, caption, MB_ICONEXCLAMATION); }
void StopBox(HWND owner, const char* text, const char* caption) { Box(owner, text, caption, MB_ICONHAND); }

void ShowNameRefusal(HWND owner, const NameRefusalTexts& texts, int result) {
    if (const char* text = RefusalText(texts, result)) StopBox(owner, text, texts.caption);
}
