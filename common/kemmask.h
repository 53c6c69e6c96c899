// The one byte every dictionary area is XOR-ed with on disk.
//
// The engine removes it when reading, the user dictionary builder and the
// dictionary compiler apply it when writing; all three include this header so
// that the value exists in exactly one place. Changing it invalidates every
// dictionary file ever written.
#ifndef KEM_COMMON_KEMMASK_H
#define KEM_COMMON_KEMMASK_H

#define KEM_DATA_MASK 0xA5u

#endif
