// Help panels from our own help file, shown in a help window.
//
// The file is UTF-8 text; a line ":panel N title" starts panel N, and the
// lines up to the next such line are its text. A line ":keywords a, b" in a
// panel lists the words the keyword index shows for it. Panel 0 is the
// contents (every panel title), HELP_PANEL_INDEX the keyword index; both
// link to the panels, and every panel links back to them.
#include <QFile>
#include <QPixmap>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <map>

#include "kpcode.h"
#include "kpsys.h"

struct KPHELP {
    QString windowTitle;
    std::map<int, std::pair<QString, QString>> panels;  // id -> (title, text)
    std::multimap<QString, int> keywords;               // keyword -> panel
    QPointer<QTextBrowser> view;
    int shown = -2;                                     // nothing shown yet
};

namespace {

QString Link(int panel, const QString &text) {
    return QString("<a href=\"panel:%1\">%2</a>").arg(panel).arg(text.toHtmlEscaped());
}

QString PageOf(const KPHELP *h, int panel) {
    QString html = "<p>" + Link(0, "目次") + "　" + Link(HELP_PANEL_INDEX, "索引") + "</p>";
    if (panel == 0) {
        html += "<h3>目次</h3><ul>";
        for (const auto &[id, p] : h->panels) html += "<li>" + Link(id, p.first) + "</li>";
        return html + "</ul>";
    }
    if (panel == HELP_PANEL_INDEX) {
        html += "<h3>索引</h3><ul>";
        for (const auto &[word, id] : h->keywords)
            html += "<li>" + word.toHtmlEscaped() + " — " + Link(id, h->panels.at(id).first) + "</li>";
        return html + "</ul>";
    }
    const auto &p = h->panels.at(panel);
    html += "<h3>" + p.first.toHtmlEscaped() + "</h3>";
    QString body = p.second.trimmed().toHtmlEscaped();
    body.replace("\n", "<br>");
    return html + "<p>" + body + "</p>";
}

}  // namespace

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
        if (current > 0 && line.startsWith(":keywords ")) {
            for (const QString &k : line.mid(10).split(',', Qt::SkipEmptyParts))
                if (!k.trimmed().isEmpty()) h->keywords.insert({k.trimmed(), current});
            continue;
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
    if (panel != 0 && panel != HELP_PANEL_INDEX && !h->panels.count(panel)) return false;
    if (!h->view) {
        h->view = new QTextBrowser;
        h->view->setOpenLinks(false);
        h->view->setAccessibleName(h->windowTitle);
        h->view->resize(560, 420);
        QObject::connect(h->view, &QTextBrowser::anchorClicked, h->view, [h](const QUrl &url) {
            if (url.scheme() == "panel") WinDisplayHelpPanel(h, url.path().toInt());
        });
        // Escape closes the help window, as it closes a dialog.
        auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), h->view);
        QObject::connect(esc, &QShortcut::activated, h->view, &QWidget::close);
    }
    h->view->setWindowTitle(h->windowTitle);
    h->view->setHtml(PageOf(h, panel));
    h->view->show();
    h->view->raise();
    h->shown = panel;
    return true;
}

bool WinQueryHelpPanelShown(HHELP h, int *panel) {
    if (!h || !panel || h->shown == -2) return false;
    *panel = h->shown;
    return true;
}

bool WinGrabHelpWindow(HHELP h, const char *pngPath) {
    if (!h || !h->view || !pngPath) return false;
    return h->view->grab().save(QString::fromLocal8Bit(pngPath), "PNG");
}
