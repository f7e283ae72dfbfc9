// The resource registry and the table lookups.
#include "win/resources.h"

#include <strings.h>

#include <algorithm>
#include <vector>

#include "win/library.h"

namespace layer {
namespace {

struct Registration {
    const ResourceTable* table;
    const void* address;  // inside the module; its instance is found when first asked
};

// Registrations live as long as the modules that made them, whatever resets happen.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

template <class T>
const T* FindByName(std::span<const T> items, LPCSTR name) {
    if (name == nullptr) return nullptr;
    for (const T& item : items) {
        if (IS_INTRESOURCE(name)) {
            if (item.name == nullptr && item.id == static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name))) return &item;
        } else if (item.name != nullptr && strcasecmp(item.name, name) == 0) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

ModuleResources::ModuleResources(const ResourceTable& table) : table_(&table) {
    Registrations().push_back(Registration{table_, this});
}

ModuleResources::~ModuleResources() {
    auto& list = Registrations();
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Registration& r) { return r.address == this; }),
               list.end());
}

HINSTANCE ModuleResources::instance() const { return InstanceOfAddress(this); }

namespace {
// A module may register several tables (one per resource file): each is searched in turn.
template <class T>
const T* FindInModule(HINSTANCE instance, std::span<const T> ResourceTable::*member, LPCSTR name) {
    if (!instance) return nullptr;
    for (const Registration& r : Registrations())
        if (InstanceOfAddress(r.address) == instance)
            if (const T* found = FindByName(r.table->*member, name)) return found;
    return nullptr;
}
}  // namespace

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
    return FindInModule(instance, &ResourceTable::dialogs, name);
}

const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name) {
    return FindInModule(instance, &ResourceTable::menus, name);
}

const AcceleratorTemplate* FindAcceleratorTemplate(HINSTANCE instance, LPCSTR name) {
    return FindInModule(instance, &ResourceTable::accelerators, name);
}

const PictureResource* FindIcon(HINSTANCE instance, LPCSTR name) {
    return FindInModule(instance, &ResourceTable::icons, name);
}

const PictureResource* FindCursor(HINSTANCE instance, LPCSTR name) {
    return FindInModule(instance, &ResourceTable::cursors, name);
}

const PictureResource* FindBitmap(HINSTANCE instance, LPCSTR name) {
    return FindInModule(instance, &ResourceTable::bitmaps, name);
}

const char* FindString(HINSTANCE instance, UINT id) {
    if (!instance) return nullptr;
    for (const Registration& r : Registrations()) {
        if (InstanceOfAddress(r.address) != instance) continue;
        for (const StringResource& s : r.table->strings)
            if (s.id == id) return s.text;
    }
    return nullptr;
}

std::vector<VersionStringTable> FindVersionStrings(const std::string& modulePath) {
    std::vector<VersionStringTable> tables;
    for (const Registration& r : Registrations()) {
        if (ModulePath(InstanceOfAddress(r.address)) != modulePath) continue;
        tables.insert(tables.end(), r.table->version.begin(), r.table->version.end());
    }
    return tables;
}

std::string SubstituteArguments(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                out += arguments[index];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace layer

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = '\0';
    const char* text = layer::FindString(instance, id);
    if (text == nullptr) return 0;
    std::size_t n = std::min<std::size_t>(std::char_traits<char>::length(text), static_cast<std::size_t>(size - 1));
    std::copy(text, text + n, buffer);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
