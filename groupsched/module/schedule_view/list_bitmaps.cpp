// The workgroup list's pictures, drawn as character pictures and turned into 24-bit
// device-independent bitmaps, and which of them a line shows.
#include "groupsched/module/schedule_view/list_bitmaps.h"

#include <array>
#include <vector>

#include "win/dib_pictures.h"
#include "groupsched/module/schedule_view/workgroup_entry.h"

namespace {

using Picture = std::array<const char*, kListBitmapSize>;

// '.' transparent; 'k' black, 'w' white, 'y' yellow, 'r' red, 'g' grey, 's' skin, 'b' dark blue.
constexpr Picture kWorkgroup{"............", "..kk....kk..", ".kssk..kssk.", ".kssk..kssk.", "..kk....kk..",
                             "............", ".bbbb..rrrr.", "bbbbbbrrrrrr", "bbbbbbrrrrrr", "bbbbbbrrrrrr",
                             "bbbbbbrrrrrr", "............"};
// Each picture needs twelve rows of twelve characters. The compiler accepts a shorter list and
// leaves the remaining rows null, so count the rows after an edit.
constexpr Picture kUser{"............", "....kkkk....", "...kssssk...", "...kssssk...", "...kssssk...",
                        "....kkkk....", "............", "...bbbbbb...", "..bbbbbbbb..", "..bbbbbbbb..",
                        "..bbbbbbbb..", "............"};
constexpr Picture kResource{"............", "kkkkkkkkkkkk", "kwwwwwwwwwwk", "kwbbbbbbbbwk", "kwbbbbbbbbwk",
                            "kwbbbbbbbbwk", "kwwwwwwwwwwk", "kkkkkkkkkkkk", ".....kk.....", "....gggg....",
                            "..gggggggg..", "............"};
// Marks full access; the book below marks read-only access and the binoculars view-only access.
constexpr Picture kPencil{"........kk..", ".......krrk.", "......kyyk..", ".....kyyk...", "....kyyk....",
                          "...kyyk.....", "..kyyk......", ".kyyk.......", ".kwk........", "kkk.........",
                          "k...........", "............"};
constexpr Picture kBook{"............", "............", "kkkkk..kkkkk", "kwwwwkkwwwwk", "kwkkwkkwkkwk",
                        "kwwwwkkwwwwk", "kwkkwkkwkkwk", "kwwwwkkwwwwk", "kwkkwkkwkkwk", "kwwwwkkwwwwk",
                        "kkkkkkkkkkkk", "............"};
constexpr Picture kBinoculars{"............", "..kk....kk..", ".kggk..kggk.", ".kggk..kggk.", "kggggkkggggk",
                              "kggggggggggk", "kgggkkkkgggk", "kggk....kggk", "kwwk....kwwk", "kwwk....kwwk",
                              ".kk......kk.", "............"};
// Wholly transparent, for lines that have no access to show: AccessBitmapOf can then return a
// picture id in every case.
constexpr Picture kNothing{"............", "............", "............", "............", "............",
                           "............", "............", "............", "............", "............",
                           "............", "............"};

// The dark blue (0, 0, 128) differs from the transparent colour (0, 0, 255), so what is drawn with
// 'b' stays visible. A new letter in a picture needs an entry here, in a colour other than the
// transparent one.
constexpr PictureColour kColours[] = {{'k', RGB(0, 0, 0)},       {'w', RGB(255, 255, 255)},
                                      {'y', RGB(255, 255, 0)},   {'r', RGB(192, 0, 0)},
                                      {'g', RGB(128, 128, 128)}, {'s', RGB(255, 204, 153)},
                                      {'b', RGB(0, 0, 128)}};

std::vector<BYTE> Draw(const Picture& picture) {
    return DrawCharacterPicture(picture, kListBitmapSize, kColours, kListBitmapTransparent);
}

// Owns the pixel bytes of the pictures, each drawn when the struct is made.
struct Pictures {
    std::vector<BYTE> workgroup = Draw(kWorkgroup);
    std::vector<BYTE> user = Draw(kUser);
    std::vector<BYTE> resource = Draw(kResource);
    std::vector<BYTE> pencil = Draw(kPencil);
    std::vector<BYTE> book = Draw(kBook);
    std::vector<BYTE> binoculars = Draw(kBinoculars);
    std::vector<BYTE> nothing = Draw(kNothing);
};

// The record only points at the bytes, so the vector passed in must live on, unchanged, for as
// long as the record is used.
layer::PictureResource Resource(WORD id, const std::vector<BYTE>& bits) {
    return {id, nullptr, kListBitmapSize, kListBitmapSize, bits.data(), bits.size()};
}

}  // namespace

std::vector<layer::PictureResource> ListBitmapResources() {
    // Made at the first call and kept until the program ends, since the returned records point
    // into it. A later call builds a new list over the same bytes without drawing again.
    static const Pictures pictures;
    return {Resource(IDB_KIND_WORKGROUP, pictures.workgroup), Resource(IDB_ACCESS_FULL, pictures.pencil),
            Resource(IDB_KIND_RESOURCE, pictures.resource),   Resource(IDB_KIND_USER, pictures.user),
            Resource(IDB_ACCESS_NONE, pictures.nothing),      Resource(IDB_ACCESS_READ, pictures.book),
            Resource(IDB_ACCESS_VIEW, pictures.binoculars)};
}

// The connection counts before the level: at level 2 a connected member gets the pencil, one not
// connected the empty picture. A level outside 0 to 2 also gives the empty one.
WORD AccessBitmapOf(SHORT state, SHORT accessLevel) {
    if (state != kMemberConnected) return IDB_ACCESS_NONE;
    switch (accessLevel) {
        case 0: return IDB_ACCESS_VIEW;
        case 1: return IDB_ACCESS_READ;
        case 2: return IDB_ACCESS_FULL;
        default: return IDB_ACCESS_NONE;
    }
}

// A kind that is neither workgroup nor resource is shown as a user.
WORD KindBitmapOf(SHORT kind) {
    switch (kind) {
        case kEntryWorkgroup: return IDB_KIND_WORKGROUP;
        case kEntryResource: return IDB_KIND_RESOURCE;
        default: return IDB_KIND_USER;
    }
}
