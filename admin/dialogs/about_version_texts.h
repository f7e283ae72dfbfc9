// The About box's texts from the program's version block: the product name, the file version and
// the copyright line, read in US English with the Windows code page, or, when that has no
// company name, in US English without a code page.
#pragma once

#include <string>

#include "win/windows.h"

struct AboutVersionTexts {
    std::string productName;  // empty when missing
    std::string fileVersion;
    std::string copyright;
};

AboutVersionTexts ReadAboutVersionTexts(const void* block);
// Sets the dialog's name, version and copyright controls from the version block of the module
// file; a text that is missing or empty leaves its control as it was, and so does a missing block.
void ShowVersionTexts(HWND dialog, const char* moduleFile);
