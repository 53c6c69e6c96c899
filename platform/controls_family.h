// The control classes a dialog template can hold, in families: each family
// makes its widgets and answers the control messages meant for them.
// controls.cpp keeps what every control shares (place, names, the common
// answers) and the table that gives each class its family.
#ifndef KEM_PLATFORM_CONTROLS_FAMILY_H
#define KEM_PLATFORM_CONTROLS_FAMILY_H

#include <QString>

#include "kpimpl.h"

class QWidget;

namespace kp {

// Sends a control's notification code to its dialog (WM_CONTROL).
void Notify(HWND ctl, int code);

// The text cut to what fits limit Shift-JIS bytes (entry fields' limit).
QString CutToBytes(const QString &t, int limit);

// A family's answer to a control message: true with the reply in result,
// false when the message is not one of the family's own.
using ControlMessage = bool (*)(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result);

// Labels, icons and group frames (controls_static.cpp).
QWidget *CreateStatic(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
QWidget *CreateIcon(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
QWidget *CreateGroupBox(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
bool SetStaticText(HWND h, const QString &t);
QString StaticText(HWND h);

// Push buttons, radio buttons and check boxes (controls_button.cpp).
QWidget *CreatePushButton(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
QWidget *CreateRadioButton(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
QWidget *CreateCheckBox(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
bool ButtonMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result);
bool SetButtonText(HWND h, const QString &t);
QString ButtonText(HWND h);

// Entry fields and multi-line fields (controls_edit.cpp).
QWidget *CreateEntryField(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
QWidget *CreateMle(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
bool EditMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result);
bool SetEditText(HWND h, const QString &t);
QString EditText(HWND h);

// List boxes and drop-down lists (controls_list.cpp).
QWidget *CreateListBox(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
QWidget *CreateComboBox(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
bool ListMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result);
bool SetListText(HWND h, const QString &t);
QString ListText(HWND h);

// Value sets: a grid of cells to pick from (controls_valueset.cpp).
QWidget *CreateValueSet(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
bool ValueSetMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result);

// Scroll bars (controls_scrollbar.cpp).
QWidget *CreateScrollBar(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
bool ScrollBarMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result);

}  // namespace kp

#endif
