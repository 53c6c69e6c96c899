// One file of the fixed dictionary set damaged (cut short, extended, bytes
// changed), the set opened and every kind of request made on it. Input:
// file number, search word, damage (see Damage).
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "fuzz_common.h"

namespace {

const char *const kFiles[] = {"kemdic01", "kemdic06", "dozure04", "kemdic05", "kemdic02", "kemdickp"};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

struct Base {
    std::string dir;
    std::vector<std::string> files;
    Base() {
        dir = kemfuzz::WorkDir() + "/set";
        std::filesystem::create_directories(dir);
        if (!kemfuzz::WriteBaseSet(dir)) abort();
        for (const char *f : kFiles) files.push_back(kemfuzz::ReadAll(dir + "/" + f));
    }
};

} // namespace

// Seeds: every file undamaged and cut in half, with words that reach each
// dictionary.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    const char *out = getenv("KEM_FUZZ_SEEDS");
    if (out == nullptr) return 0;
    Base base;
    const std::string words[] = {"\x82\xAA\x82\xC1\x82\xB1\x82\xA4", "\x8A\x77", "school",
                                 "\x96\xD8"}; // がっこう 学 school 木
    for (size_t f = 0; f < kFileCount; ++f)
        for (size_t w = 0; w < std::size(words); ++w) {
            std::string seed(1, static_cast<char>(f));
            seed += static_cast<char>(words[w].size());
            seed += words[w];
            size_t half = base.files[f].size() / 2;
            seed += w == 0 ? std::string(2, '\0')
                           : std::string{static_cast<char>(half >> 8), static_cast<char>(half & 0xFF)};
            kemfuzz::WriteAll(std::string(out) + "/" + kFiles[f] + "-" + std::to_string(w), seed);
        }
    exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static Base base;
    kemfuzz::Reader r{data, size};
    size_t file = r.Byte() % kFileCount;
    std::string word = kemfuzz::Word(r);
    std::string path = base.dir + "/" + kFiles[file];
    kemfuzz::WriteAll(path, kemfuzz::Damage(base.files[file], r));
    KEMFHDL fh;
    std::memset(&fh, 0, sizeof fh);
    OpenKemdic(&fh, base.dir.c_str());
    kemfuzz::RunKokuWa(&fh, word);
    kemfuzz::RunEiwa(&fh, word);
    kemfuzz::RunEijukugo(&fh, word);
    kemfuzz::RunKanwa(&fh, word);
    CloseKemdic(&fh);
    kemfuzz::WriteAll(path, base.files[file]);
    return 0;
}
