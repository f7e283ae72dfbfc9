// The host frame as the schedule view's parts see it: it answers HM_GETCURRENTDATE with the day it
// is given and keeps the text of every HM_SETSTATUSTEXT (none for a null text).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "host/module_contract.h"

class CHostFrameStandIn : public CWnd {
public:
    CHostFrameStandIn(const RECT& rect, LONG today) : today(today) {
        CreateEx(0, AfxRegisterWndClass(0), "Corvan", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
                 rect.right - rect.left, rect.bottom - rect.top, HWND(), HMENU());
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == HM_GETCURRENTDATE) return today;
        if (message == HM_SETSTATUSTEXT) {
            const char* text = reinterpret_cast<const char*>(lParam);
            statusTexts.push_back(text != nullptr ? std::optional<std::string>(text) : std::nullopt);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    LONG today;
    std::vector<std::optional<std::string>> statusTexts;
};
