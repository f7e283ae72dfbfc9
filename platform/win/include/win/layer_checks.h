// The layer's invariant checks (not part of the system API). LAYER_CHECK(cond) aborts with the
// file, line and condition when cond is false, in builds with WG_CHECK_INVARIANTS (the sanitizer
// build); elsewhere cond is not evaluated. The verdict functions answer in every build.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace layer {

#if defined(WG_CHECK_INVARIANTS)
constexpr bool kCheckInvariants = true;
#else
constexpr bool kCheckInvariants = false;
#endif

[[noreturn]] inline void InvariantFailed(const char* file, int line, const char* condition) {
    std::fprintf(stderr, "%s:%d: layer invariant failed: %s\n", file, line, condition);
    std::abort();
}

// The first fault in the window table and the window tree, or empty when they are sound: every
// window's handle finds it in the table; a child is on its parent's list once, a top-level window
// on the top-level list once, and on no other list; every listed window names that list's owner
// as its parent; no window is its own ancestor or owner. Walks every window: for tests.
std::string WindowTreeFault();

}  // namespace layer

#if defined(WG_CHECK_INVARIANTS)
#define LAYER_CHECK(cond) ((cond) ? static_cast<void>(0) : ::layer::InvariantFailed(__FILE__, __LINE__, #cond))
#else
// sizeof keeps the names in cond used without evaluating it.
#define LAYER_CHECK(cond) static_cast<void>(sizeof(static_cast<bool>(cond)))
#endif
