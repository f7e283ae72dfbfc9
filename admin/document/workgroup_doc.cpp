#include "admin/document/workgroup_doc.h"

#include <cstring>

#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/site/site_status.h"

IMPLEMENT_DYNCREATE(CWorkgroupDoc, CDocument)

CWorkgroupDoc::CWorkgroupDoc() : m_siteDirectory{}, m_open(0), m_siteLocked(0) {}

CWorkgroupDoc::~CWorkgroupDoc() {
    // The main window may go by any route (Alt+F4, the system menu): the site lock goes with it.
    if (m_siteLocked) ENDSITELOCK();
    m_open = 0;
    m_siteLocked = 0;
}

int CWorkgroupDoc::OpenWorkgroup(const char* siteDirectory, int lock) {
    if (!siteDirectory || siteDirectory[0] == '\0' || std::strlen(siteDirectory) >= sizeof m_siteDirectory) {
        return kOpenNoSite;
    }
    if (!WORKGROUPEXISTS(siteDirectory)) return kOpenNoSite;
    CloseWorkgroup();
    if (lock && !BEGINSITELOCK(TRUE, TRUE, "login", siteDirectory)) return kOpenLockRefused;
    std::strcpy(m_siteDirectory, siteDirectory);
    m_open = 1;
    m_siteLocked = lock ? 1 : 0;
    return kOpened;
}

void CWorkgroupDoc::CloseWorkgroup() {
    if (m_open) {
        m_open = 0;
        m_siteDirectory[0] = '\0';
    }
    if (m_siteLocked) {
        ENDSITELOCK();
        m_siteLocked = 0;
    }
}

bool CWorkgroupDoc::SiteReachable() const { return m_open && WORKGROUPEXISTS(m_siteDirectory); }

BOOL CWorkgroupDoc::HasAdminPassword() {
    return SiteReachable() && GETWORKGROUPINFO(m_siteDirectory, nullptr, nullptr);
}

BOOL CWorkgroupDoc::CheckAdminPassword(const char* typed) {
    return SiteReachable() && typed && VERIFYWORKGROUPPASSWORD(m_siteDirectory, typed);
}

BOOL CWorkgroupDoc::SetAdminPassword(const char* oldPassword, const char* newPassword) {
    if (!newPassword || !CheckAdminPassword(oldPassword ? oldPassword : "")) return FALSE;
    return SAVEWORKGROUPPASSWORD(newPassword, m_siteDirectory);
}
