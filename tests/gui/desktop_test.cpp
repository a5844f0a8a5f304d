// The desktop program as a practising engineer lives in it: the commands'
// keys from every window, the menus' Alt keys, Esc and Enter on the small
// windows, the recent files, what is remembered between starts (and a
// settings file that is missing or broken), Qt's dialogs in Japanese, the
// verdicts in the status bar and on the results pages, and the small faults
// seen in use (a missing PDF viewer, No to the load combination, the
// bearing-factor window's caption).
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/conditions_file.h"
#include "app/start_up.h"
#include "conditions/control_input.h"
#include "fake_dialogs.h"
#include "gui/about_box.h"
#include "gui/c1c2po_window.h"
#include "gui/control_binder.h"
#include "gui/design_conditions_window.h"
#include "gui/factor_tables_window.h"
#include "gui/gui_session.h"
#include "gui/main_window.h"
#include "gui/numeric_keypad_window.h"
#include "gui/program.h"
#include "gui/program_settings.h"
#include "gui/report_printing.h"
#include "gui/results_binder.h"
#include "gui/results_window_view.h"
#include "gui/soil_constants_window.h"
#include "started_program.h"

using namespace kovrel;
using namespace kovrel::gui;

class DesktopTest : public QObject, private testing::StartedProgram {
  Q_OBJECT

 private:
  DesignConditionsWindow* window = nullptr;
  QTemporaryDir dir;

