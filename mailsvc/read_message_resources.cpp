// The Read Message dialog's template (102) with its seven bitmap buttons' pictures, the Save
// Attachments template (1536, a custom template of the common save dialog), and their strings.
#include <string>
#include <vector>

#include "mailsvc/button_pictures.h"
#include "mailsvc/read_message_ids.h"
#include "win/windows.h"

namespace {

using Item = layer::DialogItemTemplate;

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kList = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kField = SS_LEFT | SS_NOPREFIX;

Item Label(const char* text, short x, short y, short width = 32) {
    return {0, "static", text, SS_LEFT, x, y, width, 8};
}

layer::DialogTemplate ReadMessageTemplate() {
    std::vector<Item> items;
    // The bitmap buttons; the dialog places them in one row.
    for (const ReadMessageButton& button : kReadMessageButtons) {
        items.push_back({static_cast<WORD>(button.id), "button", button.caption, BS_OWNERDRAW | WS_TABSTOP, 4, 2,
                         38, 26});
    }
    const Item rest[] = {
        Label("From:", 6, 34),
        {IDC_READ_FROM, "static", "", kField, 40, 34, 140, 8},
        Label("Date:", 184, 34, 22),
        {IDC_READ_DATE, "static", "", kField, 208, 34, 86, 8},
        Label("To:", 6, 46),
        {IDC_READ_TO, "static", "", kField, 40, 46, 250, 8},
        Label("Cc:", 6, 58),
        {IDC_READ_CC, "static", "", kField, 40, 58, 250, 8},
        Label("Subject:", 6, 70),
        {IDC_READ_SUBJECT, "static", "", kField, 40, 70, 250, 8},
        Label("Message:", 6, 84),
        {IDC_READ_TEXT, "edit", "",
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 94, 206, 140},
        {0, "button", "Attachments", BS_GROUPBOX, 218, 84, 76, 100},
        {IDC_READ_ATTACHMENTS, "listbox", "", kList, 222, 96, 68, 64},
        {IDC_READ_SAVE_ATTACHMENTS, "button", "Save &Attachments...", kButton | WS_DISABLED, 222, 164, 68, 14},
        {IDOK, "button", "&Close", kButton, 218, 202, 76, 14},
        {IDC_READ_HELP, "button", "&Help", kButton, 218, 220, 76, 14},
        {IDC_READ_HIDDEN_DEFAULT, "button", "", BS_DEFPUSHBUTTON, 218, 186, 10, 10, 0, true},
    };
    items.insert(items.end(), std::begin(rest), std::end(rest));
    return {IDD_READ_MESSAGE, kDialogStyle, "Read Message", 0, 0, 300, 240, "MS Sans Serif", 8, items};
}

layer::DialogTemplate SaveAttachmentsTemplate() {
    constexpr DWORD kFileList = kList | LBS_HASSTRINGS;
    constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    return {IDD_SAVE_ATTACHMENTS,
            kDialogStyle,
            "Save Attachments",
            36,
            24,
            268,
            172,
            "MS Sans Serif",
            8,
            {
                {0, "static", "&Attachments:", SS_LEFT, 6, 6, 90, 9},
                {IDC_SAVE_ATTACHMENT_LIST, "listbox", "", kFileList, 6, 16, 90, 40},
                {0, "static", "File &Name:", SS_LEFT, 6, 60, 90, 9},
                {IDC_SAVE_ATTACHMENT_NAME, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 6, 70, 90, 12},
                {lst1, "listbox", "", kFileList, 6, 86, 90, 60},
                {0, "static", "&Directories:", SS_LEFT, 110, 6, 92, 9},
                {stc1, "static", "", SS_LEFT | SS_NOPREFIX, 110, 18, 92, 9},
                {lst2, "listbox", "", kFileList, 110, 30, 92, 116},
                {stc4, "static", "Dri&ves:", SS_LEFT, 110, 150, 92, 9},
                {cmb2, "combobox", "", kCombo, 110, 158, 92, 68},
                {IDC_SAVE_ONE, "button", "&Save", kButton | WS_DISABLED, 208, 6, 54, 14},
                {IDOK, "button", "Save A&ll", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 208, 24, 54, 14},
                {IDCANCEL, "button", "&Close", kButton | WS_GROUP, 208, 42, 54, 14},
                {pshHelp, "button", "&Help", kButton | WS_GROUP, 208, 60, 54, 14},
                {edt1, "edit", "", ES_AUTOHSCROLL | WS_BORDER, 6, 150, 10, 12, 0, true},
                {stc2, "static", "List Files of &Type:", SS_LEFT, 20, 150, 10, 9, 0, true},
                {cmb1, "combobox", "", kCombo, 34, 150, 10, 36, 0, true},
                {chx1, "button", "&Read Only", BS_AUTOCHECKBOX, 48, 150, 10, 12, 0, true},
            }};
}

const layer::DialogTemplate kDialogs[] = {ReadMessageTemplate(), SaveAttachmentsTemplate()};

const layer::StringResource kStrings[] = {
    {IDS_ERROR_SAVING_FILE, "Error saving file."},
    {IDS_INCLUDE_ORIGINAL, "Include original message in reply?"},
    {IDS_ALREADY_EXISTS, "%1 already exists.  Do you want to overwrite?"},
    {IDS_TEXT_NOT_SAVED, "The changes to the message could not be saved."},
    {IDS_MESSAGE_NOT_WRITTEN, "The message could not be written to %1."},
};

// The buttons' pictures, in the order of kReadMessageButtons.
constexpr Pictogram kPictograms[] = {
    // Reply: a letter and an arrow back to its sender.
    {"................", "...k............", "..kk............", ".kkkkkkkk.......", "..kk....k.......",
     "...k.wwwwwwwwww.", "....kwbbwwwwbbwk", ".....kwwbbbbwwk.", ".....kwwwwwwwwk.", ".....kkkkkkkkkk.",
     "................", "................"},
    // Forward: the letter and an arrow on to someone else.
    {"................", "............k...", "............kk..", ".......kkkkkkkkk", ".......k....kk..",
     "wwwwwwwwwwk.k...", "kwbbwwwwbbwk....", ".kwwbbbbwwk.....", ".kwwwwwwwwk.....", ".kkkkkkkkkk.....",
     "................", "................"},
    // Save: a disk.
    {"..kkkkkkkkkkkk..", "..kbwwwwwwwwbk..", "..kbwwwwwwwwbk..", "..kbwwwwwwwwbk..", "..kbbbbbbbbbbk..",
     "..kbbbbbbbbbbk..", "..kbbkkkkkkbbk..", "..kbbkggwkkbbk..", "..kbbkggwkkbbk..", "..kkkkkkkkkkkk..",
     "................", "................"},
    // Prev: an arrow to the left.
    {"................", "......n.........", ".....nn.........", "....nnn.........", "...nnnnnnnnnnn..",
     "..nnnnnnnnnnnn..", "...nnnnnnnnnnn..", "....nnn.........", ".....nn.........", "......n.........",
     "................", "................"},
    // Next: an arrow to the right.
    {"................", ".........n......", ".........nn.....", ".........nnn....", "..nnnnnnnnnnn...",
     "..nnnnnnnnnnnn..", "..nnnnnnnnnnn...", ".........nnn....", ".........nn.....", ".........n......",
     "................", "................"},
    // Print: a printer with its page.
    {"....kkkkkkkk....", "....kwwwwwwk....", "....kwkkkkwk....", "..kkkkkkkkkkkk..", ".kggggggggggggk.",
     ".kggggggggggyyk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.", "...kwwwwwwwwk...", "...kwkkkkkkwk...",
     "...kkkkkkkkkk...", "................"},
    // Delete: a red cross.
    {"................", "..rr........rr..", "...rr......rr...", "....rr....rr....", ".....rr..rr.....",
     "......rrrr......", "......rrrr......", ".....rr..rr.....", "....rr....rr....", "...rr......rr...",
     "..rr........rr..", "................"},
};

struct Bitmap {
    std::string name;
    std::vector<BYTE> bits;
};

std::vector<Bitmap> DrawBitmaps() {
    std::vector<Bitmap> bitmaps;
    for (int i = 0; i < kReadMessageButtonCount; ++i) {
        const ReadMessageButton& button = kReadMessageButtons[i];
        const std::string caption = button.caption;
        bitmaps.push_back({caption + "U", DrawButtonPicture(kPictograms[i], button.caption, ButtonLook::Up)});
        bitmaps.push_back({caption + "D", DrawButtonPicture(kPictograms[i], button.caption, ButtonLook::Down)});
        bitmaps.push_back({caption + "F", DrawButtonPicture(kPictograms[i], button.caption, ButtonLook::Focused)});
        // Only Prev and Next are ever disabled.
        if (button.id == IDC_READ_PREV || button.id == IDC_READ_NEXT) {
            bitmaps.push_back(
                {caption + "X", DrawButtonPicture(kPictograms[i], button.caption, ButtonLook::Disabled)});
        }
    }
    return bitmaps;
}

const std::vector<Bitmap> kBitmapData = DrawBitmaps();

std::vector<layer::PictureResource> BitmapTable() {
    std::vector<layer::PictureResource> table;
    for (const Bitmap& bitmap : kBitmapData) {
        table.push_back({0, bitmap.name.c_str(), kButtonPictureWidth, kButtonPictureHeight, bitmap.bits.data(),
                         bitmap.bits.size()});
    }
    return table;
}

const std::vector<layer::PictureResource> kBitmaps = BitmapTable();

const layer::ResourceTable kResourceTable{.dialogs = kDialogs, .strings = kStrings, .bitmaps = kBitmaps};
const layer::ModuleResources resources{kResourceTable};

}  // namespace
