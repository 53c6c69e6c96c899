// Push buttons, radio buttons and check boxes.
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "controls_family.h"

namespace kp {
namespace {

// The group the radio buttons being created join; a new one starts at a
// WS_GROUP button or on another dialog.
QButtonGroup *g_radioGroup = nullptr;

}  // namespace

QWidget *CreatePushButton(HWND h, const DLGITEM &it, const QString &text, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    // Auto-default is off, so only a BS_DEFAULT button acts as the default. The button takes focus
    // only with WS_TABSTOP.
    b->setAutoDefault(false);
    b->setDefault((it.style & BS_DEFAULT) != 0);
    b->setFocusPolicy((it.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
    // The command is posted, not sent, so the dialog handles it after the click returns. The
    // liveness checks skip it if the button or dialog is destroyed before then.
    QObject::connect(b, &QPushButton::clicked, [h] {
        if (IsLive(h) && IsLive(h->parent))
            WinPostMsg(h->parent, WM_COMMAND, h->id, CMDSRC_PUSHBUTTON);
    });
    return b;
}

QWidget *CreateRadioButton(HWND h, const DLGITEM &it, const QString &text, QWidget *parent) {
    auto *r = new QRadioButton(text, parent);
    // A new group starts when there is none, at WS_GROUP, or on another dialog. Buttons in one
    // group exclude each other.
    if (!g_radioGroup || (it.style & WS_GROUP) || g_radioGroup->parent() != parent) {
        g_radioGroup = new QButtonGroup(parent);
    }
    g_radioGroup->addButton(r);
    QObject::connect(r, &QRadioButton::clicked, [h] { Notify(h, BN_CLICKED); });
    return r;
}

QWidget *CreateCheckBox(HWND h, const DLGITEM &, const QString &text, QWidget *parent) {
    auto *c = new QCheckBox(text, parent);
    QObject::connect(c, &QCheckBox::clicked, [h] { Notify(h, BN_CLICKED); });
    return c;
}

// Answers the three button messages with 1 on success and 0 otherwise. For any other message it
// returns false, so the common answers apply.
bool ButtonMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM, MRESULT &result) {
    auto *button = qobject_cast<QAbstractButton *>(h->widget);
    switch (msg) {
    case BM_SETCHECK:
        result = 0;
        if (button) { button->setChecked(mp1 != 0); result = 1; }
        return true;
    case BM_QUERYCHECK:
        result = button && button->isChecked() ? 1 : 0;
        return true;
    case BM_CLICK:
        result = 0;
        // A disabled button is not clicked and the result stays 0.
        if (button && button->isEnabled()) { button->click(); result = 1; }
        return true;
    }
    return false;
}

bool SetButtonText(HWND h, const QString &t) {
    auto *b = qobject_cast<QAbstractButton *>(h->widget);
    if (!b) return false;
    b->setText(t);
    return true;
}

QString ButtonText(HWND h) {
    auto *b = qobject_cast<QAbstractButton *>(h->widget);
    return b ? b->text() : QString();
}

}  // namespace kp
