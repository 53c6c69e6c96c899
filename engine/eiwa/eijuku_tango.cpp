// Splitting the idiom search text into at most three words of dictionary
// code.
#include <cstring>

#include "t4eijuku.h"

namespace {
constexpr WORD kIdeoSpace = 0x8140;
constexpr BYTE kUnknownCode = 245; // ？
} // namespace

LONG T411TangoCut(LPEIDATA lpEID, LPEISDATA lpEIS) {
    char *aWords[3] = {lpEIS->szTango1Buf, lpEIS->szTango2Buf, lpEIS->szTango3Buf};
    for (char *w : aWords)
        std::memset(w, 0, sizeof lpEIS->szTango1Buf);
    const auto *src = reinterpret_cast<const unsigned char *>(lpEID->szSrchBuf);
    const LONG iLen = static_cast<LONG>(strnlen(lpEID->szSrchBuf, sizeof lpEID->szSrchBuf - 1));
    LONG nWord = 0;
    LONG n = 0;
    // Closes the open word only when it holds units, so runs of spaces never make an empty word
    // and nWord counts closed words only.
    auto endWord = [&]() {
        if (n > 0) {
            aWords[nWord][n] = '\0';
            ++nWord;
            n = 0;
        }
    };
    for (LONG i = 0; i < iLen && nWord < 3;) {
        WORD ch;
        // A lead byte followed by another byte forms one two-byte code; a lead byte in the last
        // position takes the single-byte path.
        if (CheckCode(src[i], 0) == 1 && i + 1 < iLen) {
            ch = static_cast<WORD>((src[i] << 8) | src[i + 1]);
            i += 2;
        } else {
            ch = CnvAsc2SJ(src[i]);
            // A byte that CnvAsc2SJ leaves unchanged has no two-byte form and is skipped.
            if (ch == src[i]) {
                ++i;
                continue;
            }
            ++i;
        }
        if (ch == kIdeoSpace) {
            endWord();
            continue;
        }
        // The 20th character is dropped and ends the word.
        if (n == kEijukuMaxCodes) {
            endWord();
            continue;
        }
        WORD c = CnvSJ2C(ch);
        // A character CnvSJ2C cannot map is kept as the unknown code.
        aWords[nWord][n++] = static_cast<char>(c == 0xFFFF ? kUnknownCode : c);
    }
    // The text can end with a word still open; text after three closed words is ignored.
    if (nWord < 3)
        endWord();
    // -1 when the text held no word, such as only spaces.
    return nWord == 0 ? -1 : 1;
}
