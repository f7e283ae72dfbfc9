// MAPIFreeBuffer: gives back any one result buffer of this library.
#include "host/mapi.h"
#include "mapi_buffers.h"

extern "C" ULONG MAPIFreeBuffer(LPVOID pv) {
    if (pv == nullptr) return SUCCESS_SUCCESS;
    return mapi::FreeHandedOut(pv) ? SUCCESS_SUCCESS : MAPI_E_FAILURE;
}
