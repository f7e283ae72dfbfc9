// The integer keys of [GROUP SCHEDULE]: each with its default and the form it is written in.
#pragma once

#include "groupsched/data/settings/group_schedule_section.h"
#include "win/windows.h"

enum class WrittenAs { Signed, Unsigned };  // "%d" or "%u"

struct IntegerSetting {
    const char* key;
    int defaultValue;
    WrittenAs writtenAs;
};

inline constexpr IntegerSetting kNumWorkgroups{"NUMWORKGROUPS", 0, WrittenAs::Signed};
inline constexpr IntegerSetting kNotifyOfRequest{"NOTIFYOFREQUEST", 1, WrittenAs::Signed};
inline constexpr IntegerSetting kNetworkInterval{"NETWORKINTERVAL", 10, WrittenAs::Signed};
inline constexpr IntegerSetting kMakerAttendDefault{"MakerAttendApptDefault", 1, WrittenAs::Signed};
inline constexpr IntegerSetting kPurgeOutbox{"PURGEOUTBOX", 1, WrittenAs::Signed};
inline constexpr IntegerSetting kPurgeDays{"PURGEDAYS", 5, WrittenAs::Unsigned};
inline constexpr IntegerSetting kViewAllUsers{"ViewAllUsers", 1, WrittenAs::Unsigned};
inline constexpr IntegerSetting kInbox{"INBOX", 0, WrittenAs::Signed};
inline constexpr IntegerSetting kOutbox{"OUTBOX", 0, WrittenAs::Signed};
inline constexpr IntegerSetting kNameWidth{"NAME WIDTH", 137, WrittenAs::Signed};
inline constexpr IntegerSetting kDefaultSavePassword{"DefaultSavePassword", 1, WrittenAs::Signed};
// Its default is the reader's (the module window's pane height).
inline constexpr IntegerSetting kBoxHeight{"BOX HEIGHT", 0, WrittenAs::Signed};

// The key's value as decimal text, the setting's default (or the given one) when missing.
int ReadIntegerSetting(const IntegerSetting& setting);
int ReadIntegerSetting(const IntegerSetting& setting, int defaultValue);
BOOL WriteIntegerSetting(const IntegerSetting& setting, int value);
