// Conventions every dictionary file shares, whoever writes or reads it: the
// engine, the user dictionary builder, the compiler and the tools.
//
// Numbers inside the areas are big-endian, one to three bytes; offsets are
// three bytes wide and 0xFFFFFF stands for "none" (no link, no meaning).
// Only the size tables of the headers are little-endian.
#ifndef KEM_COMMON_DIC_FORMAT_H
#define KEM_COMMON_DIC_FORMAT_H

#include "kemtypes.h"

constexpr LONG kNoOffset = 0xFFFFFF;  // "none" in a 3-byte offset field

// The big-endian number of iBytes (1-3) bytes at p.
inline LONG GetBE(const unsigned char *p, int iBytes) {
    LONG v = 0;
    for (int i = 0; i < iBytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// The little-endian 4-byte number at p (the headers' size tables).
inline uint32_t GetLE32(const unsigned char *p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}

#endif
