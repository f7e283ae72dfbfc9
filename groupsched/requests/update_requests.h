// The user's update of the requests addressed to him: each record found is applied by its action
// and written back, the inbox listed anew and the outbox reloaded, all under the site lock. The
// module window's UpdateRequests calls it.
#pragma once

void UpdateRequests();
