#include "groupsched/requests/request_queues.h"

#include <utility>

#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "win/layer.h"
#include "win/windows.h"

namespace {

teamcal::RequestQueues g_queues;

const layer::ResetPart reset{[] { g_queues.Clear(); }};

template <class T>
std::optional<T> TakeLast(std::vector<T>& items) {
    if (items.empty()) return std::nullopt;
    std::optional<T> last(std::move(items.back()));
    items.pop_back();
    return last;
}

}  // namespace

namespace teamcal {

void RequestQueues::AddDialog(SHORT templateId, const WGREQUEST& request) {
    m_dialogs.push_back(QueuedRequestDialog{templateId, WGREQUEST(&request)});
}

std::optional<QueuedRequestDialog> RequestQueues::TakeNewestDialog() { return TakeLast(m_dialogs); }

void RequestQueues::AddNotice(std::string text) { m_notices.push_back(std::move(text)); }

std::optional<std::string> RequestQueues::TakeNewestNotice() { return TakeLast(m_notices); }

void RequestQueues::Clear() {
    m_dialogs.clear();
    m_notices.clear();
}

RequestQueues& ModuleRequestQueues() { return g_queues; }

}  // namespace teamcal

void QueueRequestDialog(SHORT templateId, const WGREQUEST* request) {
    if (request && teamcal::HasModuleWindow()) teamcal::ModuleRequestQueues().AddDialog(templateId, *request);
}

void QueueResourceNotice(CString text) {
    if (teamcal::HasModuleWindow()) teamcal::ModuleRequestQueues().AddNotice(static_cast<LPCSTR>(text));
}

void ShowResourceNotices() {
    while (auto notice = teamcal::ModuleRequestQueues().TakeNewestNotice()) {
        teamcal::TimerMessageBox(teamcal::ModuleWindow(), notice->c_str(), "Resource Scheduling",
                                 MB_OK | MB_ICONINFORMATION);
    }
}
