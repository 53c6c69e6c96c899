// Writing a whole dictionary set at once.
#ifndef KEM_TOOLS_DIC_SET_H
#define KEM_TOOLS_DIC_SET_H

#include <string>

#include "dic_writer.h"

namespace kemc {

// The areas of every fixed file, by area number.
struct DicSet {
    AreaMap areas;
    bool bWithKP = true; // write kemdickp (the optional component data)
};

// A set whose every dictionary holds no entry: each index is an empty
// two-level index and every other area holds a lone end marker. The engine
// opens it and finds nothing.
DicSet EmptyDicSet();

// Writes every file of the set into dir (which must exist).
bool WriteDicSet(const std::string &dir, const DicSet &set,
                 const std::string &stamp, std::string &error);

} // namespace kemc

#endif
