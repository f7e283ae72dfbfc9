// TEAMCAL's workgroup data library: the file layer over the indexed-file engine, the lock file
// and the site lock, the site status and request numbers, and the group-scheduling settings.
#pragma once

#include "groupsched/filelayer/indexed_data_file.h"
#include "groupsched/filelayer/lock_file.h"
#include "groupsched/filelayer/locking_indexed_data_file.h"
#include "groupsched/filelayer/locking_memo_file.h"
#include "groupsched/filelayer/site_file_group.h"
#include "groupsched/settings/site_path.h"
#include "groupsched/site/request_serial.h"
#include "groupsched/site/site_lock.h"
#include "groupsched/site/site_status.h"
#include "groupsched/settings/access_passwords.h"
#include "groupsched/settings/connect_state.h"
#include "groupsched/settings/group_settings.h"
#include "groupsched/settings/integer_setting.h"
#include "groupsched/settings/workgroup_names.h"
#include "groupsched/records/member_list_record.h"
#include "groupsched/records/site_keys.h"
#include "groupsched/records/wg_appointment.h"
#include "groupsched/records/wg_member.h"
#include "groupsched/workgroups/member_list.h"
