#include "admin/dialogs/owner_warning.h"

#include <cstdio>
#include <cstring>

#include "admin/dialogs/admin_boxes.h"

namespace {

constexpr std::size_t kWarningLength = 686;
constexpr char kOpening[] = "User %s is the owner of the following resource(s):\n\r\n\r";
constexpr char kClosing[] =
    "\n\rThe name change from %s to %s\n\rrequires the above resources to be updated.  Edit each\n\rof the "
    "resource(s) above and update the Owner\n\rName field.";

template <typename... Args>
std::string Format(const char* pattern, const Args&... args) {
    int length = std::snprintf(nullptr, 0, pattern, args.c_str()...);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args.c_str()...);
    return text;
}

std::vector<std::string> OwnedResources(CWorkgroupDoc& doc, const std::string& user) {
    std::vector<std::string> names;
    WGMEMBER stored;
    CPtrArray items;
    if (!doc.GetMember(user.c_str(), &stored) || !doc.GetOwnedResources(&stored, &items)) return names;
    for (int i = 0; i < items.GetSize(); ++i) names.emplace_back(static_cast<const SMemberItem*>(items[i])->name);
    FreeMemberItems(items);
    return names;
}

}  // namespace

void AppendResourceLines(std::string& text, const std::vector<std::string>& resources, std::size_t listEnd) {
    for (const std::string& resource : resources) {
        if (text.size() >= listEnd) break;
        text += "\t" + resource + "\n\r";
    }
}

std::string OwnerWarningText(const std::string& oldName, const std::string& newName,
                             const std::vector<std::string>& resources) {
    std::string text = Format(kOpening, oldName);
    AppendResourceLines(text, resources, kWarningLength - std::strlen(kClosing));
    return text + Format(kClosing, oldName, newName);
}

void WarnWhenOwner(HWND owner, CWorkgroupDoc& doc, const std::string& oldName, const std::string& newName) {
    if (newName == oldName) return;
    std::vector<std::string> resources = OwnedResources(doc, oldName);
    if (resources.empty()) return;
    WarnBox(owner, OwnerWarningText(oldName, newName, resources).c_str(), "User is an Owner");
}
