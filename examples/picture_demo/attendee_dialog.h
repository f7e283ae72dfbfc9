// "Choose Attendees": an owner-drawn list of people, each with a picture, several can be chosen.
#pragma once

#include <string>
#include <vector>

#include "afx/afxwin.h"

constexpr UINT IDD_ATTENDEES = 200;
constexpr int IDC_PEOPLE = 201;

class CAttendeeList : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override;
};

class CAttendeeDialog : public CDialog {
public:
    explicit CAttendeeDialog(CWnd* parent) : CDialog(IDD_ATTENDEES, parent) {}
    std::vector<std::string> m_chosen;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CAttendeeList m_people;
};
