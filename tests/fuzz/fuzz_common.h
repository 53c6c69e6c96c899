// Shared parts of the fuzz targets: a small dictionary set compiled once
// from the committed sources, a reader over the fuzzer's bytes, damage
// applied to a file as edits, and the request batteries that drive every
// export of the engine over whatever is open.
#ifndef KEM_TESTS_FUZZ_FUZZ_COMMON_H
#define KEM_TESTS_FUZZ_FUZZ_COMMON_H

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "kemdll.h"

namespace kemfuzz {

// Consumes the fuzzer's input from the front.
struct Reader {
    const uint8_t *p;
    size_t n;
    uint8_t Byte() {
        if (n == 0) return 0;
        --n;
        return *p++;
    }
    uint32_t Be(int nBytes) {
        uint32_t v = 0;
        for (int i = 0; i < nBytes; ++i) v = (v << 8) | Byte();
        return v;
    }
    std::string Bytes(size_t k) {
        k = k < n ? k : n;
        std::string s(reinterpret_cast<const char *>(p), k);
        p += k;
        n -= k;
        return s;
    }
    std::string Rest() { return Bytes(n); }
};

// A directory of its own for this process (removed at exit).
const std::string &WorkDir();
// The file of a committed source (tests/fuzz/sources).
std::string Source(const char *name);
// The complete dictionary set (Kokugo, Waei, Eiwa, Kanwa, components) in
// dir, compiled from the committed sources; false with a message on stderr.
bool WriteBaseSet(const std::string &dir);
// The user dictionary built by the builder from sources/user.txt, and the
// packaged one compiled from sources/option.src, written to path.
bool WriteUserDic(const std::string &path);
bool WritePackedDic(const std::string &path);

// The whole set opened once for the process, with the user dictionary in
// option slot 1 and the packaged one in slot 3.
KEMFHDL *FullSet();

// Ends the process with a message when an oracle does not hold.
void Check(bool ok, const char *what);

// The lines of a text, without their LFs (a last line without one too).
std::vector<std::string> SplitLines(const std::string &text);

std::string ReadAll(const std::string &path);
void WriteAll(const std::string &path, const std::string &data);

// Damage: a new length (a cut or an extension with zeros), then edits
// "offset (3 bytes), count, bytes" until the input ends. Offsets wrap
// inside the file.
std::string Damage(const std::string &base, Reader &r);

// A word for the requests: up to its length byte, NUL-free.
std::string Word(Reader &r);

// Every kind of request each export takes, on whatever fh has open.
void RunKokuWa(KEMFHDL *fh, const std::string &word);
void RunEiwa(KEMFHDL *fh, const std::string &word);
void RunEijukugo(KEMFHDL *fh, const std::string &word);
void RunKanwa(KEMFHDL *fh, const std::string &word);
void RunOption(KEMFHDL *fh, LONG nNo, const std::string &word);

} // namespace kemfuzz

#endif
