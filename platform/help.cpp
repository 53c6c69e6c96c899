// Help panels from our own help file, shown in a help window.
//
// The file is UTF-8 text; a line ":panel N title" starts panel N, and the
// lines up to the next such line are its text. Panel 0 is the contents: the
// list of all panel titles.
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <map>

#include "kpcode.h"
#include "kpsys.h"

struct KPHELP {
    QString windowTitle;
    std::map<int, std::pair<QString, QString>> panels;  // id -> (title, text)
    QPointer<QPlainTextEdit> view;
    int shown = -1;
};

HHELP WinCreateHelpInstance(const char *helpFile, const char *sjisTitle) {
    if (!helpFile) return nullptr;
    QFile f(QString::fromLocal8Bit(helpFile));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray data = f.read(4 << 20);
    auto *h = new KPHELP;
    h->windowTitle = SjisToQString(sjisTitle ? sjisTitle : "");
    int current = -1;
    for (const QString &line : QString::fromUtf8(data).split('\n')) {
        if (line.startsWith(":panel ")) {
            QString rest = line.mid(7).trimmed();
            qsizetype sp = rest.indexOf(' ');
            bool ok = false;
            int id = rest.left(sp < 0 ? rest.size() : sp).toInt(&ok);
            if (ok && id > 0) {
                current = id;
                h->panels[id] = {sp < 0 ? QString() : rest.mid(sp + 1).trimmed(), {}};
                continue;
            }
        }
        if (current > 0) h->panels[current].second += line + "\n";
    }
    return h;
}

void WinDestroyHelpInstance(HHELP h) {
    if (!h) return;
    delete h->view.data();
    delete h;
}

bool WinDisplayHelpPanel(HHELP h, int panel) {
    if (!h) return false;
    QString text;
    auto it = h->panels.find(panel);
    if (panel != 0 && it == h->panels.end()) return false;
    if (panel == 0) {
        for (auto &[id, p] : h->panels) text += p.first + "\n";
    } else {
        text = it->second.first + "\n\n" + it->second.second;
    }
    if (!h->view) {
        h->view = new QPlainTextEdit;
        h->view->setReadOnly(true);
        h->view->resize(480, 360);
    }
    h->view->setWindowTitle(h->windowTitle);
    h->view->setPlainText(text);
    h->view->show();
    h->view->raise();
    h->shown = panel;
    return true;
}

bool WinQueryHelpPanelShown(HHELP h, int *panel) {
    if (!h || !panel || h->shown < 0) return false;
    *panel = h->shown;
    return true;
}
