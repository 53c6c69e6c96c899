// Keyboard and Unicode text for the window tests, from the Qt side (the
// tests themselves are built for code page 932 and include no Qt header).
#ifndef KEM_TESTS_VIEWER_QT_KEYS_H
#define KEM_TESTS_VIEWER_QT_KEYS_H

#include "kpwin.h"

// Puts UTF-8 text into an entry field as a user's typing would.
bool TypeUnicode(HWND ctl, const char *utf8);
// A key press and release on the control as the window system delivers it
// (shortcuts and accelerators get their chance first). key is a Qt key
// code; ctrl adds the Control modifier.
enum : int { KEY_TAB = 0x01000001, KEY_ESCAPE = 0x01000000, KEY_RETURN = 0x01000004,
             KEY_F1 = 0x01000030 };
void PressKey(HWND ctl, int key, bool ctrl = false, bool shift = false);
// The name a screen reader announces for the control is not empty, and its
// description is its control id.
bool SpokenAndFindable(HWND ctl, int id);
// The control with the keyboard focus.
HWND FocusedControl();

#endif
