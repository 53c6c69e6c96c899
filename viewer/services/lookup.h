// Lookups handed in from the desktop: `kemos2 --lookup WORD` and
// `kemos2 --lookup-selection` give the running viewer a word, which is
// searched as the automatic search would search it, without the clipboard.
#ifndef KEM_VIEWER_LOOKUP_H
#define KEM_VIEWER_LOOKUP_H

#include <string>

// The word a text stands for: its first line without surrounding blanks,
// at most max bytes, never half a character.
std::string LookupText(const std::string &sjis, size_t max = 100);

// Raises the viewer and searches the word in the input dialog the
// start-dictionary settings choose for its first character. Nothing is
// searched while the settings pages are open or a drag is under way.
void LookupWord(const std::string &sjis);

// A word for this viewer itself (a fresh start with --lookup): queued and
// taken by the main window like a word from another start.
void PostLookup(const std::string &sjis);
// The main window's UM_LOOKUP: searches the next word handed in.
void TakeNextLookup();

// The input dialog opening for a lookup takes its word here instead of the
// clipboard (Take clears it, Peek leaves it for the dialog). False when no
// lookup is under way.
bool TakeLookupWord(std::string *word);
bool PeekLookupWord(std::string *word);
// An automatic search or a selection capture replaces a lookup not yet taken.
void ClearLookupWord();

#endif
