// The engine's view of an open dictionary file: a read-only mapping of the
// whole file plus the file position that seeks and reads share.
//
// Searches read a few bytes at a time all over an index; with the file mapped
// a read is a bounds check and a copy, with no system call. Handles are the
// operating system's descriptors, so a record's HFILE still means something
// to a debugger, but only descriptors this layer opened are served: a
// zero-filled or stale handle never reaches another part of the process.
#ifndef KEM_ENGINE_FILE_LAYER_H
#define KEM_ENGINE_FILE_LAYER_H

#include <cstddef>
#include <vector>

#include "kemtypes.h"

// Opens a file read-only. Returns its handle, or -1. The file is mapped (read
// into memory only where it cannot be mapped). A file replaced by a rename
// stays as it was for this handle; reads of a file cut short in place by
// another program fail instead of faulting. At most 1024 mapped files are
// open at once; beyond that an open fails.
HFILE KemFileOpen(LPCSTR lpszName);
// Closes a handle this layer opened. Returns 1, or -1 for any other handle.
LONG KemFileClose(HFILE hFile);
// Moves the file position: nOrigin 0 from the start, 1 from the current
// position. A position before the start fails (-1); one past the end is
// allowed and makes the next read short.
LONG KemFileSeek(HFILE hFile, int64_t lOffset, LONG nOrigin);
// Copies up to iCnt bytes from the file position into lpBuf, each XORed
// with byMask, and advances the position. Returns the number of bytes
// copied (0 at or past the end), or -1 for an unknown handle or a negative
// count.
LONG KemFileRead(HFILE hFile, void *lpBuf, LONG iCnt, unsigned char byMask = 0);
// Size of the open file in bytes, or -1 for an unknown handle.
int64_t KemFileSize(HFILE hFile);
// Copies iCnt bytes from lFrom without touching the file position, each
// XORed with byMask. Returns 1, or -1 for an unknown handle, a range outside
// the file, or a mapped file that another program cut short meanwhile (it
// reads as damaged from then on; the process is not stopped by SIGBUS).
LONG KemFileReadAt(HFILE hFile, int64_t lFrom, void *lpBuf, LONG iCnt, unsigned char byMask = 0);
// Starts loading the bytes at lFrom into the processor's cache for a read
// that follows soon, so that several such waits overlap. Does nothing for an
// unknown handle or a place outside the file; never faults.
void KemFilePrefetch(HFILE hFile, int64_t lFrom);
// A per-file list of record offsets under a key of the caller's choosing,
// which a search may build once and reuse until the file is closed; nullptr
// for an unknown handle. The list stays at its place while the file is open.
std::vector<LONG> *KemFileAreaIndex(HFILE hFile, int64_t nKey);
// The same list found through this thread's cache of the lists it used
// last, so that a search does not take the file table's lock for it: lists
// stay at their place until their file is closed, and a new open never
// shares the serial of an old one.
std::vector<LONG> *KemFileKeptList(HFILE hFile, int64_t nKey);
// A table of n numbers under a key of the caller's choosing, all 0 at first,
// kept until the file is closed; its pages take memory only once written.
// nullptr for an unknown handle, n of 0, an n other than the table's first,
// or no memory.
uint64_t *KemFileKeptTable(HFILE hFile, int64_t nKey, size_t n);
// A number that no other open of any file shares (0 for an unknown handle):
// what was kept for an open file may be cached under it.
uint64_t KemFileSerial(HFILE hFile);

#endif
