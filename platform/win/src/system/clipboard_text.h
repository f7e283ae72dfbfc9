// The clipboard's text (internal): what a cut or copy in an edit control put there last, for the
// next paste. One per process, emptied when the layer is reset.
#pragma once

#include <string>

namespace layer::clipboard {

const std::string& Text();
void SetText(std::string text);

}  // namespace layer::clipboard
