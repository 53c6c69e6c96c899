// Fixed-width types shared by the engine, the builder and the programs.
//
// The dictionary records were laid out for a platform whose `long` and file
// handles are 32 bits wide. On Linux `long` is 64 bits, so every record and
// every exported signature uses these aliases instead of the C types.
#ifndef KEM_COMMON_KEMTYPES_H
#define KEM_COMMON_KEMTYPES_H

#include <stdint.h>

typedef int32_t LONG;      // signed 32-bit, the records' "long"
typedef int32_t HFILE;     // file handle as stored in records; -1 = not open
typedef uint16_t WORD;     // 16-bit character code (Shift-JIS, JIS, sort key)
typedef uint8_t BYTE;
typedef char *LPSTR;       // NUL-terminated Shift-JIS text or a byte buffer
typedef const char *LPCSTR;

#endif
