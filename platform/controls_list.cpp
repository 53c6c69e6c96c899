// List boxes and drop-down lists: items shown converted for reading while
// the program's own text is kept for reading back, and the list messages.
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "controls_family.h"
#include "kpcode.h"

namespace kp {

QWidget *CreateListBox(HWND h, const DLGITEM &, const QString &, QWidget *parent) {
    auto *l = new QListWidget(parent);
    // A change of current row sends LN_SELECT. Activation, by double-click or Enter, sends
    // LN_ENTER.
    QObject::connect(l, &QListWidget::currentRowChanged, [h] { Notify(h, LN_SELECT); });
    QObject::connect(l, &QListWidget::itemActivated, [h] { Notify(h, LN_ENTER); });
    return l;
}

QWidget *CreateComboBox(HWND h, const DLGITEM &it, const QString &, QWidget *parent) {
    auto *c = new QComboBox(parent);
    // A CBS_DROPDOWNLIST box cannot be typed in; other drop-down boxes can.
    c->setEditable(!(it.style & CBS_DROPDOWNLIST));
    QObject::connect(c, &QComboBox::currentIndexChanged, [h] { Notify(h, CBN_LBSELECT); });
    return c;
}

bool ListMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result) {
    auto *list = qobject_cast<QListWidget *>(h->widget);
    auto *combo = qobject_cast<QComboBox *>(h->widget);
    const char *text = reinterpret_cast<const char *>(mp2);
    switch (msg) {
    case LM_INSERTITEM: {
        // Items of lists and drop-down lists are shown converted and keep
        // the program's own text for reading back.
        QString own = SjisToQString(text ? text : "");
        // Only controls that ShowsOnly reports as display-only get the converted text. The
        // original text is stored with the item only when the two differ.
        QString t = ShowsOnly(h) ? SjisToDisplayQString(text ? text : "") : own;
        int idx = static_cast<int>(mp1);
        result = LIT_NONE;
        if (list) {
            // The blocker keeps the insert from sending a selection notification.
            QSignalBlocker b(list);
            // A negative or out-of-range index appends. Example: with 3 items and index -1, the
            // item goes in at 3 and 3 is returned.
            if (idx < 0 || idx > list->count()) idx = list->count();
            list->insertItem(idx, t);
            if (t != own) list->item(idx)->setData(Qt::UserRole, own);
            result = idx;
        } else if (combo) {
            QSignalBlocker b(combo);
            if (idx < 0 || idx > combo->count()) idx = combo->count();
            combo->insertItem(idx, t, t != own ? QVariant(own) : QVariant());
            // Qt selects the first item put into a non-editable combo; this undoes that so nothing
            // is selected until the program or user picks.
            if (!combo->isEditable() && combo->count() == 1) combo->setCurrentIndex(-1);
            result = idx;
        }
        return true;
    }
    case LM_DELETEALL:
        result = 0;
        if (list) { QSignalBlocker b(list); list->clear(); result = 1; }
        else if (combo) { QSignalBlocker b(combo); combo->clear(); result = 1; }
        return true;
    case LM_DELETEITEM: {
        int idx = static_cast<int>(mp1);
        result = 0;
        if (list && idx >= 0 && idx < list->count()) {
            QSignalBlocker b(list);
            delete list->takeItem(idx);
            // The result is the number of items left. A bad index returns 0 and changes nothing.
            result = list->count();
        } else if (combo && idx >= 0 && idx < combo->count()) {
            QSignalBlocker b(combo);
            combo->removeItem(idx);
            result = combo->count();
        }
        return true;
    }
    case LM_SELECTITEM: {
        int idx = static_cast<int>(mp1);
        result = 0;
        if (list) {
            // An index out of range clears the selection. A negative index reports 1 for that, a
            // too-large one 0. No blocker is used, so LN_SELECT is sent.
            if (idx < 0 || idx >= list->count()) {
                list->setCurrentRow(-1);
                result = idx < 0;
            } else {
                list->setCurrentRow(idx);
                result = 1;
            }
        } else if (combo && idx < combo->count()) {
            combo->setCurrentIndex(idx < 0 ? -1 : idx);
            result = 1;
        }
        return true;
    }
    case LM_QUERYSELECTION:
        result = LIT_NONE;
        if (list) result = list->currentRow() < 0 ? LIT_NONE : list->currentRow();
        else if (combo) result = combo->currentIndex() < 0 ? LIT_NONE : combo->currentIndex();
        return true;
    case LM_QUERYITEMCOUNT:
        result = list ? list->count() : combo ? combo->count() : 0;
        return true;
    case LM_QUERYITEMTEXT: {
        // mp1 carries the item index in its low short and the buffer size, terminator included, in
        // its high short.
        int idx = SHORT1FROMMP(mp1), cch = SHORT2FROMMP(mp1);
        char *buf = reinterpret_cast<char *>(mp2);
        result = 0;
        if (!buf || cch <= 0) return true;
        buf[0] = '\0';
        QString t;
        QVariant own;
        if (list && idx >= 0 && idx < list->count()) {
            t = list->item(idx)->text();
            own = list->item(idx)->data(Qt::UserRole);
        } else if (combo && idx >= 0 && idx < combo->count()) {
            t = combo->itemText(idx);
            own = combo->itemData(idx);
        } else {
            return true;
        }
        // The program's own text is preferred, so the reader gets back what was inserted, not the
        // converted display form.
        if (own.isValid()) t = own.toString();
        std::string s = QStringToSjis(t);
        // The copy keeps to cch - 1 bytes plus the terminator, and the result is the number of
        // bytes copied.
        size_t n = SjisFit(s, static_cast<size_t>(cch - 1));
        s.copy(buf, n);
        buf[n] = '\0';
        result = static_cast<MRESULT>(n);
        return true;
    }
    }
    return false;
}

// Only a drop-down list the user can type in has a text of its own.
bool SetListText(HWND h, const QString &t) {
    auto *c = qobject_cast<QComboBox *>(h->widget);
    // A drop-down list the user cannot type in returns false.
    if (!c || !c->isEditable()) return false;
    c->setEditText(t);
    return true;
}

QString ListText(HWND h) {
    auto *c = qobject_cast<QComboBox *>(h->widget);
    if (!c) return {};
    // currentData holds the program's text when the display form differed; otherwise the shown or
    // typed text is returned.
    QVariant own = c->currentData();
    return own.isValid() ? own.toString() : c->currentText();
}

}  // namespace kp
