// Private profiles: applications holding keys holding string values.
//
// The file is UTF-8 text a Linux user can read and edit:
//     [application]
//     key=value
// Names and values cross this interface in Shift-JIS. Each line is decoded
// on its own (UTF-8, else Shift-JIS as older tools wrote it); a line that is
// neither is kept byte for byte and never rewritten. Every write replaces
// the file atomically (a complete new file renamed over it), so a crash
// never leaves it half written; a profile that could not be read in full is
// never written.
#ifndef KEM_PLATFORM_KPPRF_H
#define KEM_PLATFORM_KPPRF_H

#include "kemtypes.h"

struct KPPROFILE;
typedef KPPROFILE *HINI;

// Opens (reads) the profile file; a missing file opens empty. Returns null
// only when memory runs out or path is null.
HINI PrfOpenProfile(const char *path);
// Copies the value (or the default) into buf, at most size-1 bytes and a NUL;
// a value cut in the middle of a double-byte character loses that character.
// Returns the length copied.
int PrfQueryProfileString(HINI hini, const char *app, const char *key,
                          const char *def, char *buf, int size);
// The value as a decimal integer; def when missing, not a number, or outside
// the range of LONG.
LONG PrfQueryProfileInt(HINI hini, const char *app, const char *key, LONG def);
// Sets (value null: deletes) a key and writes the file at once. Returns
// false when the file could not be written.
bool PrfWriteProfileString(HINI hini, const char *app, const char *key,
                           const char *value);
void PrfCloseProfile(HINI hini);

#endif
