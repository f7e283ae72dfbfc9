// Command targets and message maps.
//
// A class with DECLARE_MESSAGE_MAP() has a static table of entries (message, notification code,
// id range, handler kind, member function), made by BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP in its
// source file, and chained to its base class's table. Window messages are looked up by number,
// commands (WM_COMMAND from menus, accelerators, posts and control notifications) by id and code.
// Update handlers (ON_UPDATE_COMMAND_UI) are run by direct calls with a CCmdUI, never through a
// message: the library has no message numbers of its own.
#pragma once

#include <bit>

#include "afx/object.h"
#include "win/types.h"

#pragma GCC visibility push(hidden)

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

using AFX_PMSG = void (CCmdTarget::*)();

// The kinds of handlers, by the parameters the message gives them.
enum class AfxSig : unsigned char {
    end,            // ends a table
    vv,             // void ()
    vw,             // void (UINT): command ranges (the id), timers (the event id)
    bw,             // BOOL (UINT): ON_COMMAND_EX, TRUE when handled
    cmdui,          // void (CCmdUI*)
    lwl,            // LRESULT (WPARAM, LPARAM): ON_MESSAGE
    is,             // int (LPCREATESTRUCT): WM_CREATE, -1 refuses the window
    vwii,           // void (UINT, int, int): WM_SIZE
    vwp,            // void (UINT, CPoint): mouse messages
    vwww,           // void (UINT, UINT, UINT): key messages
    vW,             // void (CWnd*): WM_SETFOCUS, WM_KILLFOCUS
    vwwScroll,      // void (UINT, UINT, CScrollBar*): WM_HSCROLL, WM_VSCROLL
    bWww,           // BOOL (CWnd*, UINT, UINT): WM_SETCURSOR
    vDrawItem,      // void (int, LPDRAWITEMSTRUCT)
    vMeasureItem,   // void (int, LPMEASUREITEMSTRUCT)
    iCompareItem,   // int (int, LPCOMPAREITEMSTRUCT)
    vDeleteItem,    // void (int, LPDELETEITEMSTRUCT)
    vMinMax,        // void (MINMAXINFO*)
    vbw,            // void (BOOL, UINT): WM_SHOWWINDOW
    vMenuPopup,     // void (CMenu*, UINT, BOOL): WM_INITMENUPOPUP
    vwW,            // void (UINT, CWnd*): WM_ENTERIDLE
    vbWW,           // void (BOOL, CWnd*, CWnd*): WM_MDIACTIVATE
    vwl,            // void (UINT, LPARAM): WM_SYSCOMMAND
    vwWb,           // void (UINT, CWnd*, BOOL): WM_ACTIVATE
    wv,             // UINT (): WM_GETDLGCODE
    iwWw,           // int (UINT, CListBox*, UINT): WM_VKEYTOITEM, WM_CHARTOITEM
    bv,             // BOOL (): WM_INITDIALOG through OnInitDialog
    bD,             // BOOL (CDC*): WM_ERASEBKGND
    vD,             // void (CDC*): WM_ICONERASEBKGND
    hDWw,           // HBRUSH (CDC*, CWnd*, UINT): WM_CTLCOLOR
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // a window message, or WM_COMMAND for commands and notifications
    UINT nCode;     // notification code (CN_COMMAND for commands), 0 for window messages
    UINT nID;       // first command or control id
    UINT nLastID;   // last id of the range
    AfxSig nSig;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Codes of commands routed through OnCmdMsg. CN_COMMAND is a menu item, accelerator, posted
// command or BN_CLICKED; CN_UPDATE_COMMAND_UI asks an update handler (a code, not a message).
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// Filled instead of calling when a caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    AFX_PMSG pmf = nullptr;
};

namespace afx_internal {
// Handlers of every kind are kept as one member-function type and turned back into their own
// type, by the kind of their entry, before they are called.
template <class F>
AFX_PMSG ToHandler(F f) {
    static_assert(sizeof(F) == sizeof(AFX_PMSG));
    return std::bit_cast<AFX_PMSG>(f);
}
template <class F>
F FromHandler(AFX_PMSG pfn) {
    static_assert(sizeof(F) == sizeof(AFX_PMSG));
    return std::bit_cast<F>(pfn);
}
}  // namespace afx_internal

#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                              \
        using ThisClass [[maybe_unused]] = theClass;                               \
        using TheBaseClass = baseClass;                                            \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                               \
    {0, 0, 0, 0, AfxSig::end, nullptr}};                                                \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
    return &messageMap;                                                                 \
    }

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Finds and runs the handler of a command (nCode CN_COMMAND or a notification code) or an
    // update handler (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI). With pHandlerInfo it only tells
    // whether a handler exists. TRUE when one was found (for ON_COMMAND_EX: when it said so).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor, counted: the cursor comes back when every Begin has its End.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The entry for a window message in this class's table or its bases', or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The state of one user-interface item (menu item, tool bar button, control) that an update
// handler sets. The default actions change a menu item by position, or enable the other window.
class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;
    UINT m_nIndexMax = 0;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);
    // Lets the next target in the routing have its say too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target's update handler. Without one, and when told to, disables the item unless the
    // target has a command handler for it. TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};

// Shows the wait cursor for its lifetime.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};

#pragma GCC visibility pop
