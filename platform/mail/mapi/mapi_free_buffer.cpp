// MAPIFreeBuffer: gives back any one result buffer of this library. The meeting library is built
// with this file too, as its own MAPIFreeBuffer over the same buffers.
#include "host/mapi.h"
#include "mapi_buffers.h"

extern "C" ULONG MAPIFreeBuffer(LPVOID pv) {
    if (pv == nullptr) return SUCCESS_SUCCESS;
    return mapi::FreeHandedOut(pv) ? SUCCESS_SUCCESS : MAPI_E_FAILURE;
}
