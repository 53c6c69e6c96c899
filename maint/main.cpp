// The user dictionary maintenance program KEMUD.
#include "kemud.h"

int main(int argc, char **argv) {
    if (!WinInitialize(argc, argv)) return 1;
    if (KemudStart()) WinRunMessageLoop();
    KemudCleanup();
    WinTerminate();
    return 0;
}
