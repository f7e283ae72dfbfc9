// The workgroup list's 12 x 12 pictures: the kind of each line and, on a connected member's line,
// the access the user has to that member's schedule. Pure blue is left out when they are drawn.
#pragma once

#include <vector>

#include "win/resources.h"
#include "win/types.h"

constexpr WORD IDB_KIND_WORKGROUP = 123;  // two persons
constexpr WORD IDB_ACCESS_FULL = 124;     // a pencil
constexpr WORD IDB_KIND_RESOURCE = 150;   // a piece of equipment
constexpr WORD IDB_KIND_USER = 151;       // one person
constexpr WORD IDB_ACCESS_NONE = 169;     // nothing: all transparent
constexpr WORD IDB_ACCESS_READ = 170;     // an open book
constexpr WORD IDB_ACCESS_VIEW = 171;     // binoculars

constexpr int kListBitmapSize = 12;
constexpr COLORREF kListBitmapTransparent = RGB(0, 0, 255);

// The access picture of a member line: by access level while connected, else the empty one.
WORD AccessBitmapOf(SHORT state, SHORT accessLevel);
// The kind picture of a line.
WORD KindBitmapOf(SHORT kind);
// The seven pictures for the view's resource table.
std::vector<layer::PictureResource> ListBitmapResources();
