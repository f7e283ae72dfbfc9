// Version information: the version block a program or library declares in its resource table
// (win/resources.h), read from its module file by path.
//
//   DWORD handle; DWORD size = GetFileVersionInfoSize(path, &handle);
//   std::vector<BYTE> block(size); GetFileVersionInfo(path, handle, size, block.data());
//   void* text; UINT length; VerQueryValue(block.data(), "\\StringFileInfo\\040904E4\\FileVersion", &text, &length);
#pragma once

#include <vector>

#include "win/resources.h"
#include "win/types.h"

// The size of the module's version block; 0 when the file is no module of this process or it
// declares no block. handle is set to 0.
DWORD WINAPI GetFileVersionInfoSize(LPCSTR fileName, DWORD* handle);
// Copies the block into data (size bytes at most); FALSE when there is none or size is too small.
BOOL WINAPI GetFileVersionInfo(LPCSTR fileName, DWORD handle, DWORD size, void* data);
// Finds "\StringFileInfo\<language>\<key>" (language and key compared without regard to case)
// in a block: buffer points at the NUL-terminated value inside the block, length counts its
// characters and the NUL. FALSE when the block has no such value.
BOOL WINAPI VerQueryValue(const void* block, LPCSTR subBlock, void** buffer, UINT* length);

namespace layer {
// The block GetFileVersionInfo gives for these tables.
std::vector<BYTE> VersionBlock(const std::vector<VersionStringTable>& tables);
}  // namespace layer
