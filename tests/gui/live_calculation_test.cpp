// "自動計算" as an engineer sizing a wall uses it: with the switch on, a
// typed dimension reaches the results window after a short pause without
// "計算開始", on the page the user was reading and with every list where it
// was scrolled; a click, an undo and a file load run at once. Input-check
// findings and texts that are no number mark their fields and show in the
// status bar, never in a box, while the last good results stay, marked out
// of date. Live runs change the results only: the undo stack and the
// modified mark stay the user's. With the switch off (as at first start)
// nothing runs until the calculation command.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "app/conditions_file.h"
#include "app/start_up.h"
#include "conditions/control_input.h"
#include "fake_dialogs.h"
#include "gui/allowable_stress_window.h"
#include "gui/control_binder.h"
#include "gui/design_conditions_window.h"
#include "gui/finding_marks.h"
#include "gui/gui_session.h"
#include "gui/live_calculation.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/program_settings.h"
#include "gui/results_window_view.h"
#include "run/results_origin.h"
#include "started_program.h"

using namespace kovrel;
using namespace kovrel::gui;

namespace {

// The sliding safety factor's line of Ⅲ-1 (ListBox3): the default wall, and
// the wall with a 5300 mm base and a 3300 mm heel.
const QString kDefaultFs = "=2.54";
const QString kNarrowerFs = "=2.27";
// Long enough for the pause after the last keystroke and the run.
const int kSettle = 2000;

}  // namespace

class LiveCalculationTest : public QObject, private testing::StartedProgram {
  Q_OBJECT

 private:
  QTemporaryDir dir;