  void start(bool keepSettings = false) {
    StartedProgram::start(keepSettings);
    window = main->designConditionsWindow();
  }
  QLineEdit* edit(const char* name) {
    return qobject_cast<QLineEdit*>(window->binder().widget(name));
  }
  void activate(QWidget* w) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }
  QString writeFile(const char* name, const char* gamma) {
    const QString path = dir.filePath(name);
    Session s;
    startUp(s);
    applyControlInput(s.conditions, "Edit15", gamma);
    if (!saveConditions(s, QFile::encodeName(path).toStdString())) return {};
    return path;
  }
  QStringList recentEntries() {
    QStringList out;
    for (QAction* a : main->menu("File")->actions()) {
      if (a->objectName().startsWith("Recent")) out << a->text();
    }
    return out;
  }

 private slots:
  void initTestCase() { QVERIFY(dir.isValid()); }
  void init() { start(); }
  void cleanup() { stop(); }

  // Every command key works with the design-conditions window active, not
  // only in the main window; Alt and a menu's letter opens that menu rather
  // than typing into the edit.
  void everyShortcutWorksFromTheDesignWindow() {
    activate(window);
    QLineEdit* phi = edit("Edit14");
    phi->setFocus();
    const QString file = writeFile("keys.dat", "18");

    dialogs->openName = file;
    QTest::keyClick(phi, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(session->conditions().text("Edit15"), std::string("18"));

    activate(window);
    phi->setFocus();
    QVERIFY(session->enter("Edit15", "17"));
    dialogs->saveName = dir.filePath("keys-as.dat");
    QTest::keyClick(phi, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QFile::exists(dir.filePath("keys-as.dat")));
    QVERIFY(session->enter("Edit15", "16"));
    QVERIFY(main->isWindowModified());
    dialogs->saveName.clear();
    QTest::keyClick(phi, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!main->isWindowModified());

    dialogs->clear();
    dialogs->answers = {false};
    QTest::keyClick(phi, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs->questions.back().text,
             QString("プリンターの準備はいいですか。\n一括印刷します。"));

    dialogs->answers = {false};
    QTest::keyClick(phi, Qt::Key_F5);
    QVERIFY(dialogs->questions.back().text.startsWith("[荷重組合せ]は正しいですか。"));
    QVERIFY(!session->session().stabilitySnapshot);
    QTest::keyClick(phi, Qt::Key_F5);
    QVERIFY(session->session().stabilitySnapshot);

    activate(window);
    phi->setFocus();
    QTest::keyClick(phi, Qt::Key_F1);
    QVERIFY(main->aboutBox()->isVisible());
    main->aboutBox()->hide();

    activate(window);
    phi->setFocus();
    const QString before = phi->text();
    QTest::keyClick(phi, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(phi->text(), before);
    QTRY_VERIFY(main->menu("File")->isVisible());
    main->menu("File")->close();
  }

  // Esc closes the about box and the reference windows; Enter presses the
  // about box's O.K.
  void escapeAndEnterOnTheSmallWindows() {
    main->command("N24")->trigger();
    AboutBox* about = main->aboutBox();
    activate(about);
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(!about->isVisible());
    main->command("N24")->trigger();
    activate(about);
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());

    const std::pair<const char*, QWidget*> windows[] = {
        {"ToolButton13", main->soilConstantsWindow()},
        {"ToolButton14", main->factorTablesWindow()},
        {"N5C1C2Po1", main->c1c2PoWindow()}};
    for (const auto& [command, shown] : windows) {
      main->command(command)->trigger();
      activate(shown);
      QTest::keyClick(shown, Qt::Key_Escape);
      QVERIFY2(!shown->isVisible(), command);
    }
  }

  // The last eight files under ファイル, the latest first; one that went
  // away leaves the list with a message.
  void recentFilesAndOneThatWentAway() {
    QStringList files;
    for (int i = 0; i < 9; ++i) {
      files << writeFile(qPrintable(QString("recent%1.dat").arg(i)), "19");
      dialogs->openName = files.back();
      main->command("N11")->trigger();
    }
    QStringList expected;
    for (int i = 8; i >= 1; --i) expected << QString("&%1 recent%2.dat").arg(9 - i).arg(i);
    QCOMPARE(recentEntries(), expected);

    QFile::remove(files[5]);
    dialogs->clear();
    main->findChild<QAction*>("Recent4")->trigger();  // recent5.dat
    QCOMPARE(dialogs->messageTexts(), QStringList{"ファイルが見つかりません。\n" + files[5] +
                                                  "\n最近使ったファイルの一覧から削除しました。"});
    QCOMPARE(recentEntries().size(), 7);
    QVERIFY(!recentEntries().join(' ').contains("recent5.dat"));

    // Another one opens (after the save question when there are changes).
    QVERIFY(session->enter("Edit14", "33"));
    dialogs->saveAnswers = {SaveAnswer::Discard};
    main->findChild<QAction*>("Recent3")->trigger();  // recent6.dat
    QCOMPARE(QString::fromStdString(session->session().currentFileName), QString("recent6"));
    QCOMPARE(recentEntries().front(), QString("&1 recent6.dat"));
  }

  // Window places and sizes, the recent files and the keypad switch come
  // back at the next start.
  void settingsComeBackAtTheNextStart() {
    main->showNormal();
    main->setGeometry(120, 140, 900, 600);
    window->move(210, 230);
    main->command("KeypadToggle")->trigger();
    dialogs->openName = writeFile("again.dat", "19");
    main->command("N11")->trigger();
    main->close();
    stop();

    start(true);
    QCOMPARE(main->geometry(), QRect(120, 140, 900, 600));
    QCOMPARE(window->pos(), QPoint(210, 230));
    QVERIFY(!main->command("KeypadToggle")->isChecked());
    QVERIFY(!session->keypadEnabled());
    QCOMPARE(recentEntries(), QStringList{"&1 again.dat"});
  }

  // No settings file and a file that is no settings at all: the program
  // starts as the first time.
  void aBrokenSettingsFileStartsAsTheFirstTime() {
    stop();
    for (const QByteArray& junk :
         {QByteArray("\x00\xff\x13garbage[[[\n=\n", 16),
          QByteArray("[General]\nrecentFiles=@Invalid()\nkeypad\\enabled=maybe\n"
                     "calculation\\live=maybe\n"
                     "geometry\\Form1=@ByteArray(\\0\\x1\\x2)\n")}) {
      QFile f(testing::settingsFile());
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(junk);
      f.close();
      start(true);
      QVERIFY(main->isVisible());
      QVERIFY(window->isVisible());
      QVERIFY(main->command("KeypadToggle")->isChecked());
      QVERIFY(!main->command("LiveCalculation")->isChecked());
      QVERIFY(recentEntries().isEmpty());
      main->command("N13")->trigger();
      QVERIFY(session->session().stabilitySnapshot);
      stop();
    }
    start();
  }

  // Qt's own buttons and dialogs speak Japanese.
  void standardDialogsAreJapanese() {
    QVERIFY(installQtJapanese());
    QMessageBox box(QMessageBox::Question, "t", "q",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("はい(Y)").remove('&'));
    QVERIFY(box.button(QMessageBox::No)->text().startsWith(QString::fromUtf8("いいえ")));
    QVERIFY(box.button(QMessageBox::Cancel)->text().startsWith(QString::fromUtf8("キャンセル")));
  }

  // After a run the status bar gives every verdict, NG in red; the pages
  // holding an NG carry a mark; the stem table's 判定 row shows its colours.
  void verdictsAtAGlance() {
    for (const auto& [name, value] : {std::pair{"Edit16", "100"},
                                      {"RadioGroup14", "3"},
                                      {"ComboBox14", "300mm"},
                                      {"ComboBox15", "10mm"}}) {
      QVERIFY(session->enter(name, value));
    }
    QCOMPARE(main->statusText()->text(), QString("Kovrelへようこそ．．．"));
    main->command("N13")->trigger();
    QLabel* status = main->statusText();
    QTextDocument doc;
    doc.setHtml(status->text());
    QCOMPARE(
        doc.toPlainText().replace(QChar(0xA0), ' '),
        QString("滑動 OK  転倒 OK  支持力 NG  鉛直支持力 OK  たて壁 OK  つま先版 OK  かかと版 NG"));
    QVERIFY(status->text().contains("color:#d00000"));

    ResultsWindowView* results = main->resultsWindow();
    auto tabOf = [&](const char* sheet) {
      QWidget* page = results->target(sheet);
      for (QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) return std::pair{tabs, tabs->indexOf(page)};
      }
      return std::pair<QTabWidget*, int>{nullptr, -1};
    };
    for (const char* sheet : {"TabSheet2", "TabSheet10", "TabSheet12"}) {
      auto [tabs, i] = tabOf(sheet);
      QVERIFY2(!tabs->tabIcon(i).isNull(), sheet);
    }
    for (const char* sheet : {"TabSheet1", "TabSheet5", "TabSheet11", "TabSheet8"}) {
      auto [tabs, i] = tabOf(sheet);
      QVERIFY2(tabs->tabIcon(i).isNull(), sheet);
    }
    auto* stem = qobject_cast<QTableWidget*>(results->target("StringGrid4"));
    QCOMPARE(stem->item(15, 0)->text(), QString("判定"));
    QCOMPARE(stem->item(15, 1)->foreground().color(), QColor(0, 0, 255));

    // Stem bars fixed too thin: 不可 in red.
    QVERIFY(session->enter("RadioGroup12", "3"));
    QVERIFY(session->enter("ComboBox10", "300mm"));
    QVERIFY(session->enter("ComboBox11", "10mm"));
    main->command("N13")->trigger();
    QCOMPARE(stem->item(15, 2)->text(), QString("不可"));
    QCOMPARE(stem->item(15, 2)->foreground().color(), QColor(255, 0, 0));
    auto [stemTabs, stemIndex] = tabOf("TabSheet5");
    QVERIFY(!stemTabs->tabIcon(stemIndex).isNull());
  }

  // "PDFを表示しますか" with no viewer: a message says so and where the
  // file is.
  void aMissingViewerIsReported() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    main->command("N13")->trigger();
    dialogs->clear();
    dialogs->viewerMissing = true;
    dialogs->answers = {true, true};
    main->command("N3PDF1")->trigger();
    QCOMPARE(dialogs->messages.size(), size_t(2));
    QCOMPARE(dialogs->messages[1].kind, MessageKind::Error);
    QVERIFY(
        dialogs->messageTexts()[1].startsWith("PDFを表示するアプリケーションが見つかりません。"));
    QVERIFY(dialogs->messageTexts()[1].endsWith(QDir::toNativeSeparators(dir.path())));
    QDir::setCurrent(previous);
  }

  // No to the load-combination question leaves the results window as it
  // was; the bearing-factor window says what it shows.
  void smallFaultsSeenInUse() {
    main->command("N13")->trigger();
    QVERIFY(main->resultsWindow()->isVisible());
    dialogs->answers = {false};
    QTest::mouseClick(window->button("計算開始"), Qt::LeftButton);
    QVERIFY(main->resultsWindow()->isVisible());
    QVERIFY(session->results().visible);

    main->command("ToolButton8")->trigger();
    QCOMPARE(main->factorTablesWindow()->windowTitle(), QString("支持力係数"));
    main->command("ToolButton14")->trigger();
    QCOMPARE(main->factorTablesWindow()->windowTitle(), QString("土圧係数"));
  }

  // A command that shows a minimised window brings it back.
  void aMinimisedWindowComesBack() {
    window->showMinimized();
    QVERIFY(window->isMinimized());
    main->command("N17")->trigger();
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
  }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
