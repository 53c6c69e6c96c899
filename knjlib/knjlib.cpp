// Shift-JIS character classes and conversions; see knjlib.h.
#include "knjlib.h"

namespace {

// Full-width forms of 0x20-0x7E. 0x7C becomes ｜, which meanings use as their
// line-break mark.
const unsigned short kFullWidth[95] = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166,
    0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C, 0x8144, 0x815E,
    0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148,
    0x8197, 0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266,
    0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276,
    0x8277, 0x8278, 0x8279, 0x816D, 0x818F, 0x816E, 0x814F, 0x8151,
    0x8165, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F,
    0x8290, 0x8291, 0x8292, 0x8293, 0x8294, 0x8295, 0x8296, 0x8297,
    0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8150,
};

// Full-width forms of the half-width katakana 0xA1-0xDF.
const unsigned short kKatakana[63] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342,
    0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B,
    0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E,
    0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E,
    0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C,
    0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E,
    0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389, 0x838A,
    0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};

// A byte in 0x81-0x9F or 0xE0-0xFC, the range the case mappings skip as the
// first byte of a pair.
bool IsPairStart(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace

// The same byte test as IsPairStart, so a byte classed as a lead here is also the one the case
// mappings step over.
int ismbblead(unsigned int c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Of 0x40-0xFC only 0x7F is refused; bytes in 0x40-0x7E count as trails even though they are ASCII
// on their own.
int ismbbtrail(unsigned int c)
{
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

int ismbchira(unsigned int c)
{
    return c >= 0x829F && c <= 0x82F1;
}

int ismbckata(unsigned int c)
{
    return c >= 0x8340 && c <= 0x8396;
}

int ismbcsymbol(unsigned int c)
{
    return c >= 0x8141 && c <= 0x81AC;
}

int ismbcalpha(unsigned int c)
{
    return (c >= 0x8260 && c <= 0x8279) || (c >= 0x8281 && c <= 0x829A);
}

// The byte is the table index after taking off the range start: 0x41 picks kFullWidth[0x21], and
// 0xA1 picks kKatakana[0]. The bytes 0x7F, 0xA0 and 0xE0 and up fall through unchanged.
unsigned int mbbtombc(unsigned int c)
{
    if (c >= 0x20 && c <= 0x7E)
        return kFullWidth[c - 0x20];
    if (c >= 0xA1 && c <= 0xDF)
        return kKatakana[c - 0xA1];
    return c;
}

unsigned int mbctohira(unsigned int c)
{
    if (c < 0x8340 || c > 0x8393)
        return c;
    unsigned int trail = c & 0xFF;
    if (trail == 0x80)
        trail = 0x7F;
    // Katakana trails skip 0x7F but hiragana trails run without a gap, so trails above the gap
    // move one less. For example 0x8341 gives 0xA0 (0x82A0), 0x8381 gives 0xDF (0x82DF), and
    // 0x8393 gives 0xF1 (0x82F1, the last hiragana). 0x8380 gives 0xDE whether or not it is first
    // taken to 0x7F.
    trail += trail <= 0x7F ? 0x5F : 0x5E;
    return 0x8200 | trail;
}

unsigned int mbcjmstojis(unsigned int c)
{
    unsigned int lead = (c >> 8) & 0xFF;
    unsigned int trail = c & 0xFF;
    // The check on values above 0xFFFF stops a wider value such as 0x18140 from passing on its low
    // two bytes.
    if (c > 0xFFFF || !ismbblead(lead) || !ismbbtrail(trail))
        return 0;
    // Each lead byte covers two JIS rows, and this gives the odd one. For 0x88: (0x88-0x71)*2+1 =
    // 47. For 0xE0: (0xE0-0xB1)*2+1 = 95, which carries on just after 0x9F's rows 93 and 94.
    unsigned int row = ((lead <= 0x9F ? lead - 0x71 : lead - 0xB1) * 2) + 1;
    // Closing the gap at 0x7F makes trails 0x40-0xFC one run of 188, which is two rows of 94.
    if (trail > 0x7F)
        trail--;
    unsigned int cell;
    // For 0x889F the trail becomes 0x9E, which is in the second half: the row goes 47 to 48 and
    // the cell is 0x21, so the result is 0x3021. For 0x8140 the row is 33 and the cell is 0x21,
    // giving 0x2121.
    if (trail >= 0x9E) {
        row++;
        cell = trail - 0x7D;
    } else {
        cell = trail - 0x1F;
    }
    return row * 256 + cell;
}

int isknjh(const char *s, int pos)
{
    if (s == nullptr || pos < 0)
        return 0;
    // A trail byte can have a lead byte's value, so the walk has to start from the beginning. Each
    // double-byte byte flips the state, and an ASCII or half-width katakana byte clears it. For
    // "\x82\xA0A", position 0 gives 1, position 1 gives 0, and position 2 gives 0.
    int state = 0;
    for (int i = 0; i <= pos; i++) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // A NUL exactly at pos goes through the loop and clears the state, so it also gives 0.
        if (c == 0 && i < pos)
            return 0;
        if (c <= 0x7F || (c >= 0xA0 && c <= 0xDF))
            state = 0;
        else
            state ^= 1;
    }
    return state;
}

void lwrStrings(char *s)
{
    for (; *s; s++) {
        unsigned char c = static_cast<unsigned char>(*s);
        // Without this skip, the trail byte 0x41 of 0x8341 would be lowered to 0x61, which turns
        // the character into 0x8361.
        if (IsPairStart(c)) {
            // A lead byte that comes last in the string stops the walk, rather than stepping past
            // the NUL.
            if (s[1] == '\0')
                return;
            s++;
        } else if (c >= 'A' && c <= 'Z') {
            *s = static_cast<char>(c - 'A' + 'a');
        }
    }
}

void uprStrings(char *s)
{
    for (; *s; s++) {
        unsigned char c = static_cast<unsigned char>(*s);
        if (IsPairStart(c)) {
            if (s[1] == '\0')
                return;
            s++;
        } else if (c >= 'a' && c <= 'z') {
            *s = static_cast<char>(c - 'a' + 'A');
        }
    }
}

void mbcuprStrings(char *s)
{
    int i = 0;
    while (s[i] != '\0') {
        // isknjh rescans from the start for every position, so the time grows with the square of
        // the length. A lead byte that comes last is left as a single byte.
        if (isknjh(s, i) && s[i + 1] != '\0') {
            unsigned int c = (static_cast<unsigned char>(s[i]) << 8) |
                             static_cast<unsigned char>(s[i + 1]);
            if (c >= 0x8281 && c <= 0x829A) {
                // 0x8281-0x829A minus 0x21 is 0x8260-0x8279. The lead byte stays 0x82, so only the
                // trail changes.
                c -= 0x21;
                s[i] = static_cast<char>(c >> 8);
                s[i + 1] = static_cast<char>(c & 0xFF);
            }
            i += 2;
        } else {
            i++;
        }
    }
}
