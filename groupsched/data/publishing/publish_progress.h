// The progress of publishing a schedule, as the progress dialog shows it: a range, a position in
// it and a line of text. RecordedPublishProgress keeps the steps for callers without a window.
#pragma once

#include <string>
#include <vector>

class PublishProgress {
public:
    virtual ~PublishProgress() = default;
    virtual void SetRange(int range) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetText(const std::string& text) = 0;
};

// Each step as a line: "range N", "position N" or "text T".
class RecordedPublishProgress : public PublishProgress {
public:
    void SetRange(int range) override;
    void SetPosition(int position) override;
    void SetText(const std::string& text) override;
    const std::vector<std::string>& Steps() const { return m_steps; }

private:
    std::vector<std::string> m_steps;
};
