// The dictionary set the viewer's window tests search: the small Japanese,
// kanji and English fixtures compiled together, forty-five more kanji of
// twenty strokes, and an option dictionary.
#ifndef KEM_TESTS_VIEWER_SAMPLE_DICS_H
#define KEM_TESTS_VIEWER_SAMPLE_DICS_H

#include <string>

// Writes the set into dir, with the option dictionary "sample.opt".
// Returns an error text, or an empty string.
std::string WriteSampleDicSet(const std::string &dir);
// The twenty-stroke kanji in candidate order, as Shift-JIS.
std::string SampleTwentyStrokeKanji();

#endif
