#include "groupsched/data/publishing/publish_progress.h"

void RecordedPublishProgress::SetRange(int range) { m_steps.push_back("range " + std::to_string(range)); }

void RecordedPublishProgress::SetPosition(int position) {
    m_steps.push_back("position " + std::to_string(position));
}

void RecordedPublishProgress::SetText(const std::string& text) { m_steps.push_back("text " + text); }
