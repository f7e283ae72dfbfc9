// A print library of the tests' own: OnFilePrint keeps a copy of the file it is given (in the
// file $RECORDING_PRESS_COPY) and the arguments of the call (in that file's name + ".call").
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/press.h"
#include "win/paths.h"

extern "C" LONG OnFilePrint(LPCSTR kind, LPCSTR path, DWORD reserved, HWND parent) {
    const char* copy = std::getenv("RECORDING_PRESS_COPY");
    if (copy == nullptr || path == nullptr) return 1;
    std::ifstream given(layer::MapPath(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << given.rdbuf();
    std::ofstream(copy, std::ios::binary) << bytes.str();
    std::ofstream(std::string(copy) + ".call") << (kind != nullptr ? kind : "(null)") << "\n"
                                               << path << "\n"
                                               << reserved << "\n"
                                               << parent.value() << "\n";
    return 0;
}
