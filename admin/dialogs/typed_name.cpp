#include "admin/dialogs/typed_name.h"

std::string CutTrailingSpaces(std::string name) {
    std::size_t end = name.find_last_not_of(' ');
    name.erase(end == std::string::npos ? 0 : end + 1);
    return name;
}
