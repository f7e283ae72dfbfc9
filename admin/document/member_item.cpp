#include "admin/document/member_item.h"

#include "groupsched/data/records/fixed_text.h"

void AppendMemberItem(CPtrArray& items, const std::string& name, SHORT type) {
    auto* item = new SMemberItem{};
    SetField(item->name, name.c_str());
    item->type = type;
    items.Add(item);
}

void AppendWorkgroupName(CPtrArray& names, const std::string& name) {
    auto* text = new char[32]{};
    CopyFieldText(text, 32, name.c_str(), 31);
    names.Add(text);
}

void FreeMemberItems(CPtrArray& items) {
    for (int i = 0; i < items.GetSize(); ++i) delete static_cast<SMemberItem*>(items[i]);
    items.RemoveAll();
}

void FreeWorkgroupNames(CPtrArray& names) {
    for (int i = 0; i < names.GetSize(); ++i) delete[] static_cast<char*>(names[i]);
    names.RemoveAll();
}
