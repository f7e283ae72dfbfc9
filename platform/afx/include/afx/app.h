// CWinApp: the application object. Each program and each module has its own (one per copy of the
// library), made as a static object; its constructor makes it this module's AfxGetApp().
#pragma once

#include "afx/cmdtarget.h"
#include "afx/collections.h"
#include "afx/cstring.h"
#include "afx/globals.h"
#include "win/cursor.h"
#include "win/messages.h"
#include "win/resources.h"
#include "win/types.h"

#pragma GCC visibility push(hidden)

class CDocTemplate;
class CWnd;

// The string that names an application constructed without a name.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the title is string AFX_IDS_APP_TITLE of the module, read when first needed.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPCSTR m_lpCmdLine = "";
    int m_nCmdShow = SW_SHOWNORMAL;
    LPCSTR m_pszAppName = nullptr;
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: until WM_QUIT, each message goes to PreTranslateMessage and, unless it was
    // used up there, is translated and dispatched; when nothing waits, OnIdle runs.
    virtual int Run();
    // Offers the message to the objects of the windows from its window up to the main window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Deletes the temporary objects of FromHandle; FALSE: no more idle work.
    virtual BOOL OnIdle(LONG lCount);

    // Documents: the templates are the application's and are deleted with it.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
    // A new document from the first template (ID_FILE_NEW).
    void OnFileNew();
    // Closes every document of every template; FALSE when one refused.
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // Reads the title from the string table when none was given; the title or "".
    LPCSTR GetAppName();

    // Icons and cursors of this module's resources, and the system's stock ones.
    HICON LoadIcon(UINT nIDResource) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;

    // Runs InitApplication and InitInstance once: AfxWinMain does for a program, a module calls it
    // when it is first used. A module calls ExitInstance itself before it is unloaded.
    BOOL InitModule();

private:
    CPtrList m_templateList;
    CString m_titleFromResources;
    BOOL m_bInitialized = FALSE;
    int m_nExitCode = 0;
};

// The program's main: initialises the application object and runs it.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

#pragma GCC visibility pop
