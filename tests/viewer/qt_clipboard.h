// Clipboard contents the viewer's own calls cannot make: text a password
// manager marked secret, and the primary selection.
#ifndef KEM_TESTS_VIEWER_QT_CLIPBOARD_H
#define KEM_TESTS_VIEWER_QT_CLIPBOARD_H

// Puts UTF-8 text on the clipboard with the password manager's mark.
void SetSecretClipboardUtf8(const char *utf8);
// Puts UTF-8 text in the primary selection; false where there is none.
bool SetPrimarySelectionUtf8(const char *utf8);

#endif
