// User dictionary header test; see dic_header.h.
#include "dic_header.h"

#include <stdio.h>
#include <strings.h>

#include "kemmask.h"

bool IsUserDictionary(const std::string &sPath)
{
    FILE *fp = fopen(sPath.c_str(), "rb");
    if (fp == nullptr)
        return false;
    unsigned char h[48];
    bool bRead = fseek(fp, 40, SEEK_SET) == 0 &&
                 fread(h, 1, sizeof h, fp) == sizeof h;
    fclose(fp);
    return bRead && h[38] == KEM_DATA_MASK && h[39] == 0xFF &&
           h[40] == 0xFF && h[41] == 0x01 && h[42] == 0x01 && h[43] == 0x00 &&
           (h[44] | h[45] | h[46] | h[47]) != 0;
}

bool HasUsrExtension(const std::string &sPath)
{
    return sPath.size() >= 5 &&
           strcasecmp(sPath.c_str() + sPath.size() - 4, ".usr") == 0;
}
