// The numbers by which modules bind KVDRAG's entry points.
#include "win/library.h"

#define KVDRAG_ENTRY(ordinal, function) OrdinalEntry{ordinal, #function}
LAYER_ORDINAL_TABLE(kvdrag, KVDRAG_ENTRY(11, kvdrag_format_id), KVDRAG_ENTRY(14, kvdrag_query_message),
                    KVDRAG_ENTRY(15, kvdrag_drop_message), KVDRAG_ENTRY(16, kvdrag_third_message),
                    KVDRAG_ENTRY(17, kvdrag_fourth_message));
