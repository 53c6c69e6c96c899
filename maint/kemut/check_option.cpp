// The option dictionary check, the same test the engine makes before it
// opens a dictionary: the maintenance program accepts a file for editing
// only when the viewer could use it.
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>

#include "kemmask.h"
#include "kemut.h"

LONG CheckOption(LPCSTR lpszPath) {
    if (!lpszPath) return -3;
    size_t len = std::strlen(lpszPath);
    if (len < 5) return -3;
    const char *ext = lpszPath + len - 4;
    bool packaged = strcasecmp(ext, ".opt") == 0;
    if (!packaged && strcasecmp(ext, ".usr") != 0) return -3;
    int fd = open(lpszPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    unsigned char h[128];
    LONG result;
    if (pread(fd, h, sizeof h, 40) != static_cast<ssize_t>(sizeof h)) {
        result = -2;
    } else {
        bool common = h[38] == KEM_DATA_MASK && h[41] == 1 && h[42] == 1 && h[43] == 0;
        bool userMark = h[39] == 0xFF && h[40] == 0xFF;
        if (packaged)
            result = common && !userMark ? 2 : -3;
        else
            result = common && userMark && (h[44] | h[45] | h[46] | h[47]) != 0 ? 1 : -3;
    }
    if (close(fd) != 0) return -1;
    return result;
}
