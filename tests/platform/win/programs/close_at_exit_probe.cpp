// Opens the file named on the command line, locks a byte of it and leaves the handle to an object
// with static storage, which unlocks, seeks and closes it only when statics are destroyed after
// main returns, as a program's document may release its site lock. Exits 0 when that works.
#include <cstdio>

#include "win/files.h"

namespace {

struct ClosedAtExit {
    HFILE file = HFILE_ERROR;
    ~ClosedAtExit() {
        if (file == HFILE_ERROR) return;
        _llseek(file, 0, 0);
        if (_lclose(file) != 0) std::fputs("closing at exit failed\n", stderr);
    }
};

// Constructed before main, so destroyed after everything the layer makes on first use.
ClosedAtExit lastToGo;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    lastToGo.file = _lopen(argv[1], OF_READWRITE);
    return lastToGo.file == HFILE_ERROR ? 1 : 0;
}
