// Message boxes: a small dialog built for the text and the buttons asked for.
#include <algorithm>
#include <sstream>
#include <vector>

#include "dialogs/dialog_state.h"
#include "win/controls.h"
#include "fonts/font_metrics.h"
#include "system/recorder_internal.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace {

constexpr WORD kTextId = 0xFFFF;
constexpr WORD kIconId = 20;

struct Button {
    int id;
    const char* text;
};

std::vector<Button> ButtonsFor(UINT flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default: return {{IDOK, "OK"}};
    }
}

LPCSTR IconFor(UINT flags) {
    switch (flags & MB_ICONMASK) {
        case MB_ICONHAND: return IDI_HAND;
        case MB_ICONQUESTION: return IDI_QUESTION;
        case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
        case MB_ICONASTERISK: return IDI_ASTERISK;
        default: return nullptr;
    }
}

// Esc and the close box answer Cancel; a box whose only button is OK answers OK. A box without
// either (Yes/No, Abort/Retry/Ignore) cannot be dismissed that way.
int EscapeAnswer(const std::vector<Button>& buttons) {
    for (const Button& b : buttons)
        if (b.id == IDCANCEL) return IDCANCEL;
    return buttons.size() == 1 ? IDOK : 0;
}

// What the layer answers when the script has nothing for a box: the Escape answer, else the
// most cautious button.
int ForcedAnswer(const std::vector<Button>& buttons) {
    if (int escape = EscapeAnswer(buttons)) return escape;
    for (const Button& b : buttons)
        if (b.id == IDNO || b.id == IDABORT) return b.id;
    return buttons.back().id;
}

struct BoxParams {
    std::vector<Button> buttons;
    LPCSTR icon = nullptr;
    int defaultIndex = 0;
};

BOOL CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* params = reinterpret_cast<BoxParams*>(GetWindowLongPtr(box, DWL_USER));
    switch (message) {
        case WM_INITDIALOG: {
            params = reinterpret_cast<BoxParams*>(lParam);
            SetWindowLongPtr(box, DWL_USER, lParam);
            if (params->icon) SendDlgItemMessage(box, kIconId, STM_SETICON, LoadIcon(NULL, params->icon).value(), 0);
            SetFocus(GetDlgItem(box, params->buttons[static_cast<std::size_t>(params->defaultIndex)].id));
            return FALSE;
        }
        case WM_COMMAND: {
            int id = static_cast<int>(LOWORD(wParam));
            for (const Button& b : params->buttons)
                if (b.id == id) {
                    EndDialog(box, id);
                    return TRUE;
                }
            if (id == IDCANCEL)
                if (int answer = EscapeAnswer(params->buttons)) EndDialog(box, answer);
            return TRUE;
        }
        default: return FALSE;
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

layer::DialogTemplate BuildTemplate(const std::string& text, const std::string& caption, const BoxParams& params) {
    layer::text::Metrics m = layer::text::MetricsOf(HFONT());
    auto du_x = [&](int px) { return static_cast<short>((px * 4 + m.averageWidth - 1) / m.averageWidth); };
    auto du_y = [&](int px) { return static_cast<short>((px * 8 + m.height - 1) / m.height); };

    std::vector<std::string> lines = Lines(text);
    int textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, layer::text::TextWidth(HFONT(), line));
    textWidth = std::min(textWidth, GetSystemMetrics(SM_CXSCREEN) * 3 / 4);
    int textHeight = static_cast<int>(lines.size()) * m.height;

    layer::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    t.caption = caption.c_str();
    short margin = 8;
    short textX = params.icon ? static_cast<short>(margin + du_x(32) + 6) : margin;
    short textY = 8;
    short textCx = du_x(textWidth + 1);
    short textCy = std::max<short>(du_y(textHeight), params.icon ? du_y(32) : 0);
    if (params.icon) t.items.push_back({kIconId, "static", "", SS_ICON, margin, textY, du_x(32), du_y(32)});
    t.items.push_back({kTextId, "static", text.c_str(), SS_NOPREFIX, textX, textY, textCx, du_y(textHeight)});

    short buttonCx = 40;
    short buttonCy = 14;
    short gap = 6;
    short count = static_cast<short>(params.buttons.size());
    short rowWidth = static_cast<short>(count * buttonCx + (count - 1) * gap);
    t.cx = std::max<short>(static_cast<short>(textX + textCx + margin), static_cast<short>(rowWidth + 2 * margin));
    short buttonY = static_cast<short>(textY + textCy + 10);
    t.cy = static_cast<short>(buttonY + buttonCy + 6);
    short x = static_cast<short>((t.cx - rowWidth) / 2);
    for (std::size_t i = 0; i < params.buttons.size(); ++i) {
        DWORD style = WS_TABSTOP | (static_cast<int>(i) == params.defaultIndex ? BS_DEFPUSHBUTTON : 0);
        if (i == 0) style |= WS_GROUP;
        t.items.push_back({static_cast<WORD>(params.buttons[i].id), "button", params.buttons[i].text, style, x,
                           buttonY, buttonCx, buttonCy});
        x = static_cast<short>(x + buttonCx + gap);
    }
    return t;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    std::string boxText = text ? text : "";
    std::string boxCaption = caption ? caption : "Error";
    BoxParams params;
    params.buttons = ButtonsFor(flags);
    params.icon = IconFor(flags);
    params.defaultIndex = std::min<int>(static_cast<int>((flags & MB_DEFMASK) >> 8), static_cast<int>(params.buttons.size()) - 1);
    layer::DialogTemplate t = BuildTemplate(boxText, boxCaption, params);

    int answer = 0;
    HWND box = layer::dialogs::Create(NULL, t, owner, BoxProc, reinterpret_cast<LPARAM>(&params), true);
    if (box) {
        layer::script::ModalInfo info;
        info.kind = layer::script::ModalKind::MessageBox;
        info.owner = owner;
        info.caption = boxCaption;
        info.text = boxText;
        info.flags = flags;
        int forced = ForcedAnswer(params.buttons);
        answer = layer::dialogs::RunModal(box, owner, info, MSGF_MESSAGEBOX, [box, forced] { EndDialog(box, forced); });
    }
    layer::RecordedEvent e;
    e.kind = "box";
    e.window = owner;
    e.caption = boxCaption;
    e.text = boxText;
    e.flags = flags;
    e.value = answer;
    layer::record::Add(e);
    return answer;
}
