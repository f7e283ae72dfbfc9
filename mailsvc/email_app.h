// CEmailApp: EMAIL's application object. Its start-up loads the mail services and the meeting
// library, its shut-down frees them. The library starts when its first export is called, and
// shuts down when it is unloaded (or when the layer is reset, which returns it to a library just
// loaded).
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CEmailApp : public CWinApp {
public:
    CEmailApp() = default;
    ~CEmailApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
};

// The library's application object (library_objects.cpp).
extern CEmailApp theApp;

// Runs the start-up once; FALSE when it failed (every export then answers its failure value).
BOOL EnsureLibraryStarted();
// Runs the shut-down when the library was started.
void ShutDownLibrary();

#pragma GCC visibility pop
