// The numbers by which modules bind KVPROC's entry points.
#include "win/library.h"

#define KVPROC_ENTRY(ordinal, function) OrdinalEntry{ordinal, #function}
LAYER_ORDINAL_TABLE(kvproc, KVPROC_ENTRY(19, kvproc_date_text_to_day), KVPROC_ENTRY(23, kvproc_today_text));
