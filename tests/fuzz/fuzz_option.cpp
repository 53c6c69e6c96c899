// A user (.usr, made by the builder) or packaged (.opt, made by the
// compiler) option dictionary damaged, checked, opened and searched in
// every way. Input: kind, search word, damage (see Damage).
#include <stdlib.h>

#include <cstring>
#include <iterator>
#include <string>

#include "fuzz_common.h"
#include "kemwsub.h"

namespace {

struct Base {
    std::string usr, opt;
    Base() {
        const std::string &w = kemfuzz::WorkDir();
        if (!kemfuzz::WriteUserDic(w + "/base.usr") || !kemfuzz::WritePackedDic(w + "/base.opt"))
            abort();
        usr = kemfuzz::ReadAll(w + "/base.usr");
        opt = kemfuzz::ReadAll(w + "/base.opt");
    }
};

} // namespace

// Seeds: both kinds undamaged, with reading, notation and voicing-mark words.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    const char *out = getenv("KEM_FUZZ_SEEDS");
    if (out == nullptr) return 0;
    const std::string words[] = {"\x82\xA2\x82\xCA", "\x8C\xA2", "\xB6\xDE\xAF\xBA\xB3", "abc"};
    for (int kind = 0; kind < 2; ++kind)
        for (size_t w = 0; w < std::size(words); ++w) {
            std::string seed(1, static_cast<char>(kind));
            seed += static_cast<char>(words[w].size());
            seed += words[w] + std::string(2, '\0');
            kemfuzz::WriteAll(std::string(out) + "/" + (kind ? "opt-" : "usr-") + std::to_string(w),
                              seed);
        }
    exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static Base base;
    kemfuzz::Reader r{data, size};
    bool bUser = (r.Byte() & 1) == 0;
    std::string word = kemfuzz::Word(r);
    std::string path = kemfuzz::WorkDir() + (bUser ? "/fuzz.usr" : "/fuzz.opt");
    kemfuzz::WriteAll(path, kemfuzz::Damage(bUser ? base.usr : base.opt, r));
    CheckOption(path.c_str());
    KEMFHDL fh;
    std::memset(&fh, 0, sizeof fh);
    fh.hKemdic01 = fh.hKemdic02 = fh.hDozure04 = fh.hKemdic05 = fh.hKemdic06 = fh.hKemdicKP = -1;
    for (HFILE &h : fh.hKemOption) h = -1;
    std::strcpy(fh.szOpt2Name, bUser ? "fuzz.usr" : "fuzz.opt");
    if (OpenOption(&fh, path.c_str(), 2) == 1) {
        kemfuzz::RunOption(&fh, 2, word);
        kemfuzz::RunOption(&fh, 1, word); // a slot that is not open
    }
    CloseKemdic(&fh);
    return 0;
}
