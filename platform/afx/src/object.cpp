// CObject and the run-time class records.
#include "afx/object.h"

#include "win/strings.h"

namespace {

CRuntimeClass*& FirstClass() {
    static CRuntimeClass* first = nullptr;
    return first;
}

CRuntimeClass* NoBase() { return nullptr; }

}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, &NoBase,
                                       nullptr};
static const AFX_CLASSINIT afx_init_CObject(&CObject::classCObject);

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
    pNewClass->m_pNextClass = FirstClass();
    FirstClass() = pNewClass;
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pfnGetBaseClass()) {
        if (c == pBaseClass) return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
    for (CRuntimeClass* c = FirstClass(); c != nullptr; c = c->m_pNextClass) {
        if (lstrcmp(c->m_lpszClassName, lpszClassName) == 0) return c;
    }
    return nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }
