// The help window: a panel's text, and the contents and keyword index that
// open panels by their links.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "kpsys.h"
#include "qt_env.h"

namespace {

QTextBrowser *HelpView() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QTextBrowser *>(w); b && b->isVisible()) return b;
    return nullptr;
}

TEST(HelpWindow, ContentsAndIndexLinkToThePanels) {
    EnsureWindowLayer();
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / ("kem-helpwin-" + std::to_string(getpid()));
    std::ofstream(file) << ":panel 1040 国語辞書\n:keywords 順引き, 逆引き\n"
                           "かなで引きます。\n<b>太字</b>ではない\n:panel 80 環境設定\n本文\n";
    HHELP h = WinCreateHelpInstance(file.c_str(), "KEM");
    ASSERT_NE(h, nullptr);
    int shown = 0;

    ASSERT_TRUE(WinDisplayHelpPanel(h, 1040));
    QTextBrowser *view = HelpView();
    ASSERT_NE(view, nullptr);
    QString text = view->toPlainText();
    EXPECT_TRUE(text.contains("かなで引きます。"));
    EXPECT_TRUE(text.contains("<b>太字</b>"));       // the text is shown as written
    EXPECT_FALSE(text.contains(":keywords"));

    // Contents: every title, each opening its panel.
    ASSERT_TRUE(WinDisplayHelpPanel(h, 0));
    EXPECT_TRUE(view->toPlainText().contains("環境設定"));
    emit view->anchorClicked(QUrl("panel:80"));
    ASSERT_TRUE(WinQueryHelpPanelShown(h, &shown));
    EXPECT_EQ(shown, 80);
    EXPECT_TRUE(view->toPlainText().contains("本文"));

    // Keyword index: each keyword with the panel it opens.
    ASSERT_TRUE(WinDisplayHelpPanel(h, HELP_PANEL_INDEX));
    EXPECT_TRUE(view->toPlainText().contains("逆引き"));
    emit view->anchorClicked(QUrl("panel:1040"));
    ASSERT_TRUE(WinQueryHelpPanelShown(h, &shown));
    EXPECT_EQ(shown, 1040);
    // A panel links back to the index.
    emit view->anchorClicked(QUrl(QString("panel:%1").arg(HELP_PANEL_INDEX)));
    ASSERT_TRUE(WinQueryHelpPanelShown(h, &shown));
    EXPECT_EQ(shown, HELP_PANEL_INDEX);

    WinDestroyHelpInstance(h);
    fs::remove(file);
}

}  // namespace
