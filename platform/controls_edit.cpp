// Entry fields and multi-line fields: the text the user types, kept within
// the field's Shift-JIS byte limit, and the selection and clipboard
// messages.
#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls_family.h"

namespace kp {
namespace {

// Multi-line fields hold CR LF line ends in the programs, '\n' in Qt.
QString FromProgramLines(QString t) { return t.replace("\r\n", "\n"); }
// Turns each '\n' back into CR LF, undoing FromProgramLines.
QString ToProgramLines(QString t) { return t.replace("\n", "\r\n"); }

}  // namespace

QWidget *CreateEntryField(HWND h, const DLGITEM &it, const QString &text, QWidget *parent) {
    auto *e = new QLineEdit(text, parent);
    e->setReadOnly((it.style & ES_READONLY) != 0);
    if (it.style & ES_RIGHT) e->setAlignment(Qt::AlignRight);
    // textEdited fires only for user edits, so the setText here does not trigger it again.
    // Example: limit 4 and typing "あいう" (6 bytes) leaves "あい", with the cursor clamped to the new
    // length.
    QObject::connect(e, &QLineEdit::textEdited, [h, e](const QString &t) {
        if (!IsLive(h)) return;
        QString cut = CutToBytes(t, h->textLimit);
        if (cut != t) {
            int pos = e->cursorPosition();
            e->setText(cut);
            e->setCursorPosition(std::min(pos, static_cast<int>(cut.size())));
        }
    });
    // textChanged also fires for text set by the program, so EN_CHANGE is sent for both.
    QObject::connect(e, &QLineEdit::textChanged, [h] { Notify(h, EN_CHANGE); });
    return e;
}

QWidget *CreateMle(HWND h, const DLGITEM &it, const QString &text, QWidget *parent) {
    auto *m = new QPlainTextEdit(FromProgramLines(text), parent);
    m->setReadOnly((it.style & ES_READONLY) != 0);
    // Shown text can still be selected from the keyboard and copied.
    if (m->isReadOnly()) {
        m->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m->setTabChangesFocus(true);
    }
    m->setLineWrapMode((it.style & MLS_WORDWRAP) ? QPlainTextEdit::WidgetWidth
                                                : QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy((it.style & MLS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
    QObject::connect(m, &QPlainTextEdit::textChanged, [h] { Notify(h, MLN_CHANGE); });
    return m;
}

bool EditMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM, MRESULT &result) {
    auto *edit = qobject_cast<QLineEdit *>(h->widget);
    auto *mle = qobject_cast<QPlainTextEdit *>(h->widget);
    result = 0;
    switch (msg) {
    case EM_QUERYSEL:
        if (edit) {
            // With no selection selectionStart is -1, so the cursor position is used for both
            // ends. Positions count characters, not bytes.
            int a = edit->selectionStart(), n = static_cast<int>(edit->selectedText().size());
            if (a < 0) a = edit->cursorPosition();
            result = MPFROM2SHORT(a, a + n);
        } else if (mle) {
            QTextCursor c = mle->textCursor();
            result = MPFROM2SHORT(c.selectionStart(), c.selectionEnd());
        }
        return true;
    case EM_SETSEL:
        if (edit) {
            int a = SHORT1FROMMP(mp1), b = SHORT2FROMMP(mp1);
            // The Qt selection is given as start and length, so the length is b - a.
            edit->setSelection(a, b - a);
            result = 1;
        } else if (mle) {
            QTextCursor c = mle->textCursor();
            // The anchor goes to the first position and the cursor moves to the second, so the
            // selection spans both.
            c.setPosition(SHORT1FROMMP(mp1));
            c.setPosition(SHORT2FROMMP(mp1), QTextCursor::KeepAnchor);
            mle->setTextCursor(c);
            result = 1;
        }
        return true;
    case EM_COPY:
        if (edit) { edit->copy(); result = 1; }
        else if (mle) { mle->copy(); result = 1; }
        return true;
    case EM_CUT:
        if (edit) { edit->cut(); result = 1; }
        else if (mle) { mle->cut(); result = 1; }
        return true;
    case EM_PASTE:
        if (edit) {
            edit->paste();
            // A paste can exceed the byte limit, so the whole text is cut again afterwards.
            // Multi-line fields are not cut.
            edit->setText(CutToBytes(edit->text(), h->textLimit));
            result = 1;
        } else if (mle) {
            mle->paste();
            result = 1;
        }
        return true;
    case EM_CLEAR:
        // Only entry fields answer EM_CLEAR with 1. del removes the selection, or the character
        // after the cursor when nothing is selected.
        if (edit) { edit->del(); result = 1; }
        return true;
    }
    return false;
}

bool SetEditText(HWND h, const QString &t) {
    if (auto *e = qobject_cast<QLineEdit *>(h->widget)) {
        // The limit is on what the user types; a read-only field shows all.
        e->setText(e->isReadOnly() ? t : CutToBytes(t, h->textLimit));
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(h->widget)) {
        m->setPlainText(FromProgramLines(t));
    } else {
        return false;
    }
    return true;
}

QString EditText(HWND h) {
    if (auto *e = qobject_cast<QLineEdit *>(h->widget)) return e->text();
    // Returns CR LF line ends, the form the program stores.
    if (auto *m = qobject_cast<QPlainTextEdit *>(h->widget)) return ToProgramLines(m->toPlainText());
    return {};
}

}  // namespace kp
