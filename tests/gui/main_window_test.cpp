// The main window: start-up, the command table in menus and tool bars, the
// wall-type layout of the menus, the show commands and their positions, the
// exit question, the calculation with its input checks, and the exports.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "conditions/window_rules.h"
#include "fake_dialogs.h"
#include "gui/about_box.h"
#include "gui/c1c2po_window.h"
#include "gui/control_binder.h"
#include "gui/design_conditions_window.h"
#include "gui/factor_tables_window.h"
#include "gui/gui_session.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/results_window_view.h"
#include "gui/soil_constants_window.h"
#include "gui/wall_picture_view.h"
#include "started_program.h"

using namespace kovrel;
using namespace kovrel::gui;

namespace {

// A menu's entries as captions, "-" for a separator, "name>" for a submenu.
// A hidden separator (the recent files' while there are none) is left out.
QStringList entries(const QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) {
    // Checked before the separator branch, so a hidden separator adds nothing while a visible one
    // still becomes "-"; hidden actions that are not separators are still listed.
    if (a->isSeparator() && !a->isVisible()) continue;
    if (a->isSeparator()) {
      out << "-";
    } else if (a->menu()) {
      out << a->text() + ">";
    } else {
      out << a->text();
    }
  }
  return out;
}

// A tool bar's buttons as "caption(hint)", "|" for a separator.
QStringList buttons(QToolBar* bar) {
  QStringList out;
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) {
      out << "|";
      continue;
    }
    // Caption and hint are read from the tool button the bar made for the action, not from the
    // action, so the strings compare what the bar shows; this relies on every non-separator action
    // appearing as a QToolButton.
    auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
    out << QString("%1(%2)").arg(b->text(), b->toolTip());
  }
  return out;
}

}  // namespace

// Every test slot works through main, session and dialogs from the privately inherited
// StartedProgram, whose start and stop calls frame each test.
class MainWindowTest : public QObject, private testing::StartedProgram {
  Q_OBJECT

