// The memo files open in this process, by handle.
#pragma once

#include <memory>
#include <string>

#include "memo_store.h"
#include "win/types.h"

namespace kvapi {

// The handle of the store (never 0), 0 for a null store or a full table.
DWORD AddMemoStore(std::unique_ptr<MemoStore> store);
// Null for 0 or a closed handle.
MemoStore* FindMemoStore(DWORD handle);
void CloseMemoStore(DWORD handle);

}  // namespace kvapi
