// Whether two site paths name the same directory: each is mapped as the system's paths are,
// made canonical as far as it exists, and compared with one trailing separator.
#pragma once

bool IsSameSiteDirectory(const char* a, const char* b);
