// The module's four icons, drawn as 32 x 32 pictures: a calendar page, its header coloured by
// the icon state, with a red mark when requests wait.
#pragma once

#include <span>

#include "win/resources.h"

std::span<const layer::PictureResource> ModuleIcons();
