// Composition trees of kanji as the npm package `kanji` ships them in
// dist/data/kanji-tree/: one JSON file per character, named by its code
// point, e.g. 05b66.json for 学:
//   {"element":"学","g":[{"g":[{"element":"⺍"},{"element":"冖"}]},{"element":"子"}]}
// A node may carry an element, other attributes, and its parts under "g".
#ifndef KEM_TOOLS_KANJI_TREE_H
#define KEM_TOOLS_KANJI_TREE_H

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kanjidic {

struct KanjiTree {
    std::string kanji;                 // the root's element
    std::vector<std::string> elements; // every element below it, in file order
};

// Parses one tree file; false for text that is not such a tree (bad JSON,
// nesting deeper than 32). Kana and letters have the empty tree {}: kanji
// stays empty.
bool ParseKanjiTree(std::string_view json, KanjiTree &out);

struct TreeSet {
    std::map<std::string, std::vector<std::string>> trees; // kanji -> elements
    size_t iFiles = 0;  // tree files read
    size_t iEmpty = 0;  // of those, empty trees (kana, letters)
    size_t iBad = 0;    // of those, not usable
};

// Reads every *.json file of dir. False with a message when dir cannot be
// read or holds no tree at all.
bool LoadKanjiTrees(const std::string &dir, TreeSet &out, std::string &error);

} // namespace kanjidic

#endif
