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

// Makes a control's widget from its template item and text.
using ControlCreate = QWidget *(HWND h, const DLGITEM &it, const QString &text, QWidget *parent);
// A family's answer to a control message: true with the reply in result,
// false when the message is not one of the family's own.
using ControlMessage = bool(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result);
// Sets (false: the control holds no text it can set) and reads its text.
using ControlSetText = bool(HWND h, const QString &t);
using ControlGetText = QString(HWND h);

// Labels, icons and group frames (controls_static.cpp).
ControlCreate CreateStatic, CreateIcon, CreateGroupBox;
ControlSetText SetStaticText;
ControlGetText StaticText;

// Push buttons, radio buttons and check boxes (controls_button.cpp).
ControlCreate CreatePushButton, CreateRadioButton, CreateCheckBox;
ControlMessage ButtonMsg;
ControlSetText SetButtonText;
ControlGetText ButtonText;

// Entry fields and multi-line fields (controls_edit.cpp).
ControlCreate CreateEntryField, CreateMle;
ControlMessage EditMsg;
ControlSetText SetEditText;
ControlGetText EditText;

// List boxes and drop-down lists (controls_list.cpp).
ControlCreate CreateListBox, CreateComboBox;
ControlMessage ListMsg;
ControlSetText SetListText;
ControlGetText ListText;

// Value sets: a grid of cells to pick from (controls_valueset.cpp).
ControlCreate CreateValueSet;
ControlMessage ValueSetMsg;

// Scroll bars (controls_scrollbar.cpp).
ControlCreate CreateScrollBar;
ControlMessage ScrollBarMsg;

}  // namespace kp

#endif
