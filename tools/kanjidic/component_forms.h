// Which character of the kanji dictionary's component index stands for an
// element of a composition tree.
#ifndef KEM_TOOLS_COMPONENT_FORMS_H
#define KEM_TOOLS_COMPONENT_FORMS_H

#include <cstddef>
#include <string>

namespace kanjidic {

struct ComponentForm {
    const char *element;        // as the trees write it
    const char *representative; // glyph field: a character or #76xx
    const char *reason;
};
extern const ComponentForm kComponentForms[];
extern const size_t kComponentFormCount;

// The glyph field the index holds for a tree element: its representative
// from the table, the element itself when it is a JIS X 0208 kanji, or
// empty when the index cannot hold it.
std::string ComponentGlyph(const std::string &element);

} // namespace kanjidic

#endif
