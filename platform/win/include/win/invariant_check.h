// Invariant checks of the platform's libraries. INVARIANT_CHECK(what, cond) aborts with the file,
// line, the checked part's name and the condition when cond is false, in builds with
// WG_CHECK_INVARIANTS (the sanitizer build); elsewhere cond is not evaluated.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace layer {

#if defined(WG_CHECK_INVARIANTS)
constexpr bool kCheckInvariants = true;
#else
constexpr bool kCheckInvariants = false;
#endif

[[noreturn]] inline void InvariantFailed(const char* file, int line, const char* what, const char* condition) {
    std::fprintf(stderr, "%s:%d: %s invariant failed: %s\n", file, line, what, condition);
    std::abort();
}

}  // namespace layer

#if defined(WG_CHECK_INVARIANTS)
#define INVARIANT_CHECK(what, cond) \
    ((cond) ? static_cast<void>(0) : ::layer::InvariantFailed(__FILE__, __LINE__, what, #cond))
#else
// sizeof keeps the names in cond used without evaluating it.
#define INVARIANT_CHECK(what, cond) static_cast<void>(sizeof(static_cast<bool>(cond)))
#endif
