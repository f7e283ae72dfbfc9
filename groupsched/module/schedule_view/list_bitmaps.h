// The workgroup list's 12 x 12 pictures: the kind of each line and, on a connected member's line,
// the access the user has to that member's schedule. Pure blue is left out when they are drawn.
#pragma once

#include <vector>

#include "groupsched/data/teamcal_ids.h"
#include "win/resources.h"
#include "win/types.h"

constexpr int kListBitmapSize = 12;
constexpr COLORREF kListBitmapTransparent = RGB(0, 0, 255);

// The access picture of a member line: by access level while connected, else the empty one.
WORD AccessBitmapOf(SHORT state, SHORT accessLevel);
// The kind picture of a line.
WORD KindBitmapOf(SHORT kind);
// The seven pictures for the view's resource table.
std::vector<layer::PictureResource> ListBitmapResources();
