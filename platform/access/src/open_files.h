// The engine's handles: 16-bit numbers for open data and key files, never 0, stale ones refused.
#pragma once

#include <memory>

#include "data_file.h"
#include "key_file.h"
#include "win/types.h"

namespace engine {

// Handle 0 when the table is full.
WORD AddDataFile(std::unique_ptr<DataFile> file);
WORD AddKeyFile(std::unique_ptr<KeyFile> file);
// Null for 0, a closed handle, or a handle of the other kind.
DataFile* FindDataFile(WORD handle);
KeyFile* FindKeyFile(WORD handle);
// Closes only a handle of that kind.
void CloseDataFile(WORD handle);
void CloseKeyFile(WORD handle);

}  // namespace engine