 private:
  // Fails the test with the command's name as the message when no action is registered under that
  // name.
  void trigger(const char* command) {
    QAction* a = main->command(command);
    QVERIFY2(a, command);
    a->trigger();
  }
  // Radio buttons are found by the object name "group.item", e.g. "RadioGroup2.1" for item 1 of
  // RadioGroup2; the click lands 8 pixels in from the left edge, at half height.
  void clickRadio(const char* group, int item) {
    auto* b = main->designConditionsWindow()->findChild<QRadioButton*>(
        QString("%1.%2").arg(group).arg(item));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }
  // Selecting all first makes the keys replace the whole text rather than insert at the cursor;
  // keyClicks sends real key events, so the edit reacts as it does for typing.
  void type(const char* edit, const char* text) {
    auto* e = qobject_cast<QLineEdit*>(main->designConditionsWindow()->binder().widget(edit));
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // The start button is found by its caption; the tests below show this path asking a question
  // that the Run menu's item does not.
  void pressStart() {
    QTest::mouseClick(main->designConditionsWindow()->button("計算開始"), Qt::LeftButton);
  }

 private slots:
  // QtTest calls init before and cleanup after each test slot, so every test begins at start-up
  // state with fresh dialog records.
  void init() { start(); }
  void cleanup() { stop(); }

  void startUpCreatesEveryWindowOnceAndShowsTheDesignWindow() {
    // The exact list fixes both which windows start-up creates and the order in which it creates
    // them.
    QCOMPARE(main->creationOrder(), (QStringList{"Form1", "Form2", "Form3", "Form4", "Form5",
                                                 "Form6", "Form7", "Form9", "Form24"}));
    QCOMPARE(main->windowTitle(), QString("Dernholm(Kovrel Ver3.1)[*]"));
    // "[*]" in the title is Qt's placeholder, shown only while windowModified is true, so a fresh
    // start must report no change.
    QVERIFY(!main->isWindowModified());
    QCOMPARE(main->statusText()->text(), QString("Kovrelへようこそ．．．"));
    QCOMPARE(main->aboutBox()->firstLine(), QString("Dernholm(Kovrel Ver3.1)"));
    QCOMPARE(main->aboutBox()->secondLine(), QString("H30.4.1"));
    QCOMPARE(main->centralWidget()->palette().color(QPalette::Window), QColor(144, 160, 144));
    DesignConditionsWindow* design = main->designConditionsWindow();
    QVERIFY(design->isVisible());
    QCOMPARE(design->windowTitle(), QString("設計条件"));
    // Size equal to both the minimum and the maximum means the design window cannot be resized.
    QVERIFY(design->size() == design->minimumSize() && design->size() == design->maximumSize());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             main->resultsWindow(), main->factorTablesWindow(), main->aboutBox()}) {
      QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    }
    QCOMPARE(design->picture("Image1")->toolTip(), QString("擁壁形状を入力してください"));
    QCOMPARE(design->group("GroupBox21")->toolTip(), QString("地震時に、入力可能です"));
    QVERIFY(session->session().currentFileName.empty());
    // FindDirectChildrenOnly limits the check to actions owned directly by the main window.
    for (QAction* a : main->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
      // Qt disables a hidden action (the key's page without a key).
      QVERIFY2(a->isEnabled() || !a->isVisible(), qPrintable(a->objectName()));
    }
  }

  void menusAndToolBarsFollowTheCommandTable() {
    QCOMPARE(entries(main->menu("File")), (QStringList{"1.設計条件読込...", "2.設計条件保存...",
                                                       "上書き保存", "-", "3.終了..."}));
    QCOMPARE(entries(main->menu("Print")),
             (QStringList{"1.計算書一括印刷>", "2.計算書ﾌﾟﾚﾋﾞｭｰ>", "-", "3.プリンタ設定..."}));
    QCOMPARE(entries(main->menu("N18")), (QStringList{"即印刷", "ﾌﾟﾚﾋﾞｭｰ"}));
    QCOMPARE(entries(main->menu("N26")),
             (QStringList{"目次", "-", "Ⅰ．設計条件", "-", "Ⅱ-1．荷重計算(自重：安定計算用)",
                          "Ⅱ-2．荷重計算(自重：構造計算用)", "Ⅱ-3．荷重計算(土圧)", "-",
                          "Ⅲ-1．安定計算>", "Ⅲ-2．荷重図", "-", "Ⅳ-1．構造計算(たて壁)>",
                          "Ⅳ-2．構造計算(底版)>"}));
    QCOMPARE(entries(main->menu("N8")), (QStringList{"1．滑動、転倒、支持力", "2．極限支持力"}));
    QCOMPARE(entries(main->menu("N14")), (QStringList{"1．断面力", "2．応力度", "3．定着長"}));
    QCOMPARE(entries(main->menu("N7")), (QStringList{"1．つま先版", "2．かかと版>", "3．突起"}));
    QCOMPARE(entries(main->menu("N28")), (QStringList{"1．断面力", "2．応力度"}));
    QCOMPARE(entries(main->menu("Edit")),
             (QStringList{"元に戻す", "やり直し", "-", "1.テキスト出力...", "2.ﾒﾀﾌｧｲﾙ出力...",
                          "3.PDF出力..."}));
    QCOMPARE(
        entries(main->menu("View")),
        (QStringList{"1.設計条件", "2.計算結果", "常時／地震時", "-", "3.土質定数表", "4.土圧係数",
                     "-", "5.単鉄筋C1,C2,Po表", "-", "テンキー", "-", "6.図面"}));
    QCOMPARE(entries(main->menu("Run")), (QStringList{"1.計算開始", "2.計算開始(荷重組合せを確認)",
                                                      "3.寸法自動決定...", "-", "自動計算"}));
    QCOMPARE(entries(main->menu("System")), (QStringList{"2.このシステムは..."}));
    QStringList titles;
    for (QAction* a : main->menuBar()->actions()) titles << a->text();
    // Menu bar texts keep their "&" mnemonic markers because text() returns them unprocessed.
    QCOMPARE(titles, (QStringList{"ファイル(&F)", "印刷(&P)", "編集(&E)", "表示(&V)", "実行(&R)",
                                  "システム(&S)"}));

    // Each entry reads caption(tooltip); "開く(読込)", for example, is a button captioned 開く whose
    // tooltip is 読込.
    QCOMPARE(buttons(main->fileToolBar()),
             (QStringList{"終了(終了)", "|", "開く(読込)", "保存(保存)", "印刷(印刷)", "|",
                          "ﾃｷｽﾄ(ﾃｷｽﾄ出力)", "WMF(WMF出力)", "PDF(PDF出力)"}));
    QCOMPARE(buttons(main->viewToolBar()),
             (QStringList{"設計条件(設計条件)", "計算結果(計算結果)", "|", "土質定数(土質定数)",
                          "|", "単鉄筋表(単鉄筋表)", "|", "土圧係数(土圧係数)",
                          "支持力係数(支持力係数)", "|", "図面(図面)"}));
    for (QToolBar* bar : {main->fileToolBar(), main->viewToolBar()}) {
      QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
      // Every non-separator action on both bars must carry an icon, since the buttons show their
      // text under it.
      for (QAction* a : bar->actions()) QVERIFY(a->isSeparator() || !a->icon().isNull());
    }
    // A menu item and its tool button run one command.
    QCOMPARE(
        qobject_cast<QToolButton*>(main->findChild<QToolButton*>("ToolButton3"))->defaultAction(),
        main->command("N11"));
  }

  void wallTypeAndKeyLayOutTheMenus() {
    QAction* toe = main->command("N16");
    // The heel entry is a submenu, so its numbered caption is read from the menu's own action.
    QAction* heel = main->menu("N28")->menuAction();
    QAction* key = main->command("N34");
    QVERIFY(toe->isVisible());
    QCOMPARE(heel->text(), QString("2．かかと版"));
    QVERIFY(!key->isVisible());
    QTabWidget* wallTypes =
        qobject_cast<QTabWidget*>(main->designConditionsWindow()->binder().widget("PageControl2"));
    // Entries are numbered by visible position: toe 1, heel 2, key 3. Choosing the second
    // wall-type tab hides toe, so heel becomes "1．"; the key then shows as "2．" and turns "3．"
    // again once tab 0 brings toe back.
    QTest::mouseClick(wallTypes->tabBar(), Qt::LeftButton, {},
                      wallTypes->tabBar()->tabRect(1).center());
    QVERIFY(!toe->isVisible());
    QCOMPARE(heel->text(), QString("1．かかと版"));
    // Item 1 of RadioGroup2 is what makes the key entry visible.
    clickRadio("RadioGroup2", 1);
    QVERIFY(key->isVisible());
    QCOMPARE(key->text(), QString("2．突起"));
    QTest::mouseClick(wallTypes->tabBar(), Qt::LeftButton, {},
                      wallTypes->tabBar()->tabRect(0).center());
    QCOMPARE(key->text(), QString("3．突起"));
    QVERIFY(toe->isVisible());
  }

  void showCommandsPlaceTheirWindows() {
    QWidget* soil = main->soilConstantsWindow();
    trigger("N22");
    QVERIFY(soil->isVisible());
    // The menu item and the tool button open the same soil window at different heights: (0, 70)
    // against (0, 82).
    QCOMPARE(soil->pos(), QPoint(0, 70));
    trigger("ToolButton13");
    QCOMPARE(soil->pos(), QPoint(0, 82));

    FactorTablesWindow* factors = main->factorTablesWindow();
    // A hand-made position survives N32, while ToolButton8 moves the window to (0, 90).
    factors->move(300, 200);
    trigger("N32");
    QCOMPARE(factors->pos(), QPoint(300, 200));
    QTabWidget* pages = factors->pages();
    // isTabVisible hides a page without removing it, so count() and the indexes stay fixed and
    // only visible captions are compared.
    auto shownPages = [pages] {
      QStringList out;
      for (int i = 0; i < pages->count(); ++i) {
        if (pages->isTabVisible(i)) out << pages->tabText(i);
      }
      return out;
    };
    QCOMPARE(shownPages(), QStringList{"土圧係数"});
    trigger("ToolButton8");
    QCOMPARE(factors->pos(), QPoint(0, 90));
    // ToolButton8 shows the three bearing pages and selects the first; ToolButton14 goes back to
    // the earth-pressure page alone.
    QCOMPARE(shownPages(), (QStringList{"支持力係数　Nc", "支持力係数　Nq", "支持力係数　Nγ"}));
    QCOMPARE(pages->tabText(pages->currentIndex()), QString("支持力係数　Nc"));
    trigger("ToolButton14");
    QCOMPARE(shownPages(), QStringList{"土圧係数"});

    trigger("N5C1C2Po1");
    QVERIFY(main->c1c2PoWindow()->isVisible());
    QCOMPARE(main->c1c2PoWindow()->pos(), QPoint(0, 82));
    trigger("N12");
    QVERIFY(main->resultsWindow()->isVisible());
    QVERIFY(session->results().visible);
    trigger("N24");
    QVERIFY(main->aboutBox()->isVisible());
    QTest::mouseClick(main->aboutBox()->findChild<QPushButton*>("O.K"), Qt::LeftButton);
    QVERIFY(!main->aboutBox()->isVisible());
    // Closing the design window is reflected in the session's visible flag, and N17 shows the
    // window again.
    main->designConditionsWindow()->close();
    QVERIFY(!session->designWindow().visible);
    trigger("N17");
    QVERIFY(main->designConditionsWindow()->isVisible());
  }

  void exitAsksAtItsPlace() {
    // Answers are used one per question, in order, as the question counts throughout show; here No
    // is given to the single exit question, and every window stays.
    dialogs->answers = {false};
    trigger("N61");
    QCOMPARE(int(dialogs->questions.size()), 1);
    QCOMPARE(dialogs->questions[0].text, QString("終了しますか。"));
    // The question's position is compared after dereferencing it, and it sits at (0, 82), like the
    // windows the tool bar places.
    QCOMPARE(*dialogs->questions[0].at, QPoint(0, 82));
    QVERIFY(main->isVisible());
    QVERIFY(main->designConditionsWindow()->isVisible());
    dialogs->answers = {true};
    trigger("N61");
    QVERIFY(!main->isVisible());
  }

  // The menu item and the tool button print through one command, which asks
  // first (the printing itself: report_printing_test.cpp).
  void printCommandAsksBeforePrinting() {
    // One No each for the menu item N19 and the tool button ToolButton5; both ask the same
    // question, and No prints nothing and shows no message.
    dialogs->answers = {false, false};
    trigger("N19");
    QTest::mouseClick(main->fileToolBar()->findChild<QToolButton*>("ToolButton5"), Qt::LeftButton);
    QCOMPARE(int(dialogs->questions.size()), 2);
    for (const auto& q : dialogs->questions) {
      QCOMPARE(q.text, QString("プリンターの準備はいいですか。\n一括印刷します。"));
    }
    QVERIFY(dialogs->messages.empty());
  }

  // "計算開始" confirms the load combination, then runs; No runs nothing.
  // The menu item runs without asking.
  void startButtonConfirmsAndRuns() {
    dialogs->answers = {false};
    pressStart();
    QCOMPARE(int(dialogs->questions.size()), 1);
    // The question is the load-combination text of the current conditions, with each '\r' turned
    // into '\n'.
    QCOMPARE(
        dialogs->questions[0].text,
        QString::fromStdString(loadCombinationText(session->conditions())).replace('\r', '\n'));
    QVERIFY(dialogs->questions[0].text.startsWith(
        "[荷重組合せ]は正しいですか。\n\n1.[載荷重]   =有り"));
    QVERIFY(!session->session().stabilitySnapshot);
    QVERIFY(!main->resultsWindow()->isVisible());

    // No answer is left for this second press, and the checks that follow show it runs: snapshot
    // taken, both list boxes filled, results shown.
    pressStart();
    QVERIFY(session->session().stabilitySnapshot);
    QVERIFY(!session->results().listBox("ListBox7").lines.empty());
    QVERIFY(!session->results().listBox("ListBox8").lines.empty());
    QVERIFY(main->resultsWindow()->isVisible());
    QVERIFY(dialogs->messages.empty());

    dialogs->clear();
    // Emptying ListBox7 first lets the check after N13 prove that the menu command recomputed,
    // without asking anything.
    session->session().results.listBox("ListBox7").lines.clear();
    trigger("N13");
    QVERIFY(dialogs->questions.empty());
    QVERIFY(!session->results().listBox("ListBox7").lines.empty());
  }

  // A blocking finding shows its message (every finding, in order) and
  // runs nothing; a warning is shown and the run goes on.
  void inputChecksShowTheirMessages() {
    // With the heel at 150 the widths add to 1200 + 800 + 150 = 2150 mm, against a base of 5800
    // mm, so the run is blocked before any result is made.
    type("Edit9", "150");
    pressStart();
    QCOMPARE(dialogs->messageTexts(),
             (QStringList{"かかと幅を再確認して下さい。",
                          "擁壁形状(幅)を再確認して下さい。\nつま先版幅 1200 + たて壁下端幅 800 + "
                          "かかと版幅 150 = 2150 mm ≠ 底版幅 5800 mm"}));
    QVERIFY(!session->session().stabilitySnapshot);
    QVERIFY(session->results().listBox("ListBox7").lines.empty());
    QVERIFY(!main->resultsWindow()->isVisible());

    dialogs->clear();
    // 3800 makes 1200 + 800 + 3800 = 5800, matching the base, so only the cohesion warning raised
    // by 25 in Edit21 remains, and the run still takes its snapshot.
    type("Edit9", "3800");
    type("Edit21", "25");
    trigger("N13");
    QCOMPARE(dialogs->messageTexts(), QStringList{"粘着力が過大です。修正する事をお勧めします。"});
    QVERIFY(session->session().stabilitySnapshot);

    // A value that is no number ends the run with a message naming it.
    dialogs->clear();
    // "2O" ends in the letter O, so it is not a number; two messages are expected, with the
    // not-a-number message second.
    type("Edit15", "2O");
    trigger("N13");
    QCOMPARE(int(dialogs->messages.size()), 2);
    QCOMPARE(dialogs->messageTexts()[1],
             QString("「裏込め土 γs(kN/m3)」の \"2O\" は数値ではありません。"));
  }

  void exportsAskWriteIntoTheCurrentFolderAndTell() {
    // Making the temporary folder current sends every export there; the previous folder is
    // restored at the end, and QTemporaryDir removes the folder when it goes out of scope.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // A run is made first so that there are results to export; its dialog records are then
    // cleared.
    trigger("N13");
    dialogs->clear();

    // Answering No to each of the three export questions leaves the folder empty and shows no
    // message.
    dialogs->answers = {false, false, false};
    trigger("N15");
    trigger("N210");
    trigger("N3PDF1");
    QCOMPARE(int(dialogs->questions.size()), 3);
    QVERIFY(dialogs->messages.empty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    dialogs->clear();
    // With no answers left, the text export goes ahead and writes 擁壁.txt, then reports the folder
    // it wrote to.
    trigger("N15");
    QCOMPARE(dialogs->questions[0].text,
             QString("計算結果をテキスト出力しますか。\n\n出力ファイル名は\n　擁壁.txt\nです。"));
    QVERIFY(QFile::exists(dir.filePath("擁壁.txt")));
    // Native separators make the reported folder match the form the platform uses, e.g.
    // backslashes on Windows.
    const QString folder = "\n出力先： " + QDir::toNativeSeparators(dir.path());
    QCOMPARE(dialogs->messageTexts(), QStringList{"テキスト出力終わりました。" + folder});

    dialogs->clear();
    trigger("N210");
    QCOMPARE(dialogs->questions[0].text, QString("計算結果図をメタファイル出力しますか。"));
    QVERIFY(QFile::exists(dir.filePath("図：荷重図.wmf")));
    QCOMPARE(dialogs->messageTexts(), QStringList{"メタファイル出力終わりました。" + folder});

    dialogs->clear();
    // The first Yes exports the PDF; the second asks for it to be shown, which is recorded as
    // exactly one opened path.
    dialogs->answers = {true, true};
    trigger("N3PDF1");
    QCOMPARE(int(dialogs->questions.size()), 2);
    QVERIFY(dialogs->questions[0].text.startsWith("計算結果をPDF出力しますか。"));
    QVERIFY(dialogs->questions[1].text.startsWith("[ 擁壁計算結果.pdf ]を表示しますか？"));
    QCOMPARE(dialogs->messageTexts(), QStringList{"擁壁計算結果.pdfを作成しました" + folder});
    QCOMPARE(dialogs->opened.size(), 1);
    // Both paths are compared in canonical form, so links and relative parts in the temporary path
    // do not cause a mismatch.
    QCOMPARE(QFileInfo(dialogs->opened[0]).canonicalFilePath(),
             QFileInfo(dir.filePath("擁壁計算結果.pdf")).canonicalFilePath());
    QDir::setCurrent(previous);
  }
};

// QTEST_MAIN builds the application object and runs each private slot in turn; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
