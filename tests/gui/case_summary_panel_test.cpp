// The panel "常時／地震時" as an engineer uses it: opened from 表示, it floats
// beside the results window and shows both load cases with the core's own
// numbers; a wall that fails the seismic case shows its NG with the remedy
// the core finds; a row leads to the results page of its check (and says
// when that case was not the one calculated); with 自動計算 a typed width
// reaches it after the pause, without it the panel says it is out of date.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "evaluation/check_text.h"
#include "evaluation/load_cases.h"
#include "gui/case_summary_panel.h"
#include "gui/control_binder.h"
#include "gui/design_conditions_window.h"
#include "gui/gui_session.h"
#include "gui/live_calculation.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/program_settings.h"
#include "gui/results_window_view.h"
#include "results/number_picture.h"
#include "sizing/remedies.h"
#include "started_program.h"

using namespace kovrel;
using namespace kovrel::gui;

namespace {

// Long enough for the typing pause, the run and the remedy search.
const int kSettle = 5000;

}  // namespace

class CaseSummaryPanelTest : public QObject, private testing::StartedProgram {
  Q_OBJECT

 private:
  CaseSummaryPanel* panel() { return main->caseSummaryPanel(); }
  QTableWidget* table(int loadCase) { return panel()->table(loadCase); }
  QString text(int loadCase, int row, int column) {
    QTableWidgetItem* item = table(loadCase)->item(row, column);
    return item ? item->text() : QString();
  }
  // The row of a check in a case's table, or -1.
  int rowOf(int loadCase, CheckId id) {
    for (int r = 0; r < table(loadCase)->rowCount(); ++r) {
      QTableWidgetItem* item = table(loadCase)->item(r, CaseSummaryPanel::CheckColumn);
      if (item && item->data(CaseSummaryPanel::kCheckRole).toInt() == int(id)) return r;
    }
    return -1;
  }
  void openPanel() {
    main->command("CaseSummaryToggle")->trigger();
    QVERIFY(panel()->isVisible());
  }
  void type(const char* name, const QString& value) {
    auto* e = qobject_cast<QLineEdit*>(main->designConditionsWindow()->binder().widget(name));
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, value);
  }
  void clickRow(int loadCase, int row) {
    QTableWidget* t = table(loadCase);
    const QRect cell = t->visualItemRect(t->item(row, CaseSummaryPanel::CheckColumn));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
  }
  QWidget* currentPage(const char* pageControl) {
    return qobject_cast<QTabWidget*>(main->resultsWindow()->target(pageControl))->currentWidget();
  }
  // Every row of both tables against the core's evaluation of the
  // conditions: the checks in order, the numbers as the summary prints
  // them, the verdicts and the used margins.
  void compareWithTheCore() {
    const BothCases cases = evaluateBothCases(session->conditions());
    for (int loadCase = 0; loadCase < 2; ++loadCase) {
      const Evaluation& e = cases.evaluation(loadCase);
      QCOMPARE(panel()->note(loadCase)->text(),
               QString::fromStdString(derivationNote(cases.derivation(loadCase))));
      QTableWidget* t = table(loadCase);
      int r = 0;
      for (const CheckResult& c : e.checks) {
        if (c.id > CheckId::UltimateBearing && !c.applies) continue;
        QCOMPARE(text(loadCase, r, CaseSummaryPanel::CheckColumn), QString(checkLabel(c.id)));
        QCOMPARE(text(loadCase, r, CaseSummaryPanel::VerdictColumn), QString(c.ok ? "OK" : "NG"));
        if (c.id <= CheckId::UltimateBearing) {
          const QString printed = "  " + text(loadCase, r, CaseSummaryPanel::ValueColumn) + " (" +
                                  text(loadCase, r, CaseSummaryPanel::RequiredColumn) + ")";
          QCOMPARE(printed, QString::fromStdString(governingNumbersText(c, loadCase, false)));
        } else {
          QCOMPARE(text(loadCase, r, CaseSummaryPanel::ValueColumn),
                   QString::fromStdString(formatNumber("応力度比 0.000", c.value)));
        }
        QCOMPARE(t->item(r, CaseSummaryPanel::UseColumn)->data(CaseSummaryPanel::kUtilisationRole),
                 QVariant(c.utilisation));
        ++r;
        // An NG has its remedy in the row under it.
        if (c.ok) continue;
        QTableWidgetItem* remedy = t->item(r, CaseSummaryPanel::CheckColumn);
        QVERIFY(remedy && remedy->data(CaseSummaryPanel::kRemedyRole).toBool());
        QCOMPARE(remedy->data(CaseSummaryPanel::kCheckRole).toInt(), int(c.id));
        ++r;
      }
      QCOMPARE(t->rowCount(), r);
    }
  }

 private slots:
  void init() { start(); }
  void cleanup() { stop(); }

  // Closed at first; 表示 opens it beside the results window with the
  // default wall passing both cases, kh the seismic aids' proposal, and no
  // remedy to search; it opens again at the next start.
  void theDefaultWallInBothCases() {
    QVERIFY(!panel()->isVisible());
    QVERIFY(!main->command("CaseSummaryToggle")->isChecked());
    main->command("N13")->trigger();
    openPanel();
    QVERIFY(panel()->isFloating());
    // Right of the results window, or at the screen's right edge where the
    // screen ends first; always whole on the screen.
    const QRect area = panel()->screen()->availableGeometry();
    QVERIFY(area.contains(panel()->frameGeometry()));
    QVERIFY(panel()->x() > main->resultsWindow()->frameGeometry().right() ||
            panel()->frameGeometry().right() == area.right());
    compareWithTheCore();
    QVERIFY(panel()->note(1)->text().contains("kh=0.12(提案値"));
    QVERIFY(!panel()->remediesPending());
    for (int loadCase = 0; loadCase < 2; ++loadCase) {
      for (const CheckResult& c : panel()->cases().evaluation(loadCase).checks) {
        QCOMPARE(panel()->remedyText(loadCase, c.id), QString());
      }
    }
    QVERIFY(program->settings().caseSummaryVisible());

    stop();
    start(true);
    QVERIFY(panel()->isVisible());
    QVERIFY(main->command("CaseSummaryToggle")->isChecked());
    main->command("CaseSummaryToggle")->trigger();
    QVERIFY(!panel()->isVisible());
    QVERIFY(!program->settings().caseSummaryVisible());
  }

  // kh0 = 0.25: the normal case passes, the seismic case fails its ultimate
  // bearing; the NG says "searching" until the remedy comes, then the
  // core's own hint.
  void aWallFailingTheSeismicCaseShowsItsRemedy() {
    openPanel();
    QVERIFY(session->enter("ComboBox5", "0.25"));
    main->command("N13")->trigger();
    compareWithTheCore();
    QVERIFY(panel()->cases().normal.passes());
    const int row = rowOf(1, CheckId::UltimateBearing);
    QCOMPARE(text(1, row, CaseSummaryPanel::VerdictColumn), QString("NG"));
    QCOMPARE(panel()->remedyText(1, CheckId::UltimateBearing), QString("対策: 探索中…"));
    QVERIFY(table(1)
                ->item(row, CaseSummaryPanel::UseColumn)
                ->data(CaseSummaryPanel::kUtilisationRole)
                .toDouble() > 1);

    RemedyOptions options;
    options.bothCases = true;
    const std::vector<Remedy> remedies = findRemedies(session->conditions(), options);
    QCOMPARE(remedies.size(), size_t(1));
    QTRY_VERIFY_WITH_TIMEOUT(!panel()->remediesPending(), kSettle);
    QCOMPARE(panel()->remedyText(1, CheckId::UltimateBearing),
             "対策: " + QString::fromStdString(remedies[0].hint()));
    QVERIFY(remedies[0].hint().rfind("つま先版幅", 0) == 0);
    QVERIFY(panel()->caption(1)->text().contains("NG"));
  }

  // A row of the calculated case shows its page; a row of the other case
  // shows it too and says that case needs a run of its own. Enter works as
  // a click.
  void aRowShowsTheResultsPageOfItsCheck() {
    main->command("N13")->trigger();
    openPanel();
    clickRow(0, rowOf(0, CheckId::Heel));
    QVERIFY(main->resultsWindow()->isVisible());
    QCOMPARE(currentPage("PageControl1"), main->resultsWindow()->target("TabSheet10"));
    QCOMPARE(currentPage("PageControl3"), main->resultsWindow()->target("TabSheet12"));
    QCOMPARE(session->results().pageControl("PageControl3").active, std::string("TabSheet12"));
    QCOMPARE(main->statusBar()->currentMessage(), QString());

    clickRow(1, rowOf(1, CheckId::Sliding));
    QCOMPARE(currentPage("PageControl1"), main->resultsWindow()->target("TabSheet2"));
    QCOMPARE(main->statusBar()->currentMessage(),
             QString("地震時の結果は荷重ケースを地震時に切り替えて計算すると表示されます"));

    table(0)->setFocus();
    table(0)->setCurrentCell(rowOf(0, CheckId::Stem), 0);
    QTest::keyClick(table(0), Qt::Key_Return);
    QCOMPARE(currentPage("PageControl1"), main->resultsWindow()->target("TabSheet5"));
    QCOMPARE(currentPage("PageControl2"), main->resultsWindow()->target("TabSheet8"));
    QCOMPARE(main->statusBar()->currentMessage(), QString());

    // The case switched after the run: the results window still holds the
    // normal case, so a row of that case needs no note and one of the other
    // case does.
    QVERIFY(session->enter("RadioGroup5", "1"));
    clickRow(0, rowOf(0, CheckId::Sliding));
    QCOMPARE(main->statusBar()->currentMessage(), QString());
    clickRow(1, rowOf(1, CheckId::Sliding));
    QCOMPARE(main->statusBar()->currentMessage(),
             QString("地震時の結果は荷重ケースを地震時に切り替えて計算すると表示されます"));
  }

  // With 自動計算 a typed heel width (and the base to match) reaches the
  // panel after the pause; without it the panel keeps its numbers and says
  // they are of other conditions until the next calculation.
  void typedWidthsReachThePanel() {
    main->command("N13")->trigger();
    openPanel();
    QLabel* outOfDate = panel()->findChild<QLabel*>("CaseSummary.OutOfDate");
    const int sliding = rowOf(0, CheckId::Sliding);
    QCOMPARE(text(0, sliding, CaseSummaryPanel::ValueColumn), QString("Fs=2.54"));

    main->designConditionsWindow()->activateWindow();
    type("Edit7", "5300");
    type("Edit9", "3300");
    QVERIFY(outOfDate->isVisible());
    QCOMPARE(text(0, sliding, CaseSummaryPanel::ValueColumn), QString("Fs=2.54"));
    main->command("N13")->trigger();
    QVERIFY(!outOfDate->isVisible());
    QCOMPARE(text(0, sliding, CaseSummaryPanel::ValueColumn), QString("Fs=2.27"));

    main->command("LiveCalculation")->trigger();
    main->designConditionsWindow()->activateWindow();
    type("Edit7", "5800");
    type("Edit9", "3800");
    QTRY_COMPARE_WITH_TIMEOUT(text(0, sliding, CaseSummaryPanel::ValueColumn), QString("Fs=2.54"),
                              kSettle);
    QVERIFY(!outOfDate->isVisible());
    compareWithTheCore();
  }
};

QTEST_MAIN(CaseSummaryPanelTest)
#include "case_summary_panel_test.moc"
