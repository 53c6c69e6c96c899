// Conversions between UTF-8 and Shift-JIS through the C library's iconv.
#include "text_encoding.h"

#include <errno.h>
#include <iconv.h>
#include <stdio.h>

namespace {

// Length of the UTF-8 sequence starting with byte c, 0 when c cannot start
// one.
size_t SequenceLength(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    return 0;
}

// Converts one character with a converter; false when it has no form.
bool ConvertOne(iconv_t cd, const char *p, size_t n, std::string *lpOut)
{
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    char aOut[16];
    char *pIn = const_cast<char *>(p);
    char *pOut = aOut;
    size_t nIn = n, nOut = sizeof aOut;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &pIn, &nIn, &pOut, &nOut) == static_cast<size_t>(-1) ||
        nIn != 0)
        return false;
    lpOut->append(aOut, sizeof aOut - nOut);
    return true;
}

} // namespace

bool IsUtf8Text(const std::string &s)
{
    bool bNonAscii = false;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = SequenceLength(c);
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; k++) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        if (n > 1) {
            unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
            // Overlong forms, surrogates and code points past U+10FFFF.
            if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) ||
                (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90))
                return false;
            bNonAscii = true;
        }
        i += n;
    }
    return bNonAscii;
}

std::string Utf8ToSjis(const std::string &sUtf8)
{
    // CP932 first; plain Shift-JIS as a fallback maps the JIS forms that
    // CP932 spells differently (〜 U+301C and the like).
    iconv_t cd932 = iconv_open("CP932", "UTF-8");
    iconv_t cdSjis = iconv_open("SHIFT_JIS", "UTF-8");
    std::string sOut;
    sOut.reserve(sUtf8.size());
    size_t i = 0;
    if (sUtf8.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    while (i < sUtf8.size()) {
        unsigned char c = static_cast<unsigned char>(sUtf8[i]);
        if (c < 0x80) {
            sOut += static_cast<char>(c);
            i++;
            continue;
        }
        size_t n = SequenceLength(c);
        if (n == 0 || i + n > sUtf8.size())
            n = 1;
        if (!ConvertOne(cd932, sUtf8.data() + i, n, &sOut) &&
            !ConvertOne(cdSjis, sUtf8.data() + i, n, &sOut))
            sOut += '\x80';
        i += n;
    }
    if (cd932 != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd932);
    if (cdSjis != reinterpret_cast<iconv_t>(-1))
        iconv_close(cdSjis);
    return sOut;
}

std::string SjisToUtf8(const std::string &sSjis)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    std::string sOut;
    sOut.reserve(sSjis.size() * 3 / 2);
    for (size_t i = 0; i < sSjis.size();) {
        unsigned char c = static_cast<unsigned char>(sSjis[i]);
        if (c < 0x80) {
            sOut += static_cast<char>(c);
            i++;
            continue;
        }
        bool bLead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        size_t n = bLead && i + 1 < sSjis.size() ? 2 : 1;
        if (!ConvertOne(cd, sSjis.data() + i, n, &sOut)) {
            if (n == 2 && ConvertOne(cd, sSjis.data() + i, 1, &sOut)) {
                i++;
                continue;
            }
            sOut += "\xEF\xBF\xBD";
            n = 1;
        }
        i += n;
    }
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd);
    return sOut;
}

bool ReadWholeFile(const std::string &sPath, std::string *lpData)
{
    FILE *fp = fopen(sPath.c_str(), "rb");
    if (fp == nullptr)
        return false;
    lpData->clear();
    char aBuf[65536];
    size_t n;
    while ((n = fread(aBuf, 1, sizeof aBuf, fp)) > 0)
        lpData->append(aBuf, n);
    bool bOk = ferror(fp) == 0;
    fclose(fp);
    return bOk;
}

bool WriteWholeFile(const std::string &sPath, const std::string &sData)
{
    FILE *fp = fopen(sPath.c_str(), "wb");
    if (fp == nullptr)
        return false;
    bool bOk = fwrite(sData.data(), 1, sData.size(), fp) == sData.size();
    if (fclose(fp) != 0)
        bOk = false;
    return bOk;
}
