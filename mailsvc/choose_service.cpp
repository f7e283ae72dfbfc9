// Choosing between the logged-on services.
#include "mailsvc/choose_service.h"

#include "mailsvc/select_service_dlg.h"
#include "mailsvc/service_iterator.h"
#include "mailsvc/service_registry.h"

CMailService* ChooseService(CWnd* pParent, SHORT* cancelled) {
    CServiceIterator it(-1);
    CMailService* first = it.FirstLoggedOnService();
    if (first == nullptr || it.NextLoggedOnService() == nullptr) return first;
    CSelectServiceDlg dialog(pParent);
    const int result = dialog.DoModal();
    if (cancelled != nullptr) *cancelled = result == IDCANCEL ? 1 : 0;
    if (result == 0) return first;
    return GetService(dialog.m_nServiceId);
}
