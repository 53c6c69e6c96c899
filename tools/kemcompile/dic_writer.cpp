#include "dic_writer.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "dic_layout.h"
#include "kemmask.h"
#include "safe_write.h"

namespace kemc {

namespace {

void PutMaskedLE32(Bytes &out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(((v >> (8 * i)) & 0xFF) ^ KEM_DATA_MASK));
}

void PutMasked(Bytes &out, const Bytes &area) {
    for (uint8_t b : area)
        out.push_back(static_cast<uint8_t>(b ^ KEM_DATA_MASK));
}

} // namespace

void PutBE16(Bytes &out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutBE24(Bytes &out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

bool BuildDicImage(int nFile, const AreaMap &areas, const std::string &stamp,
                   Bytes &image, std::string &error) {
    const DICFILELAYOUT &file = kDicFiles[nFile];
    static const Bytes kEmpty;
    auto areaOf = [&](LONG nArea) -> const Bytes & {
        auto it = areas.find(nArea);
        return it == areas.end() ? kEmpty : it->second;
    };

    image.clear();
    // Free header bytes: a line that tells a person what the file is.
    std::string intro = std::string("KEM ") + file.lpszName + " dictionary\n";
    intro.resize(kStampOffset, '\0');
    image.insert(image.end(), intro.begin(), intro.end());
    std::string st = stamp;
    st.resize(kStampSize, ' ');
    if (file.bStamped)
        image.insert(image.end(), st.begin(), st.end());
    else
        image.insert(image.end(), kStampSize, 0);

    uint64_t total = static_cast<uint64_t>(file.lFirstArea);
    for (int i = 0; i < file.iAreas; ++i)
        total += areaOf(file.aAreas[i]).size();
    if (total > INT32_MAX) {
        error = std::string(file.lpszName) + ": areas exceed 2 GiB";
        return false;
    }

    if (file.iSizes == 0) {
        // Meaning files have no size table; the four bytes before the area
        // are free and hold its size for people inspecting the file.
        PutMaskedLE32(image, static_cast<uint32_t>(areaOf(file.aAreas[0]).size()));
    } else {
        for (int i = 0; i < file.iSizes; ++i)
            PutMaskedLE32(image, static_cast<uint32_t>(areaOf(file.aAreas[i]).size()));
    }
    if (image.size() != static_cast<size_t>(file.lFirstArea)) {
        error = "internal: header size mismatch";
        return false;
    }
    for (int i = 0; i < file.iAreas; ++i)
        PutMasked(image, areaOf(file.aAreas[i]));
    return true;
}

bool WriteFileAtomically(const std::string &path, const Bytes &data,
                         std::string &error) {
    if (!SafeWriteFile(path.c_str(), data.data(), data.size())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WriteDicFile(const std::string &dir, int nFile, const AreaMap &areas,
                  const std::string &stamp, std::string &error) {
    Bytes image;
    if (!BuildDicImage(nFile, areas, stamp, image, error))
        return false;
    std::string path = dir;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += kDicFiles[nFile].lpszName;
    return WriteFileAtomically(path, image, error);
}

} // namespace kemc
