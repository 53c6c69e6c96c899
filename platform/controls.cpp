// The controls a dialog template can hold, their notifications to the dialog
// and the control messages that drive them.
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "kpcode.h"
#include "kpimpl.h"

namespace kp {
namespace {

void Notify(HWND ctl, int code) {
    if (IsLive(ctl) && IsLive(ctl->parent))
        WinSendMsg(ctl->parent, WM_CONTROL, MPFROM2SHORT(ctl->id, code),
                   reinterpret_cast<MPARAM>(ctl));
}

// Multi-line fields hold CR LF line ends in the programs, '\n' in Qt.
QString FromProgramLines(QString t) { return t.replace("\r\n", "\n"); }
QString ToProgramLines(QString t) { return t.replace("\n", "\r\n"); }

QString CutToBytes(const QString &t, int limit) {
    std::string s = QStringToSjis(t);
    if (static_cast<int>(s.size()) <= limit) return t;
    return SjisToQString(std::string_view(s).substr(0, SjisFit(s, static_cast<size_t>(limit))));
}

QButtonGroup *g_radioGroup = nullptr;

}  // namespace

HWND CreateControl(HWND dlg, const DLGITEM &it) {
    auto *s = static_cast<Surface *>(dlg->widget.data());
    HWND h = NewWindow(WinKind::Control);
    h->cls = it.cls;
    h->id = it.id;
    h->style = it.style;
    h->parent = dlg;
    h->owner = dlg;
    dlg->children.push_back(h);
    QString text = SjisToQString(it.text ? it.text : "");
    QWidget *w = nullptr;
    switch (it.cls) {
    case WC_STATIC: {
        auto *l = new QLabel(text, s);
        l->setAlignment((it.style & SS_CENTER) ? Qt::AlignCenter
                                               : Qt::AlignLeft | Qt::AlignVCenter);
        w = l;
        break;
    }
    case WC_ICON: {
        auto *l = new QLabel(s);
        l->setPixmap(ProgramIcon(std::min(it.cx * DU_CX, it.cy * DU_CY)));
        w = l;
        break;
    }
    case WC_BUTTON: {
        auto *b = new QPushButton(text, s);
        b->setAutoDefault(false);
        b->setDefault((it.style & BS_DEFAULT) != 0);
        b->setFocusPolicy((it.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
        QObject::connect(b, &QPushButton::clicked, [h] {
            if (IsLive(h) && IsLive(h->parent))
                WinPostMsg(h->parent, WM_COMMAND, h->id, CMDSRC_PUSHBUTTON);
        });
        w = b;
        break;
    }
    case WC_ENTRYFIELD: {
        auto *e = new QLineEdit(text, s);
        e->setReadOnly((it.style & ES_READONLY) != 0);
        if (it.style & ES_RIGHT) e->setAlignment(Qt::AlignRight);
        QObject::connect(e, &QLineEdit::textEdited, [h, e](const QString &t) {
            if (!IsLive(h)) return;
            QString cut = CutToBytes(t, h->textLimit);
            if (cut != t) {
                int pos = e->cursorPosition();
                e->setText(cut);
                e->setCursorPosition(std::min(pos, static_cast<int>(cut.size())));
            }
        });
        QObject::connect(e, &QLineEdit::textChanged, [h] { Notify(h, EN_CHANGE); });
        w = e;
        break;
    }
    case WC_COMBOBOX: {
        auto *c = new QComboBox(s);
        c->setEditable(!(it.style & CBS_DROPDOWNLIST));
        QObject::connect(c, &QComboBox::currentIndexChanged, [h] { Notify(h, CBN_LBSELECT); });
        w = c;
        break;
    }
    case WC_LISTBOX: {
        auto *l = new QListWidget(s);
        QObject::connect(l, &QListWidget::currentRowChanged, [h] { Notify(h, LN_SELECT); });
        QObject::connect(l, &QListWidget::itemActivated, [h] { Notify(h, LN_ENTER); });
        w = l;
        break;
    }
    case WC_MLE: {
        auto *m = new QPlainTextEdit(FromProgramLines(text), s);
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
        w = m;
        break;
    }
    case WC_GROUPBOX: {
        auto *g = new QGroupBox(text, s);
        w = g;
        break;
    }
    case WC_RADIO: {
        auto *r = new QRadioButton(text, s);
        if (!g_radioGroup || (it.style & WS_GROUP) || g_radioGroup->parent() != s) {
            g_radioGroup = new QButtonGroup(s);
        }
        g_radioGroup->addButton(r);
        QObject::connect(r, &QRadioButton::clicked, [h] { Notify(h, BN_CLICKED); });
        w = r;
        break;
    }
    case WC_CHECKBOX: {
        auto *c = new QCheckBox(text, s);
        QObject::connect(c, &QCheckBox::clicked, [h] { Notify(h, BN_CLICKED); });
        w = c;
        break;
    }
    case WC_VALUESET: {
        int rows = 1, cols = 1;
        QStringList rc = text.split(',');
        if (rc.size() == 2) {
            rows = std::clamp(rc[0].toInt(), 1, 64);
            cols = std::clamp(rc[1].toInt(), 1, 64);
        }
        auto *t = new QTableWidget(rows, cols, s);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                auto *item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                t->setItem(r, c, item);
            }
        QObject::connect(t, &QTableWidget::currentCellChanged, [h] { Notify(h, VN_SELECT); });
        QObject::connect(t, &QTableWidget::cellActivated, [h] { Notify(h, VN_ENTER); });
        w = t;
        break;
    }
    case WC_SCROLLBAR: {
        auto *b = new QScrollBar(it.cx >= it.cy ? Qt::Horizontal : Qt::Vertical, s);
        QObject::connect(b, &QScrollBar::actionTriggered, [h, b](int action) {
            int cmd = 0;
            switch (action) {
            case QAbstractSlider::SliderSingleStepSub: cmd = SB_LINELEFT; break;
            case QAbstractSlider::SliderSingleStepAdd: cmd = SB_LINERIGHT; break;
            case QAbstractSlider::SliderPageStepSub: cmd = SB_PAGELEFT; break;
            case QAbstractSlider::SliderPageStepAdd: cmd = SB_PAGERIGHT; break;
            case QAbstractSlider::SliderMove: cmd = SB_SLIDERTRACK; break;
            default: return;
            }
            if (!IsLive(h) || !IsLive(h->parent)) return;
            int pos = cmd == SB_SLIDERTRACK ? b->sliderPosition() : b->value();
            // The programs move the slider themselves after line and page moves.
            if (cmd != SB_SLIDERTRACK) b->setSliderPosition(b->value());
            ULONG msg = b->orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL;
            WinSendMsg(h->parent, msg, h->id, MPFROM2SHORT(pos, cmd));
        });
        w = b;
        break;
    }
    }
    h->widget = w;
    // Screen readers and tests find a control by its label (the static text
    // just before it in the template, for fields without their own text) and
    // by its id.
    QString name = text;
    if (it.cls == WC_ENTRYFIELD || it.cls == WC_COMBOBOX || it.cls == WC_LISTBOX ||
        it.cls == WC_MLE || it.cls == WC_VALUESET || it.cls == WC_SCROLLBAR) {
        if (dlg->children.size() >= 2) {
            HWND prev = dlg->children[dlg->children.size() - 2];
            if (prev->cls == WC_STATIC && prev->widget)
                name = prev->widget->accessibleName();
        }
    }
    name.remove('~');
    w->setAccessibleName(name);
    w->setAccessibleDescription(QString::number(it.id));
    w->setProperty("kpHwnd", QVariant::fromValue(reinterpret_cast<quintptr>(h)));
    if (it.cls == WC_GROUPBOX) w->lower();
    if (it.style & WS_DISABLED) w->setEnabled(false);
    w->setVisible((it.style & WS_VISIBLE) != 0);
    WinSetWindowPos(h, nullptr, it.x * DU_CX + s->insets.left(),
                    it.y * DU_CY + s->insets.bottom(), it.cx * DU_CX,
                    it.cy * DU_CY, SWP_MOVE | SWP_SIZE);
    return h;
}

int ControlDlgCode(HWND h) {
    switch (h->cls) {
    case WC_ENTRYFIELD: return DLGC_ENTRYFIELD;
    case WC_MLE: return DLGC_MLE;
    case WC_BUTTON: case WC_RADIO: case WC_CHECKBOX: return DLGC_BUTTON;
    case WC_STATIC: case WC_GROUPBOX: case WC_ICON: return DLGC_STATIC;
    default: return DLGC_OTHER;
    }
}

bool ShowsOnly(HWND h) {
    switch (h->cls) {
    case WC_STATIC: case WC_GROUPBOX: case WC_LISTBOX: case WC_VALUESET: return true;
    case WC_ENTRYFIELD: case WC_MLE: return (h->style & ES_READONLY) != 0;
    case WC_COMBOBOX: return (h->style & CBS_DROPDOWNLIST) != 0;
    default: return false;
    }
}

bool SetControlText(HWND h, const QString &t) {
    QWidget *w = h->widget;
    if (auto *l = qobject_cast<QLabel *>(w)) l->setText(t);
    else if (auto *b = qobject_cast<QAbstractButton *>(w)) b->setText(t);
    else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // The limit is on what the user types; a read-only field shows all.
        e->setText(e->isReadOnly() ? t : CutToBytes(t, h->textLimit));
    }
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable()) c->setEditText(t);
        else return false;
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) m->setPlainText(FromProgramLines(t));
    else if (auto *g = qobject_cast<QGroupBox *>(w)) g->setTitle(t);
    else return false;
    return true;
}

