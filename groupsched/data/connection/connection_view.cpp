/*
 * Keeps one borrowed pointer: a later registration replaces it, and null clears it.
 */
#include "groupsched/data/connection/connection_view.h"

namespace teamcal {
namespace {

ConnectionView* g_view = nullptr;

}  // namespace

ConnectionView* RegisteredConnectionView() { return g_view; }
void RegisterConnectionView(ConnectionView* view) { g_view = view; }

}  // namespace teamcal
