// User dictionary header test; see dic_header.h.
#include "dic_header.h"

#include <stdio.h>
#include <strings.h>

#include "opt_layout.h"

// A file that cannot be opened, or is too short to hold kOptHdrCount + 4 bytes at
// kOptHeaderOffset, counts as not a user dictionary.
bool IsUserDictionary(const std::string &sPath)
{
    FILE *fp = fopen(sPath.c_str(), "rb");
    if (fp == nullptr)
        return false;
    unsigned char h[kOptHdrCount + 4];
    bool bRead = fseek(fp, kOptHeaderOffset, SEEK_SET) == 0 &&
                 fread(h, 1, sizeof h, fp) == sizeof h;
    fclose(fp);
    return bRead && OptHeaderFormat(h) && OptHeaderUser(h) && OptHeaderCount(h) != 0;
}

bool HasUsrExtension(const std::string &sPath)
{
    // Requiring 5 characters means something must come before ".usr", so ".usr" alone fails.
    return sPath.size() >= 5 &&
           strcasecmp(sPath.c_str() + sPath.size() - 4, ".usr") == 0;
}