  QLineEdit* edit(const char* name) {
    return qobject_cast<QLineEdit*>(main->designConditionsWindow()->binder().widget(name));
  }
  void type(const char* name, const QString& text) {
    QLineEdit* e = edit(name);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  QListWidget* list(const char* name) {
    return qobject_cast<QListWidget*>(main->resultsWindow()->target(name));
  }
  // The sliding safety factor as the results window's widget shows it.
  QString shownFs() {
    QListWidget* sliding = list("ListBox3");
    for (int i = 0; i < sliding->count(); ++i) {
      const QString line = sliding->item(i)->text();
      if (line.contains("Fs=")) return line.mid(line.lastIndexOf('='));
    }
    return {};
  }
  QTabWidget* resultPages() {
    return qobject_cast<QTabWidget*>(main->resultsWindow()->target("PageControl1"));
  }
  QAction* liveSwitch() { return main->command("LiveCalculation"); }
  bool noBoxOpened() {
    return dialogs->messages.empty() && dialogs->questions.empty() &&
           QApplication::activeModalWidget() == nullptr;
  }
  QColor background(const char* name) { return edit(name)->palette().color(QPalette::Base); }
  // The results window shows the stability page after one calculation,
  // the user reading there before going back to the conditions.
  void readTheStabilityPage() {
    main->command("N13")->trigger();
    QVERIFY(main->resultsWindow()->isVisible());
    resultPages()->setCurrentWidget(main->resultsWindow()->target("TabSheet2"));
    QCOMPARE(session->results().pageControl("PageControl1").active, std::string("TabSheet2"));
    QCOMPARE(shownFs(), kDefaultFs);
    dialogs->clear();
    // Back at the design conditions to change them.
    main->designConditionsWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main->designConditionsWindow()));
  }

 private slots:
  void initTestCase() { QVERIFY(dir.isValid()); }
  void init() {
    start();
    main->designConditionsWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main->designConditionsWindow()));
  }
  void cleanup() { stop(); }

  // The brief's sizing step: a narrower base blocks (the widths no longer
  // add up), the heel typed to match brings the new Fs into the window
  // after the pause, once, on the page the user reads, scrolled as it was.
  void typingAHeelWidthBringsTheNewSlidingFactor() {
    readTheStabilityPage();
    QListWidget* sliding = list("ListBox3");
    main->resultsWindow()->resize(800, 520);
    QTRY_VERIFY(sliding->verticalScrollBar()->maximum() > 2);
    sliding->verticalScrollBar()->setValue(2);
    liveSwitch()->trigger();
    QVERIFY(session->live().isOn());
    QVERIFY(!session->resultsOutOfDate());

    type("Edit7", "5300");
    QTRY_VERIFY_WITH_TIMEOUT(session->live().findingFor("Edit7"), kSettle);
    QVERIFY(main->statusText()->text().contains("擁壁形状(幅)を再確認して下さい。"));
    QCOMPARE(shownFs(), kDefaultFs);
    QCOMPARE(main->resultsWindow()->windowTitle(),
             QString::fromUtf8(ResultsWindowView::kOutOfDateCaption));

    QSignalSpy runs(session, &GuiSession::resultsChanged);
    type("Edit9", "3300");
    QVERIFY(session->live().isPending());
    QCOMPARE(runs.count(), 0);  // not for every digit
    QTRY_COMPARE_WITH_TIMEOUT(shownFs(), kNarrowerFs, kSettle);
    QCOMPARE(runs.count(), 1);
    QVERIFY(session->live().findings().empty());
    QVERIFY(!session->resultsOutOfDate());
    QCOMPARE(main->resultsWindow()->windowTitle(), QString("計算結果"));
    QCOMPARE(background("Edit7"), QColor(Qt::white));
    QVERIFY(!main->statusText()->text().contains("擁壁形状"));
    QVERIFY(main->statusText()->text().contains("滑動 OK"));
    QCOMPARE(resultPages()->currentWidget(), main->resultsWindow()->target("TabSheet2"));
    QCOMPARE(sliding->verticalScrollBar()->value(), 2);
    QVERIFY(noBoxOpened());
    // The typing goes on where it was: no window came up over the field.
    QCOMPARE(QApplication::activeWindow(), main->designConditionsWindow());
    QVERIFY(edit("Edit9")->hasFocus());
    QCOMPARE(edit("Edit9")->cursorPosition(), 4);

    // Two typed values, two undo steps, the title marked; an undo runs at
    // once and the second brings back the clean, computed start.
    QCOMPARE(session->undoStack().count(), 2);
    QVERIFY(main->isWindowModified());
    main->command("Undo")->trigger();
    QVERIFY(session->live().findingFor("Edit7"));
    main->command("Undo")->trigger();
    QCOMPARE(shownFs(), kDefaultFs);
    QVERIFY(!session->resultsOutOfDate());
    QVERIFY(!main->isWindowModified());
    QCOMPARE(session->undoStack().count(), 2);
    QCOMPARE(session->undoStack().index(), 0);
  }

  // "abc" in the heel width: the field is marked with the message as its
  // tooltip, the last good results stay, out of date; put right, the mark
  // goes and the field's own tooltip comes back.
  void aTextThatIsNoNumberMarksItsField() {
    readTheStabilityPage();
    liveSwitch()->trigger();
    const QString ownTip = edit("Edit9")->toolTip();
    type("Edit9", "abc");
    QTRY_VERIFY_WITH_TIMEOUT(session->live().findingFor("Edit9"), kSettle);
    QCOMPARE(background("Edit9"), findingColour(*session->live().findingFor("Edit9")));
    QVERIFY(edit("Edit9")->toolTip().contains("\"abc\" は数値ではありません。"));
    QVERIFY(main->statusText()->text().contains("数値ではありません"));
    QCOMPARE(shownFs(), kDefaultFs);
    QVERIFY(session->resultsOutOfDate());
    QCOMPARE(main->resultsStateText()->text(), QString("設計条件変更後 未計算"));
    QVERIFY(noBoxOpened());

    type("Edit9", "3800");
    QTRY_VERIFY_WITH_TIMEOUT(!session->live().findingFor("Edit9"), kSettle);
    QCOMPARE(background("Edit9"), QColor(Qt::white));
    QCOMPARE(edit("Edit9")->toolTip(), ownTip);
    QVERIFY(!session->resultsOutOfDate());
  }

  // Findings go to the status bar (the first that blocks, the others
  // counted, all in its tooltip) and never into a box; a warning shows
  // there too, and the run goes on.
  void findingsShowInTheStatusBarNotInABox() {
    liveSwitch()->trigger();
    type("Edit9", "150");
    QTRY_VERIFY_WITH_TIMEOUT(session->live().findingFor("Edit9"), kSettle);
    const QString status = main->statusText()->text();
    QVERIFY2(status.contains("計算できません：かかと幅を再確認して下さい。（ほか 1 件）"),
             qPrintable(status));
    QVERIFY(main->statusText()->toolTip().contains("擁壁形状(幅)を再確認して下さい。"));
    QVERIFY(session->live().findingFor("Edit7"));
    QVERIFY(noBoxOpened());
    QVERIFY(!main->resultsWindow()->isVisible());

    type("Edit9", "3800");
    type("Edit21", "25");  // backfill cohesion above 20: a warning
    QTRY_VERIFY_WITH_TIMEOUT(session->live().findingFor("Edit21"), kSettle);
    QVERIFY(main->statusText()->text().contains("注意：粘着力が過大です。"));
    QCOMPARE(background("Edit21"), findingColour(*session->live().findingFor("Edit21")));
    QVERIFY(!session->live().findingFor("Edit9"));
    QCOMPARE(resultsState(session->session()), ResultsState::Current);
    QVERIFY(noBoxOpened());

    // A radio group is marked too, in its own window: the allowable
    // stresses of the seismic case for a normal-case run.
    QWidget* allowableCase =
        main->allowableStressWindow()->findChild<QWidget*>("Form9.RadioGroup4");
    const QString ownTip = allowableCase->toolTip();
    QVERIFY(session->enter("Form9.RadioGroup4", "1"));
    QVERIFY(!session->live().isPending());
    QVERIFY(allowableCase->autoFillBackground());
    QVERIFY(allowableCase->toolTip().startsWith("[常時計算時]に[許容応力度]が"));
    QVERIFY(main->statusText()->text().contains("計算できません：[常時計算時]に[許容応力度]が"));
    QVERIFY(session->enter("Form9.RadioGroup4", "0"));
    QVERIFY(!allowableCase->autoFillBackground());
    QCOMPARE(allowableCase->toolTip(), ownTip);

    // Off: the marks and the status words go.
    liveSwitch()->trigger();
    QVERIFY(session->live().findings().empty());
    QCOMPARE(background("Edit21"), QColor(Qt::white));
    QVERIFY(!main->statusText()->text().contains("注意"));
  }

  // Off, as at first start: typing, clicking and a file load run nothing;
  // "計算開始" runs as it always did, with its question and on its first page.
  void withTheSwitchOffNothingRunsUntilTheCommand() {
    QVERIFY(!liveSwitch()->isChecked());
    QVERIFY(!session->live().isOn());
    QSignalSpy runs(session, &GuiSession::resultsChanged);
    type("Edit7", "5300");
    type("Edit9", "3300");
    auto* water = main->designConditionsWindow()->findChild<QRadioButton*>("RadioGroup1.1");
    QTest::mouseClick(water, Qt::LeftButton, {}, QPoint(8, water->height() / 2));
    QTest::qWait(3 * LiveCalculation::kTypingPause);
    QVERIFY(!session->live().isPending());
    QCOMPARE(runs.count(), 0);
    QCOMPARE(resultsState(session->session()), ResultsState::Initial);
    QVERIFY(session->results().listBox("ListBox3").lines.empty());
    QVERIFY(!main->resultsWindow()->isVisible());
    QVERIFY(session->live().findings().empty());

    main->designConditionsWindow()->button("計算開始")->click();
    QCOMPARE(dialogs->questions.size(), size_t(1));
    QVERIFY(main->resultsWindow()->isVisible());
    QCOMPARE(resultsState(session->session()), ResultsState::Current);
    QCOMPARE(session->results().pageControl("PageControl1").active, std::string("TabSheet1"));
  }

  // A live run leaves no trace in what is written: the text export after
  // live runs is byte for byte the command line's for the same conditions,
  // and so is the saved file; the export asks nothing about stale results.
  void theOutputsAreThoseOfTheCommand() {
    liveSwitch()->trigger();
    type("Edit7", "5300");
    type("Edit9", "3300");
    QTRY_VERIFY_WITH_TIMEOUT(!session->live().isPending(), kSettle);
    QVERIFY(!session->resultsOutOfDate());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    main->command("N15")->trigger();
    QDir::setCurrent(previous);
    QCOMPARE(dialogs->questions.size(), size_t(1));  // the export's own
    dialogs->saveName = dir.filePath("live.dat");
    main->command("N21")->trigger();

    QProcess cli;
    cli.start(KOVREL_CLI_PATH, {"--set", "Edit7=5300", "--set", "Edit9=3300", "--text",
                                dir.filePath("cli.txt"), "--save", dir.filePath("cli.dat")});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    auto bytes = [this](const char* name) {
      QFile f(dir.filePath(name));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QVERIFY(!bytes("cli.txt").isEmpty());
    QVERIFY(bytes("擁壁.txt") == bytes("cli.txt"));
    QVERIFY(bytes("live.dat") == bytes("cli.dat"));
  }

  // Remembered from one start to the next. On at start, the start-up
  // conditions are calculated at once and a file loaded too, each without
  // waiting and without showing the results window.
  void theSwitchIsRememberedAndRunsAtOnceOnAFile() {
    QVERIFY(!program->settings().liveCalculation());
    liveSwitch()->trigger();
    QVERIFY(program->settings().liveCalculation());
    stop();
    start(true);
    QVERIFY(liveSwitch()->isChecked());
    QVERIFY(session->live().isOn());
    QCOMPARE(resultsState(session->session()), ResultsState::Current);
    QVERIFY(!main->resultsWindow()->isVisible());

    Session narrower;
    startUp(narrower);
    applyControlInput(narrower.conditions, "Edit7", "5300");
    applyControlInput(narrower.conditions, "Edit9", "3300");
    const QString path = dir.filePath("narrower.dat");
    QVERIFY(saveConditions(narrower, QFile::encodeName(path).toStdString()));
    QSignalSpy shown(session, &GuiSession::visibilityChanged);
    QSignalSpy raised(session, &GuiSession::resultsRaiseRequested);
    dialogs->openName = path;
    main->command("N11")->trigger();
    QCOMPARE(resultsState(session->session()), ResultsState::Current);
    QVERIFY(QString::fromStdString(session->results().listBox("ListBox3").lines[4])
                .endsWith(kNarrowerFs));
    QCOMPARE(raised.count(), 0);
    QCOMPARE(shown.count(), 1);  // the load's own; the run added none
    QVERIFY(!main->resultsWindow()->isVisible());
    QCOMPARE(dialogs->messages.size(), size_t(1));  // "設計条件を読込みました。"

    // A click runs at once too.
    auto* water = main->designConditionsWindow()->findChild<QRadioButton*>("RadioGroup1.1");
    QTest::mouseClick(water, Qt::LeftButton, {}, QPoint(8, water->height() / 2));
    QVERIFY(!session->live().isPending());
    QCOMPARE(resultsState(session->session()), ResultsState::Current);
  }
};

QTEST_MAIN(LiveCalculationTest)
#include "live_calculation_test.moc"
