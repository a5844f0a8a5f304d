// "寸法自動決定" as an engineer uses it: the dialog offers the wall's
// dimensions with their default bounds; the search runs on its own thread
// behind a progress dialog; the wall found is applied only on Yes, as one
// undo step; No, 中止, a search without a result and fields that are no
// numbers change nothing, and say why.
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "conditions/control_changes.h"
#include "gui/gui_session.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/sizing_dialog.h"
#include "started_program.h"

using namespace kovrel;
using namespace kovrel::gui;

namespace {

// Long enough for a search of the default wall on a loaded machine.
const int kSearchTime = 20000;

}  // namespace

class SizingDialogTest : public QObject, private testing::StartedProgram {
  Q_OBJECT

 private:
  SizingDialog* dialog() { return main->sizingDialog(); }
  void openDialog() {
    main->command("SizeWall")->trigger();
    QVERIFY(dialog()->isVisible());
  }
  void search() {
    QVERIFY(dialog()->start());
    QVERIFY(dialog()->isSearching());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isSearching(), kSearchTime);
    QVERIFY(dialog()->lastResult());
  }
  void setField(const char* dimension, int which, const QString& text) {
    dialog()->field(dimension, which)->setText(text);
  }

 private slots:
  void init() { start(); }
  void cleanup() { stop(); }

  // The default wall: toe and heel free with their default bounds, both
  // cases; Yes applies every changed control as one undo step, which Ctrl+Z
  // takes back whole.
  void aWallFoundIsAppliedAsOneUndoStep() {
    const DesignConditions before = session->conditions();
    openDialog();
    QVERIFY(dialog()->freeBox("toe")->isChecked());
    QVERIFY(dialog()->freeBox("heel")->isChecked());
    QVERIFY(!dialog()->freeBox("base")->isChecked());
    QVERIFY(!dialog()->freeBox("keyDepth"));  // the default wall has no key
    QCOMPARE(dialog()->field("heel", 0)->text(), QString("200"));
    QCOMPARE(dialog()->field("heel", 2)->text(), QString("50"));
    QVERIFY(dialog()->bothCasesBox()->isChecked());

    search();
    const SizingResult& result = *dialog()->lastResult();
    QCOMPARE(result.outcome, SizingOutcome::Found);
    QCOMPARE(dialogs->questions.size(), size_t(1));
    QVERIFY(dialogs->questions[0].text.startsWith(QString::fromStdString(result.briefReport())));
    QVERIFY(dialogs->questions[0].text.endsWith(SizingDialog::kApplyQuestion));
    QVERIFY(!dialog()->isVisible());

    QVERIFY(!result.changes.empty());
    for (const DimensionChange& c : result.changes) {
      // Each change as the window names the field, without the control's name.
      QVERIFY(dialogs->questions[0].text.contains(
          QString::fromStdString(c.label + ": " + c.before + " → " + c.after + " mm")));
      QVERIFY(!dialogs->questions[0].text.contains(QString::fromStdString(c.control)));
      QCOMPARE(session->conditions().text(c.control), c.after);
      QCOMPARE(session->conditions().text(c.control), result.conditions.text(c.control));
    }
    QCOMPARE(controlChanges(before, session->conditions()).before.size(), result.changes.size());
    QCOMPARE(session->undoStack().count(), 1);
    QCOMPARE(session->undoStack().undoText(), QString(SizingDialog::kUndoStep));
    main->command("Undo")->trigger();
    QVERIFY(sameConditions(before, session->conditions()));
  }

  // From the keyboard: Enter in the open dialog starts the search, as a click
  // on 開始 does.
  void enterStartsTheSearch() {
    openDialog();
    dialog()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog()));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == dialog());
    // It opens in the first bound, and takes full-width digits as the design
    // window does.
    QCOMPARE(focus, static_cast<QWidget*>(dialog()->field("toe", 0)));
    dialog()->field("toe", 0)->setText("１００");
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(dialog()->isSearching() || dialog()->lastResult());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isSearching(), kSearchTime);
    QCOMPARE(dialogs->questions.size(), size_t(1));
  }

  // No to the question, 中止 during the search, and a search whose bounds
  // hold no passing wall: the conditions stay, each with its message.
  void nothingChangesWithoutAYes() {
    const DesignConditions before = session->conditions();
    openDialog();
    dialogs->answers = {false};
    search();
    QCOMPARE(dialog()->lastResult()->outcome, SizingOutcome::Found);
    QVERIFY(dialog()->isVisible());

    // Every dimension free on a 10 mm grid: 中止 comes long before the end.
    for (const char* d : {"toe", "heel", "top", "rear", "base"}) {
      dialog()->freeBox(d)->setChecked(true);
      setField(d, 2, "10");
    }
    QVERIFY(dialog()->start());
    QVERIFY(dialog()->progress()->isVisible());
    QTest::mouseClick(dialog()->progress()->findChild<QPushButton*>(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isSearching(), kSearchTime);
    QCOMPARE(dialog()->lastResult()->outcome, SizingOutcome::Cancelled);
    QVERIFY(!dialog()->progress()->isVisible());
    QCOMPARE(dialogs->messageTexts().last(),
             QString("寸法自動決定を中止しました。設計条件は変更していません。"));

    for (const char* d : {"toe", "top", "rear", "base"}) dialog()->freeBox(d)->setChecked(false);
    setField("heel", 0, "200");
    setField("heel", 1, "300");
    setField("heel", 2, "50");
    search();
    QCOMPARE(dialog()->lastResult()->outcome, SizingOutcome::NoneInBounds);
    QVERIFY(dialogs->messageTexts().last().endsWith("設計条件は変更していません。"));
    QCOMPARE(dialogs->questions.size(), size_t(1));
    QVERIFY(sameConditions(before, session->conditions()));
    QCOMPARE(session->undoStack().count(), 0);
  }

  // A field that is no number, reversed bounds and nothing free: no search,
  // a message naming the field and the text.
  void wrongFieldsAreNamed() {
    struct Case {
      const char* dimension;
      int which;
      const char* text;
      const char* message;
    };
    const Case cases[] = {
        {"heel", 0, "abc", "かかと版幅の最小「abc」は数値ではありません。"},
        {"toe", 2, "", "つま先版幅の刻み「」は数値ではありません。"},
        {"heel", 1, "100",
         "かかと版幅: 範囲は 0 ≦ MIN ≦ MAX として下さい（最小「200」 最大「100」 刻み「50」）"},
        {"heel", 2, "0",
         "かかと版幅: 刻みは0より大きくして下さい（最小「200」 最大「9600」 刻み「0」）"},
    };
    openDialog();
    for (const Case& c : cases) {
      QVERIFY(dialog()->prepare());
      dialogs->clear();
      setField(c.dimension, c.which, QString::fromUtf8(c.text));
      QVERIFY(!dialog()->start());
      QVERIFY(!dialog()->isSearching());
      QCOMPARE(dialogs->messageTexts(), QStringList{QString::fromUtf8(c.message)});
    }
    QVERIFY(dialog()->prepare());
    dialogs->clear();
    dialog()->freeBox("toe")->setChecked(false);
    dialog()->freeBox("heel")->setChecked(false);
    QVERIFY(!dialog()->start());
    QCOMPARE(dialogs->messageTexts(), QStringList{"自動決定する寸法を1つ以上選んで下さい。"});
    QCOMPARE(session->undoStack().count(), 0);
  }
};

QTEST_MAIN(SizingDialogTest)
#include "sizing_dialog_test.moc"
