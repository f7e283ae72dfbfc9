// The engine's invariant check. ACCESS_CHECK(cond) aborts with the file, line and condition when
// cond is false, in builds with WG_CHECK_INVARIANTS (the sanitizer build); elsewhere cond is not
// evaluated. It checks only what the engine itself made in the current call: a page read from the
// file is outside input, and a fault in one gives a result code, never an abort.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace engine {

#if defined(WG_CHECK_INVARIANTS)
constexpr bool kCheckInvariants = true;
#else
constexpr bool kCheckInvariants = false;
#endif

[[noreturn]] inline void InvariantFailed(const char* file, int line, const char* condition) {
    std::fprintf(stderr, "%s:%d: engine invariant failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace engine

#if defined(WG_CHECK_INVARIANTS)
#define ACCESS_CHECK(cond) ((cond) ? static_cast<void>(0) : ::engine::InvariantFailed(__FILE__, __LINE__, #cond))
#else
// sizeof keeps the names in cond used without evaluating it.
#define ACCESS_CHECK(cond) static_cast<void>(sizeof(static_cast<bool>(cond)))
#endif