QString ControlText(HWND h) {
    QWidget *w = h->widget;
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        QVariant own = c->currentData();
        return own.isValid() ? own.toString() : c->currentText();
    }
    if (auto *m = qobject_cast<QPlainTextEdit *>(w)) return ToProgramLines(m->toPlainText());
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    return {};
}

MRESULT ControlMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) {
    QWidget *w = h->widget;
    if (!w) return 0;
    auto *list = qobject_cast<QListWidget *>(w);
    auto *combo = qobject_cast<QComboBox *>(w);
    auto *edit = qobject_cast<QLineEdit *>(w);
    auto *mle = qobject_cast<QPlainTextEdit *>(w);
    auto *button = qobject_cast<QAbstractButton *>(w);
    auto *vs = qobject_cast<QTableWidget *>(w);
    auto *sb = qobject_cast<QScrollBar *>(w);
    const char *text = reinterpret_cast<const char *>(mp2);
    switch (msg) {
    case LM_INSERTITEM: {
        // Items of lists and drop-down lists are shown converted and keep
        // the program's own text for reading back.
        QString own = SjisToQString(text ? text : "");
        QString t = ShowsOnly(h) ? SjisToDisplayQString(text ? text : "") : own;
        int idx = static_cast<int>(mp1);
        if (list) {
            QSignalBlocker b(list);
            if (idx < 0 || idx > list->count()) idx = list->count();
            list->insertItem(idx, t);
            if (t != own) list->item(idx)->setData(Qt::UserRole, own);
            return idx;
        }
        if (combo) {
            QSignalBlocker b(combo);
            if (idx < 0 || idx > combo->count()) idx = combo->count();
            combo->insertItem(idx, t, t != own ? QVariant(own) : QVariant());
            if (!combo->isEditable() && combo->count() == 1) combo->setCurrentIndex(-1);
            return idx;
        }
        return LIT_NONE;
    }
    case LM_DELETEALL:
        if (list) { QSignalBlocker b(list); list->clear(); return 1; }
        if (combo) { QSignalBlocker b(combo); combo->clear(); return 1; }
        return 0;
    case LM_DELETEITEM: {
        int idx = static_cast<int>(mp1);
        if (list && idx >= 0 && idx < list->count()) {
            QSignalBlocker b(list);
            delete list->takeItem(idx);
            return list->count();
        }
        if (combo && idx >= 0 && idx < combo->count()) {
            QSignalBlocker b(combo);
            combo->removeItem(idx);
            return combo->count();
        }
        return 0;
    }
    case LM_SELECTITEM: {
        int idx = static_cast<int>(mp1);
        if (list) {
            if (idx < 0 || idx >= list->count()) { list->setCurrentRow(-1); return idx < 0; }
            list->setCurrentRow(idx);
            return 1;
        }
        if (combo) {
            if (idx >= combo->count()) return 0;
            combo->setCurrentIndex(idx < 0 ? -1 : idx);
            return 1;
        }
        return 0;
    }
    case LM_QUERYSELECTION:
        if (list) return list->currentRow() < 0 ? LIT_NONE : list->currentRow();
        if (combo) return combo->currentIndex() < 0 ? LIT_NONE : combo->currentIndex();
        return LIT_NONE;
    case LM_QUERYITEMCOUNT:
        if (list) return list->count();
        if (combo) return combo->count();
        return 0;
    case LM_QUERYITEMTEXT: {
        int idx = SHORT1FROMMP(mp1), cch = SHORT2FROMMP(mp1);
        char *buf = reinterpret_cast<char *>(mp2);
        if (!buf || cch <= 0) return 0;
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
            return 0;
        }
        if (own.isValid()) t = own.toString();
        std::string s = QStringToSjis(t);
        size_t n = SjisFit(s, static_cast<size_t>(cch - 1));
        s.copy(buf, n);
        buf[n] = '\0';
        return static_cast<MRESULT>(n);
    }
    case EM_SETTEXTLIMIT:
        h->textLimit = std::max(0, static_cast<int>(mp1));
        return 1;
    case EM_QUERYSEL:
        if (edit) {
            int a = edit->selectionStart(), n = static_cast<int>(edit->selectedText().size());
            if (a < 0) a = edit->cursorPosition();
            return MPFROM2SHORT(a, a + n);
        }
        if (mle) {
            QTextCursor c = mle->textCursor();
            return MPFROM2SHORT(c.selectionStart(), c.selectionEnd());
        }
        return 0;
    case EM_SETSEL:
        if (edit) {
            int a = SHORT1FROMMP(mp1), b = SHORT2FROMMP(mp1);
            edit->setSelection(a, b - a);
            return 1;
        }
        if (mle) {
            QTextCursor c = mle->textCursor();
            c.setPosition(SHORT1FROMMP(mp1));
            c.setPosition(SHORT2FROMMP(mp1), QTextCursor::KeepAnchor);
            mle->setTextCursor(c);
            return 1;
        }
        return 0;
    case EM_COPY:
        if (edit) { edit->copy(); return 1; }
        if (mle) { mle->copy(); return 1; }
        return 0;
    case EM_CUT:
        if (edit) { edit->cut(); return 1; }
        if (mle) { mle->cut(); return 1; }
        return 0;
    case EM_PASTE:
        if (edit) {
            edit->paste();
            edit->setText(CutToBytes(edit->text(), h->textLimit));
            return 1;
        }
        if (mle) { mle->paste(); return 1; }
        return 0;
    case EM_CLEAR:
        if (edit) { edit->del(); return 1; }
        return 0;
    case BM_SETCHECK:
        if (button) { button->setChecked(mp1 != 0); return 1; }
        return 0;
    case BM_QUERYCHECK:
        return button && button->isChecked() ? 1 : 0;
    case BM_CLICK:
        if (button && button->isEnabled()) { button->click(); return 1; }
        return 0;
    case VM_SETITEM: {
        int r = SHORT1FROMMP(mp1) - 1, c = SHORT2FROMMP(mp1) - 1;
        if (!vs || r < 0 || c < 0 || r >= vs->rowCount() || c >= vs->columnCount()) return 0;
        vs->item(r, c)->setText(SjisToDisplayQString(text ? text : ""));
        return 1;
    }
    case VM_SELECTITEM: {
        int r = SHORT1FROMMP(mp1) - 1, c = SHORT2FROMMP(mp1) - 1;
        if (!vs || r < 0 || c < 0 || r >= vs->rowCount() || c >= vs->columnCount()) return 0;
        vs->setCurrentCell(r, c);
        return 1;
    }
    case VM_QUERYSELECTEDITEM:
        if (!vs || vs->currentRow() < 0) return 0;
        return MPFROM2SHORT(vs->currentRow() + 1, vs->currentColumn() + 1);
    case SBM_SETSCROLLBAR:
        if (!sb) return 0;
        sb->setRange(SHORT1FROMMP(mp2), std::max(SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)));
        sb->setPageStep(1);
        sb->setValue(static_cast<int>(mp1));
        return 1;
    case SBM_SETPOS:
        if (!sb) return 0;
        sb->setValue(static_cast<int>(mp1));
        return 1;
    case SBM_QUERYPOS:
        return sb ? sb->value() : 0;
    }
    return 0;
}

}  // namespace kp
