// Publishing the user's host schedule: his current and future host appointments replace what he
// published at the site before, so that other members see his busy time.
#pragma once

#include "groupsched/data/publishing/publish_progress.h"
#include "win/windows.h"

// Host appointments read and published at a time.
constexpr int kPublishBlockRecords = 30;

// Takes the site lock without waiting, removes the user's published appointments (his group
// appointments stay) and recurring appointments from the site, then adds his live host
// appointments from today on that are neither kind 2 nor marked in byte 51, reporting each step
// to the progress. 1, or 0 when the site lock is not obtained.
BOOL PublishSchedule(int workgroupIndex, PublishProgress& progress);
