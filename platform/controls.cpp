// The controls a dialog template can hold: what every control shares (its
// place, its names for a listener, the answers to messages not meant for
// its kind) and the table that sends each class to its family's code
// (controls_*.cpp).
#include <algorithm>

#include <QWidget>

#include "controls_family.h"
#include "kpcode.h"

namespace kp {
namespace {

struct ControlClass {
    ULONG cls;
    ControlCreate *create;
    ControlMessage *message;  // nullptr: answers no control message
    ControlSetText *setText;  // nullptr: holds no text
    ControlGetText *text;
    int dlgCode;             // WM_QUERYDLGCODE
    bool labelled;           // named after the static text just before it
    bool showsOnly;          // the user cannot change its text ...
    ULONG showsOnlyStyle;    // ... or cannot when it has this style
};

const ControlClass kClasses[] = {
    {WC_STATIC, CreateStatic, nullptr, SetStaticText, StaticText, DLGC_STATIC, false, true, 0},
    {WC_ICON, CreateIcon, nullptr, SetStaticText, StaticText, DLGC_STATIC, false, false, 0},
    {WC_GROUPBOX, CreateGroupBox, nullptr, SetStaticText, StaticText, DLGC_STATIC, false, true, 0},
    {WC_BUTTON, CreatePushButton, ButtonMsg, SetButtonText, ButtonText, DLGC_BUTTON, false, false, 0},
    {WC_RADIO, CreateRadioButton, ButtonMsg, SetButtonText, ButtonText, DLGC_BUTTON, false, false, 0},
    {WC_CHECKBOX, CreateCheckBox, ButtonMsg, SetButtonText, ButtonText, DLGC_BUTTON, false, false, 0},
    {WC_ENTRYFIELD, CreateEntryField, EditMsg, SetEditText, EditText, DLGC_ENTRYFIELD, true, false,
     ES_READONLY},
    {WC_MLE, CreateMle, EditMsg, SetEditText, EditText, DLGC_MLE, true, false, ES_READONLY},
    {WC_LISTBOX, CreateListBox, ListMsg, SetListText, ListText, DLGC_OTHER, true, true, 0},
    {WC_COMBOBOX, CreateComboBox, ListMsg, SetListText, ListText, DLGC_OTHER, true, false,
     CBS_DROPDOWNLIST},
    {WC_VALUESET, CreateValueSet, ValueSetMsg, nullptr, nullptr, DLGC_OTHER, true, true, 0},
    {WC_SCROLLBAR, CreateScrollBar, ScrollBarMsg, nullptr, nullptr, DLGC_OTHER, true, false, 0},
};

const ControlClass *ClassOf(ULONG cls) {
    for (const ControlClass &c : kClasses)
        if (c.cls == cls) return &c;
    return nullptr;
}

}  // namespace

void Notify(HWND ctl, int code) {
    if (IsLive(ctl) && IsLive(ctl->parent))
        WinSendMsg(ctl->parent, WM_CONTROL, MPFROM2SHORT(ctl->id, code),
                   reinterpret_cast<MPARAM>(ctl));
}

QString CutToBytes(const QString &t, int limit) {
    std::string s = QStringToSjis(t);
    if (static_cast<int>(s.size()) <= limit) return t;
    return SjisToQString(std::string_view(s).substr(0, SjisFit(s, static_cast<size_t>(limit))));
}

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
    const ControlClass *c = ClassOf(it.cls);
    // A class no family knows gets an empty place rather than no widget.
    QWidget *w = c ? c->create(h, it, text, s) : new QWidget(s);
    h->widget = w;
    // Screen readers and tests find a control by its label (the static text
    // just before it in the template, for fields without their own text) and
    // by its id.
    QString name = text;
    if (c && c->labelled && dlg->children.size() >= 2) {
        HWND prev = dlg->children[dlg->children.size() - 2];
        if (prev->cls == WC_STATIC && prev->widget)
            name = prev->widget->accessibleName();
    }
    name.remove('~');
    w->setAccessibleName(name);
    w->setAccessibleDescription(QString::number(it.id));
    w->setProperty("kpHwnd", QVariant::fromValue(reinterpret_cast<quintptr>(h)));
    if (it.style & WS_DISABLED) w->setEnabled(false);
    w->setVisible((it.style & WS_VISIBLE) != 0);
    WinSetWindowPos(h, nullptr, it.x * DU_CX + s->insets.left(),
                    it.y * DU_CY + s->insets.bottom(), it.cx * DU_CX,
                    it.cy * DU_CY, SWP_MOVE | SWP_SIZE);
    return h;
}

int ControlDlgCode(HWND h) {
    const ControlClass *c = ClassOf(h->cls);
    return c ? c->dlgCode : DLGC_OTHER;
}

bool ShowsOnly(HWND h) {
    const ControlClass *c = ClassOf(h->cls);
    return c && (c->showsOnly || (h->style & c->showsOnlyStyle) != 0);
}

bool SetControlText(HWND h, const QString &t) {
    const ControlClass *c = ClassOf(h->cls);
    return c && c->setText && c->setText(h, t);
}

QString ControlText(HWND h) {
    const ControlClass *c = ClassOf(h->cls);
    return c && c->text ? c->text(h) : QString();
}

MRESULT ControlMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!h->widget) return 0;
    // Any control keeps a text limit; entry fields hold what is typed to it.
    if (msg == EM_SETTEXTLIMIT) {
        h->textLimit = std::max(0, static_cast<int>(mp1));
        return 1;
    }
    const ControlClass *c = ClassOf(h->cls);
    MRESULT result = 0;
    if (c && c->message && c->message(h, msg, mp1, mp2, result)) return result;
    // A message meant for another kind of control: the lists' "none", an
    // emptied item-text buffer, nothing done.
    switch (msg) {
    case LM_INSERTITEM:
    case LM_QUERYSELECTION:
        return LIT_NONE;
    case LM_QUERYITEMTEXT:
        if (char *buf = reinterpret_cast<char *>(mp2); buf && SHORT2FROMMP(mp1) > 0) buf[0] = '\0';
        return 0;
    }
    return 0;
}

}  // namespace kp
