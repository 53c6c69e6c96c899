// Replacing a file so that nothing the user had is ever lost.
//
// Every program and library that writes a file the user keeps writes it
// here: a complete new file is written beside the old one under a temporary
// name, synced, renamed over the old one, and the directory is synced. A
// failure at any point before the rename leaves the old file as it was and
// removes the temporary file. A process killed in the middle leaves the old
// file and a temporary file, which the next write of the same file removes.
//
// Standard library and POSIX only: the builder library uses it too.
#ifndef KEM_COMMON_SAFE_WRITE_H
#define KEM_COMMON_SAFE_WRITE_H

#include <stddef.h>
#include <stdio.h>

// A file being written under a temporary name.
struct SAFEFILE;

// Starts replacing lpszPath (a symbolic link is followed: the file it names
// is replaced and the link stays). Null on failure with errno set.
SAFEFILE *SafeOpen(const char *lpszPath);
// A stdio stream over the new file: writes, seeks and reads. Do not fclose
// it; SafeCommit and SafeAbort do.
FILE *SafeStream(SAFEFILE *lpSafe);
// Flushes and syncs the new file and renames it over the old one. The new
// file takes the permissions of the one it replaces (a new one those the
// umask allows). On false the old file is unchanged and the temporary file
// is gone. Frees lpSafe either way.
bool SafeCommit(SAFEFILE *lpSafe);
// Drops the new file; the old one stays. Frees lpSafe.
void SafeAbort(SAFEFILE *lpSafe);
// The whole file in one call.
bool SafeWriteFile(const char *lpszPath, const void *lpData, size_t nSize);

// Fault injection for tests. Every step that changes something on disk
// counts: creating the temporary file, each write, the file sync, the
// close, the rename and the directory sync. The step nStep (1-based,
// counted from this call) then fails as nKind says; nStep 0 injects
// nothing. SafeSteps reports the steps counted since the last call, so a
// test can visit every step of a write in turn.
enum {
    SAFE_FAULT_NONE = 0,
    SAFE_FAULT_FAIL,    // the call fails with EIO
    SAFE_FAULT_SHORT,   // a write stores half of its bytes (then works on)
    SAFE_FAULT_NOSPACE, // the call fails with ENOSPC
    SAFE_FAULT_KILL,    // the process ends at once, as if killed
};
void SafeInjectFault(int nStep, int nKind);
int SafeSteps();

#endif
