// Libraries loaded at run time by name, bound by name and by ordinal.
#pragma once

#include "win/types.h"

// The ordinal table a library declares so that callers can bind its entry points by number:
//   LAYER_ORDINAL_TABLE({1, "LOGINSERVICES"}, {2, "LOGOUTSERVICES"})
struct OrdinalEntry {
    WORD ordinal;
    const char* name;
};
#define LAYER_ORDINAL_TABLE_SYMBOL "layer_ordinal_table"
#define LAYER_ORDINAL_TABLE(...)                                                              \
    extern "C" __attribute__((visibility("default"))) const OrdinalEntry layer_ordinal_table[] = { \
        __VA_ARGS__, {0, nullptr}}
