// Mapped file pages whose file another program may cut short: a read of such a page past the
// file's end raises SIGBUS, which would stop the process. The engine's handler puts a page of
// 0xFF bytes in the guarded page's place and marks it lost; any other SIGBUS goes to the handler
// there was before, or ends the process as it would have.
#pragma once

#include <cstddef>
#include <optional>

namespace engine {

// Guards a mapped page of kPageSize bytes; nullopt when the handler cannot be installed or too
// many pages are guarded (the caller then does without the mapping).
std::optional<std::size_t> GuardPage(const void* page);
// Call before the page is unmapped.
void ReleaseGuard(std::size_t guard);
// True once a read of the page came past its file's end.
bool GuardLost(std::size_t guard);

}  // namespace engine
