#include "admin/dialogs/about_version_texts.h"

#include "admin/crewdesk_ids.h"
#include "win/version.h"

namespace {

constexpr char kWindowsLatin[] = "\\StringFileInfo\\040904E4\\";
constexpr char kNoCodePage[] = "\\StringFileInfo\\04090000\\";

std::string Value(const void* block, const std::string& language, const char* key) {
    void* text = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block, (language + key).c_str(), &text, &length) || text == nullptr) return "";
    return static_cast<const char*>(text);
}

void SetWhenGiven(HWND dialog, int id, const std::string& text) {
    if (!text.empty()) SetDlgItemText(dialog, id, text.c_str());
}

}  // namespace

AboutVersionTexts ReadAboutVersionTexts(const void* block) {
    const std::string language = Value(block, kWindowsLatin, "CompanyName").empty() ? kNoCodePage : kWindowsLatin;
    return {Value(block, language, "ProductName"), Value(block, language, "FileVersion"),
            Value(block, language, "LegalCopyright")};
}

void ShowVersionTexts(HWND dialog, const char* moduleFile) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(moduleFile, &handle);
    if (size == 0) return;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return;
    void* block = GlobalLock(memory);
    if (block != nullptr && GetFileVersionInfo(moduleFile, handle, size, block)) {
        const AboutVersionTexts texts = ReadAboutVersionTexts(block);
        SetWhenGiven(dialog, IDC_ABOUT_VERSION, texts.fileVersion);
        SetWhenGiven(dialog, IDC_ABOUT_COPYRIGHT, texts.copyright);
        SetWhenGiven(dialog, IDC_ABOUT_PROGRAM_NAME, texts.productName);
    }
    GlobalUnlock(memory);
    GlobalFree(memory);
}
