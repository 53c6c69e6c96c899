// Conversions between UTF-8 and Shift-JIS through the C library's iconv.
#include "text_encoding.h"

#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>

#include "knjlib.h"

namespace {

// The value iconv_open returns when it cannot open a conversion. ConvertOne and the destructor
// test against it, so a failed open makes each conversion through that descriptor fail without
// calling iconv.
const iconv_t kNoConv = reinterpret_cast<iconv_t>(-1);

// Length of the UTF-8 sequence starting with byte c, 0 when c cannot start
// one.
size_t SequenceLength(unsigned char c)
{
    // Continuation bytes 0x80 to 0xBF, the bytes 0xC0 and 0xC1, and 0xF5 upward all fall through
    // to 0, so they can never open a sequence.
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

// Checks one line; *lpNonAscii is set when it holds a multi-byte character.
bool IsUtf8Line(const char *p, size_t n, bool *lpNonAscii)
{
    for (size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        size_t k = SequenceLength(c);
        // A bad lead byte, or a sequence cut off by the end of the line, makes the whole line
        // invalid. For example, E3 81 as the last two bytes gives i + 3 > n.
        if (k == 0 || i + k > n)
            return false;
        for (size_t j = 1; j < k; j++) {
            if ((static_cast<unsigned char>(p[i + j]) & 0xC0) != 0x80)
                return false;
        }
        // SequenceLength only looks at the first byte; these second-byte limits reject what it
        // lets through. For example, E0 80 80 passes the continuation test but fails here. The
        // flag is only ever set, so it stays set across the lines of one file.
        if (k > 1) {
            unsigned char c1 = static_cast<unsigned char>(p[i + 1]);
            // Overlong forms, surrogates and code points past U+10FFFF.
            if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) ||
                (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90))
                return false;
            *lpNonAscii = true;
        }
        i += k;
    }
    return true;
}

// Converts one character; false when it has no form in the target.
bool ConvertOne(iconv_t cd, const char *p, size_t n, std::string *lpOut)
{
    if (cd == kNoConv)
        return false;
    char aOut[16];
    char *pIn = const_cast<char *>(p);
    char *pOut = aOut;
    size_t nIn = n, nOut = sizeof aOut;
    // Resets the shift state, so each character starts from the initial state whatever an earlier
    // call, even a failed one, left behind.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Input left over counts as failure too. Output is appended only on success, so a failed
    // attempt leaves lpOut as it was and the caller can try the second converter.
    if (iconv(cd, &pIn, &nIn, &pOut, &nOut) == static_cast<size_t>(-1) ||
        nIn != 0)
        return false;
    lpOut->append(aOut, sizeof aOut - nOut);
    return true;
}

// Holds the descriptors for one conversion and closes those that opened when it goes out of scope.
// cdSecond is kNoConv when no fallback target is named.
struct Converters {
    iconv_t cdFirst, cdSecond;
    Converters(const char *lpszTo, const char *lpszFrom,
               const char *lpszSecondTo)
        : cdFirst(iconv_open(lpszTo, lpszFrom)),
          cdSecond(lpszSecondTo ? iconv_open(lpszSecondTo, lpszFrom) : kNoConv)
    {
    }
    ~Converters()
    {
        if (cdFirst != kNoConv)
            iconv_close(cdFirst);
        if (cdSecond != kNoConv)
            iconv_close(cdSecond);
    }
};

// ASCII bytes are copied as they are. Each multi-byte sequence is tried whole in cdFirst, then in
// cdSecond. One that neither maps is written as the single byte 0x80.
void Utf8LineToSjis(Converters &cv, const char *p, size_t n, std::string *lpOut)
{
    for (size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x80) {
            *lpOut += static_cast<char>(c);
            i++;
            continue;
        }
        size_t k = SequenceLength(c);
        // With a bad lead, or a sequence running past the line, only that one byte is taken. It
        // fails both converters, becomes 0x80, and the next byte is examined afresh.
        if (k == 0 || i + k > n)
            k = 1;
        // CP932 first; plain Shift-JIS maps the JIS forms that CP932 spells
        // differently (〜 U+301C and the like).
        if (!ConvertOne(cv.cdFirst, p + i, k, lpOut) &&
            !ConvertOne(cv.cdSecond, p + i, k, lpOut))
            *lpOut += '\x80';
        i += k;
    }
}

