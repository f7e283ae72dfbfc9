// What a person sees of the mail window: the rows of its message list as drawn (the three column
// texts and whether the row is in the bold font of unread mail), its selection, and its headers.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/module_contract.h"
#include "win/gdi_log.h"
#include "win/windows.h"

namespace mailtest {

struct ShownRow {
    std::string from;
    std::string subject;
    std::string received;
    bool bold = false;
    friend bool operator==(const ShownRow&, const ShownRow&) = default;
};

inline constexpr int kListId = 1;

inline HWND ListOf(HWND mailWindow) { return GetDlgItem(mailWindow, kListId); }
inline int Selection(HWND mailWindow) { return static_cast<int>(SendMessage(ListOf(mailWindow), LB_GETCURSEL, 0, 0)); }
inline int RowCount(HWND mailWindow) { return static_cast<int>(SendMessage(ListOf(mailWindow), LB_GETCOUNT, 0, 0)); }
inline void Select(HWND mailWindow, int index) {
    SendMessage(ListOf(mailWindow), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
// A command of the module's menu, as the host passes it on.
inline LRESULT Command(HWND mailWindow, UINT id) { return SendMessage(mailWindow, MM_MENUCOMMAND, id, 0); }

// The rows the list draws when it paints now, top to bottom (the rows in view).
inline std::vector<ShownRow> ShownRows(HWND mailWindow) {
    HWND list = ListOf(mailWindow);
    layer::ClearDrawingLog(list);
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    std::map<int, std::vector<layer::DrawingRecord>> byTop;
    for (const layer::DrawingRecord& record : layer::DrawingLog(list))
        if (record.call == "DrawText" && record.args.size() >= 2) byTop[record.args[1]].push_back(record);
    std::vector<ShownRow> rows;
    for (auto& [top, texts] : byTop) {
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.args[0] < b.args[0]; });
        ShownRow row;
        if (texts.size() > 0) row.from = texts[0].text;
        if (texts.size() > 1) row.subject = texts[1].text;
        if (texts.size() > 2) row.received = texts[2].text;
        LOGFONT font{};
        if (!texts.empty()) GetObject(texts[0].font, sizeof font, &font);
        row.bold = font.lfWeight >= FW_BOLD;
        rows.push_back(row);
    }
    return rows;
}

// The subjects of the rows in view, top to bottom.
inline std::vector<std::string> SubjectsShown(HWND mailWindow) {
    std::vector<std::string> subjects;
    for (const ShownRow& row : ShownRows(mailWindow)) subjects.push_back(row.subject);
    return subjects;
}

}  // namespace mailtest
