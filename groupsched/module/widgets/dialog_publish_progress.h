// The progress of publishing shown in a progress dialog over a window: made with the dialog,
// which goes when this does.
#pragma once

#include <memory>

#include "groupsched/data/publishing/publish_progress.h"
#include "groupsched/module/widgets/progress_dlg.h"

#pragma GCC visibility push(hidden)

class DialogPublishProgress : public PublishProgress {
public:
    explicit DialogPublishProgress(CWnd* pParent);
    ~DialogPublishProgress() override;
    DialogPublishProgress(const DialogPublishProgress&) = delete;
    DialogPublishProgress& operator=(const DialogPublishProgress&) = delete;

    void SetRange(int range) override;
    void SetPosition(int position) override;
    void SetText(const std::string& text) override;

    CProgressDlg& Dialog() { return *m_dialog; }

private:
    std::unique_ptr<CProgressDlg> m_dialog;
};

#pragma GCC visibility pop