// ismbblead decides whether two bytes form a pair. A lead byte that is the line's last byte is
// taken alone.
void SjisLineToUtf8(iconv_t cd, const char *p, size_t n, std::string *lpOut)
{
    for (size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x80) {
            *lpOut += static_cast<char>(c);
            i++;
            continue;
        }
        size_t k = ismbblead(c) && i + 1 < n ? 2 : 1;
        // On failure only one byte is consumed after U+FFFD. So with a lead byte just before the
        // line's LF, a failed pair still lets the LF be copied on the next pass.
        if (!ConvertOne(cd, p + i, k, lpOut)) {
            *lpOut += "\xEF\xBF\xBD";
            k = 1;
        }
        i += k;
    }
}

// Runs fn over every line of sIn (LF kept) and writes what it appends.
template <typename Fn>
bool ConvertFile(const std::string &sIn, const std::string &sOut, Fn fn)
{
    // The output is opened after the input, so a missing input leaves no output file behind. An
    // empty input still produces an empty output file.
    FILE *fpIn = fopen(sIn.c_str(), "rb");
    if (fpIn == nullptr)
        return false;
    FILE *fpOut = fopen(sOut.c_str(), "wb");
    if (fpOut == nullptr) {
        fclose(fpIn);
        return false;
    }
    char *lpLine = nullptr;
    size_t iCap = 0;
    ssize_t n;
    bool bOk = true;
    bool bFirst = true;
    std::string sConv;
    // getline returns -1 at end of file and on error alone, and a line read holds at least one
    // byte. The loop also stops at the first short write.
    while (bOk && (n = getline(&lpLine, &iCap, fpIn)) > 0) {
        sConv.clear();
        fn(lpLine, static_cast<size_t>(n), bFirst, &sConv);
        bFirst = false;
        bOk = fwrite(sConv.data(), 1, sConv.size(), fpOut) == sConv.size();
    }
    free(lpLine);
    // getline ends the loop the same way on end and on error; only ferror tells them apart.
    if (ferror(fpIn))
        bOk = false;
    fclose(fpIn);
    // Buffered output is written out at fclose, so a failure there also counts as a failed
    // conversion.
    if (fclose(fpOut) != 0)
        bOk = false;
    return bOk;
}

} // namespace

// Scanning stops at the first invalid line.
int DetectUtf8File(const std::string &sPath)
{
    FILE *fp = fopen(sPath.c_str(), "rb");
    if (fp == nullptr)
        return -1;
    char *lpLine = nullptr;
    size_t iCap = 0;
    ssize_t n;
    bool bValid = true, bNonAscii = false;
    while (bValid && (n = getline(&lpLine, &iCap, fp)) > 0)
        bValid = IsUtf8Line(lpLine, static_cast<size_t>(n), &bNonAscii);
    free(lpLine);
    bool bErr = ferror(fp) != 0;
    fclose(fp);
    if (bErr)
        return -1;
    // A pure ASCII file gives 0, as does one with a valid non-ASCII line followed by an invalid
    // line. An empty file also gives 0.
    return bValid && bNonAscii ? 1 : 0;
}

bool Utf8FileToSjis(const std::string &sIn, const std::string &sOut)
{
    // CP932 is the first target and plain SHIFT_JIS the fallback.
    Converters cv("CP932", "UTF-8", "SHIFT_JIS");
    return ConvertFile(sIn, sOut, [&](const char *p, size_t n, bool bFirst,
                                      std::string *lpOut) {
        // A byte-order mark counts only at the very start of the file, so it is looked for on the
        // first line alone.
        if (bFirst && n >= 3 && p[0] == '\xEF' && p[1] == '\xBB' &&
            p[2] == '\xBF') {
            p += 3;
            n -= 3;
        }
        Utf8LineToSjis(cv, p, n, lpOut);
    });
}

bool SjisFileToUtf8(const std::string &sIn, const std::string &sOut)
{
    Converters cv("UTF-8", "CP932", nullptr);
    return ConvertFile(sIn, sOut,
                       [&](const char *p, size_t n, bool, std::string *lpOut) {
                           SjisLineToUtf8(cv.cdFirst, p, n, lpOut);
                       });
}

// If the CP932 converter cannot be opened, every non-ASCII byte comes out as U+FFFD.
std::string SjisToUtf8(const std::string &sSjis)
{
    Converters cv("UTF-8", "CP932", nullptr);
    std::string sOut;
    SjisLineToUtf8(cv.cdFirst, sSjis.data(), sSjis.size(), &sOut);
    return sOut;
}
