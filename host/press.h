// PRESS, the print library ("PRESS.DLL", loaded by name at run time and bound by name): prints a
// text file. Here (lib/libpress.so) it lays the text out on pages with the layer's monospaced font
// and writes a PDF into the user's print folder: the directory that the environment variable
// CORVAN_PRINT_FOLDER names, else "corvan-prints" in the user's home directory, made private to
// the user when missing. Each print is a new file "<kind>-<n>.pdf", never one that exists. The
// call returns when the file is written, so the caller may delete its text file at once.
#pragma once

#include "win/types.h"

// kind names the print ("Mail"); path is the text file (read up to its first NUL byte); reserved
// is 0. 0 when the PDF was written.
using LPONFILEPRINT = LONG (*)(LPCSTR kind, LPCSTR path, DWORD reserved, HWND parent);

extern "C" LONG OnFilePrint(LPCSTR kind, LPCSTR path, DWORD reserved, HWND parent);
