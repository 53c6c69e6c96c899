// Small helpers for writing test strings that a reader can check code by
// code: Shift-JIS strings as lists of 16-bit values, dictionary-code strings
// as lists of byte values.
#ifndef KEM_TESTS_SUPPORT_TEST_STRINGS_H
#define KEM_TESTS_SUPPORT_TEST_STRINGS_H

#include <initializer_list>
#include <string>

#include "kemtypes.h"

// Shift-JIS string from double-byte values, high byte first: Sj({0x82A9}) is か.
inline std::string Sj(std::initializer_list<WORD> codes)
{
    std::string s;
    for (WORD w : codes) {
        s.push_back(static_cast<char>(w >> 8));
        s.push_back(static_cast<char>(w & 0xFF));
    }
    return s;
}

// Byte string from byte values: dictionary codes, or any raw bytes.
inline std::string Dc(std::initializer_list<int> codes)
{
    std::string s;
    for (int c : codes)
        s.push_back(static_cast<char>(c));
    return s;
}

// The bytes of a string as unsigned values, for readable failure messages.
inline std::string Hex(const std::string &s)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (!out.empty())
            out.push_back(' ');
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

#endif
