// Editing the design conditions as a user does: every change is one undo
// step (a typed value one step per field, a click whose rule changes other
// controls one step with all of them), undo and redo restore every control
// and what the window shows with it, the title marks changes since the last
// load or save, and nothing is lost without the question "設計条件が変更
// されています。保存しますか。" (on open, drop and quit; Yes, No, Cancel).
// Input typed with a Japanese input method is taken, and a message names
// the field by its label and puts the focus there.
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "app/conditions_file.h"
#include "app/start_up.h"
#include "conditions/control_changes.h"
#include "conditions/control_input.h"
#include "fake_dialogs.h"
#include "gui/control_binder.h"
#include "gui/design_conditions_window.h"
#include "gui/file_drop.h"
#include "gui/gui_session.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/results_window_view.h"
#include "started_program.h"

using namespace kovrel;
using namespace kovrel::gui;

namespace {

// Every value of the conditions and what the window keeps with them.
struct State {
  std::vector<Control> controls;
  std::map<std::string, bool> pictureLabels;
  bool keyRebarTab = false;
  bool operator==(const State& o) const {
    if (controls.size() != o.controls.size()) return false;
    for (size_t i = 0; i < controls.size(); ++i) {
      if (!sameControlValue(controls[i], o.controls[i])) return false;
    }
    return pictureLabels == o.pictureLabels && keyRebarTab == o.keyRebarTab;
  }
};

}  // namespace

class EditingTest : public QObject, private testing::StartedProgram {
  Q_OBJECT

 private:
  DesignConditionsWindow* window = nullptr;
  QTemporaryDir dir;

  State state() const {
    return {session->conditions().controls(), session->designWindow().pictureLabels,
            session->designWindow().keyRebarTabVisible};
  }
  QLineEdit* edit(const char* name) {
    return qobject_cast<QLineEdit*>(window->binder().widget(name));
  }
  void type(const char* name, const QString& text) {
    QLineEdit* e = edit(name);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // What an input method commits into the edit, over its whole text.
  void commit(const char* name, const QString& text) {
    QLineEdit* e = edit(name);
    e->setFocus();
    e->selectAll();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(e, &event);
  }
  void leave(const char* name) { emit edit(name)->editingFinished(); }
  void click(const char* radio) {
    auto* b = window->findChild<QRadioButton*>(radio);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }
  QString file(const char* name) const { return dir.filePath(name); }
  void writeDefaultFile(const QString& path) {
    Session s;
    startUp(s);
    applyControlInput(s.conditions, "Edit15", "18");
    QVERIFY(saveConditions(s, QFile::encodeName(path).toStdString()));
  }

 private slots:
  void initTestCase() { QVERIFY(dir.isValid()); }
  void init() {
    start();
    window = main->designConditionsWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  void cleanup() { stop(); }

  // Keystrokes in one field are one step; another field is the next one;
  // leaving a field and coming back starts another. Undo and redo put the
  // text back in the model and the edit.
  void aTypedValueIsOneStepPerField() {
    const State start = state();
    type("Edit15", "19.5");
    type("Edit14", "30");
    QCOMPARE(session->undoStack().count(), 2);
    QCOMPARE(main->command("Undo")->text(), QString("元に戻す 裏込め土 φ (角度) の入力"));
    main->command("Undo")->trigger();
    QCOMPARE(session->conditions().text("Edit14"), std::string("35"));
    QCOMPARE(edit("Edit14")->text(), QString("35"));
    QCOMPARE(session->conditions().text("Edit15"), std::string("19.5"));
    main->command("Undo")->trigger();
    QVERIFY(state() == start);
    QCOMPARE(edit("Edit15")->text(), QString("20"));
    main->command("Redo")->trigger();
    main->command("Redo")->trigger();
    QCOMPARE(edit("Edit15")->text(), QString("19.5"));
    QCOMPARE(edit("Edit14")->text(), QString("30"));

    leave("Edit14");
    type("Edit14", "31");
    QCOMPARE(session->undoStack().count(), 3);
    // Typed back to what the field held: the step goes away.
    type("Edit14", "30");
    QCOMPARE(session->undoStack().count(), 2);
  }

  // A switch whose rule changes other controls: one step undoes all of it,
  // the picture labels and the pages the window shows with it.
  void aRuleDrivenClickIsOneStep() {
    const State start = state();
    QCheckBox* water = qobject_cast<QCheckBox*>(window->binder().widget("CheckBox3"));
    QTest::mouseClick(water, Qt::LeftButton, {}, QPoint(8, water->height() / 2));
    QCOMPARE(session->conditions().text("Edit62"), std::string("0.5"));
    QVERIFY(session->conditions().checked("CheckBox2"));
    click("RadioGroup2.1");
    QCOMPARE(session->conditions().text("Edit35"), std::string("800"));
    QVERIFY(session->designWindow().keyRebarTabVisible);
    QVERIFY(main->command("N34")->isVisible());
    const State after = state();
    QCOMPARE(session->undoStack().count(), 2);

    main->command("Undo")->trigger();
    QCOMPARE(session->conditions().text("Edit35"), std::string("0"));
    QVERIFY(!edit("Edit35")->isEnabled());
    QVERIFY(!session->designWindow().keyRebarTabVisible);
    QVERIFY(!main->command("N34")->isVisible());
    QVERIFY(!session->designWindow().pictureLabels.at("(1)"));
    main->command("Undo")->trigger();
    QVERIFY(state() == start);
    QVERIFY(!edit("Edit62")->isEnabled());
    QVERIFY(!water->isChecked());
    main->command("Redo")->trigger();
    main->command("Redo")->trigger();
    QVERIFY(state() == after);
    QVERIFY(window->rebarTabs()->isTabVisible(3));
  }

  // The keyboard reaches undo from the window being typed in, and the edit's
  // own history never changes a text behind the model's back.
  void undoKeysWorkInTheEdits() {
    type("Edit15", "21");
    type("Edit21", "3");
    QTest::keyClick(edit("Edit21"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(session->conditions().text("Edit21"), std::string("0.0"));
    QCOMPARE(edit("Edit21")->text(), QString("0.0"));
    QTest::keyClick(edit("Edit21"), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(edit("Edit21")->text(), QString("3"));
    QTest::keyClick(edit("Edit21"), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(edit("Edit21"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(session->conditions().text("Edit21"), std::string("3"));
    QCOMPARE(session->conditions().text("Edit15"), std::string("21"));
  }

  // The title: file name and modified mark; a save clears the mark, undo
  // back to the save clears it too; a load clears the history.
  void theTitleMarksChangesSinceTheLastLoadOrSave() {
    QVERIFY(!main->isWindowModified());
    type("Edit15", "19");
    QVERIFY(main->isWindowModified());
    QVERIFY(main->windowTitle().endsWith("[*]"));
    dialogs->saveName = file("mark.dat");
    main->command("SaveOver")->trigger();
    QCOMPARE(main->windowTitle(), QString("mark.dat[*] - Dernholm(Kovrel Ver3.1)"));
    QVERIFY(!main->isWindowModified());
    type("Edit15", "18");
    QVERIFY(main->isWindowModified());
    main->command("Undo")->trigger();
    QVERIFY(!main->isWindowModified());
    // Ctrl+S writes into the same file without a dialog.
    type("Edit15", "17");
    dialogs->saveName.clear();
    main->command("SaveOver")->trigger();
    QVERIFY(!main->isWindowModified());
    Session check;
    startUp(check);
    QVERIFY(loadConditions(check, QFile::encodeName(file("mark.dat")).toStdString()));
    QCOMPARE(check.conditions.text("Edit15"), std::string("17"));

    type("Edit15", "16");
    dialogs->openName = file("mark.dat");
    dialogs->saveAnswers = {SaveAnswer::Discard};
    main->command("N11")->trigger();
    QCOMPARE(session->undoStack().count(), 0);
    QVERIFY(!main->command("Undo")->isEnabled());
    QVERIFY(!main->isWindowModified());
  }

  // Opening another file with changes asks first: Cancel goes back, No
  // discards, Yes saves into the file they came from.
  void openingAsksBeforeChangesAreLost() {
    const QString other = file("other.dat");
    writeDefaultFile(other);
    dialogs->openName = other;

    type("Edit14", "33");
    dialogs->saveAnswers = {SaveAnswer::Cancel};
    main->command("N11")->trigger();
    QCOMPARE(dialogs->saveQuestions, QStringList{"設計条件が変更されています。保存しますか。"});
    QCOMPARE(session->conditions().text("Edit14"), std::string("33"));
    QVERIFY(main->isWindowModified());

    // Yes with no file of their own asks where to save; cancelling that
    // dialog keeps everything as it was.
    dialogs->saveAnswers = {SaveAnswer::Save};
    main->command("N11")->trigger();
    QCOMPARE(session->conditions().text("Edit14"), std::string("33"));
    QVERIFY(main->isWindowModified());

    dialogs->saveAnswers = {SaveAnswer::Discard};
    main->command("N11")->trigger();
    QCOMPARE(session->conditions().text("Edit14"), std::string("35"));
    QCOMPARE(session->conditions().text("Edit15"), std::string("18"));

    // Yes saves into the file they came from, then opens.
    type("Edit14", "32");
    const QString kept = file("kept.dat");
    dialogs->saveName = kept;
    main->command("N21")->trigger();  // saved as kept.dat
    type("Edit14", "31");
    dialogs->saveAnswers = {SaveAnswer::Save};
    main->command("N11")->trigger();
    Session check;
    startUp(check);
    QVERIFY(loadConditions(check, QFile::encodeName(kept).toStdString()));
    QCOMPARE(check.conditions.text("Edit14"), std::string("31"));
    QCOMPARE(session->conditions().text("Edit14"), std::string("35"));
  }

  // A .dat dropped on any window asks the same question, then opens.
  void aDroppedFileAsksThenOpens() {
    const QString other = file("dropped.dat");
    writeDefaultFile(other);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(other)});
    QCOMPARE(DatFileDrop::datFile(&mime), other);
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(file("notes.txt"))});
    QVERIFY(DatFileDrop::datFile(&text).isEmpty());

    type("Edit14", "33");
    QLineEdit* target = edit("Edit21");
    const QPoint at = target->rect().center();
    auto drop = [&] {
      QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      QVERIFY(enter.isAccepted());
      QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &dropped);
      QVERIFY(dropped.isAccepted());
      QCoreApplication::processEvents();
    };
    dialogs->saveAnswers = {SaveAnswer::Cancel};
    drop();
    QCOMPARE(dialogs->saveQuestions.size(), 1);
    QCOMPARE(session->conditions().text("Edit14"), std::string("33"));
    // The edit took nothing of the drop.
    QCOMPARE(target->text(), QString("0.0"));
    dialogs->saveAnswers = {SaveAnswer::Discard};
    drop();
    QCOMPARE(session->conditions().text("Edit15"), std::string("18"));
    QCOMPARE(QString::fromStdString(session->session().currentFileName), QString("dropped"));
    // Yes saves the change into the file it belongs to before the drop
    // opens (here the same file again).
    type("Edit14", "34");
    dialogs->saveAnswers = {SaveAnswer::Save};
    drop();
    QCOMPARE(dialogs->saveQuestions.size(), 3);
    QCOMPARE(session->conditions().text("Edit14"), std::string("34"));
    QVERIFY(!main->isWindowModified());
  }

  // Quitting with changes asks before the exit question, whether through
  // "3.終了..." or the frame (which has no exit question of its own).
  void quittingAsksBeforeTheExitQuestion() {
    type("Edit14", "33");
    dialogs->saveAnswers = {SaveAnswer::Cancel};
    main->command("N61")->trigger();
    QVERIFY(dialogs->questions.empty());
    QVERIFY(main->isVisible());

    dialogs->saveAnswers = {SaveAnswer::Discard};
    dialogs->answers = {false};
    main->command("N61")->trigger();
    QCOMPARE(dialogs->questions.size(), size_t(1));
    QCOMPARE(dialogs->questions[0].text, QString("終了しますか。"));
    QVERIFY(main->isVisible());

    dialogs->saveAnswers = {SaveAnswer::Cancel};
    main->close();
    QVERIFY(main->isVisible());
    dialogs->saveAnswers = {SaveAnswer::Save};
    dialogs->saveName = file("on-quit.dat");
    main->close();
    QVERIFY(!main->isVisible());
    QVERIFY(QFile::exists(file("on-quit.dat")));
    QCOMPARE(dialogs->saveQuestions.size(), 4);
  }

  // "２０", "．", "－" typed with the input method are numbers.
  void fullWidthInputIsTaken() {
    commit("Edit15", QString::fromUtf8("１９．５"));
    QCOMPARE(session->conditions().text("Edit15"), std::string("19.5"));
    QCOMPARE(edit("Edit15")->text(), QString("19.5"));
    commit("Edit21", QString::fromUtf8("－１"));
    QCOMPARE(session->conditions().text("Edit21"), std::string("-1"));
    commit("Edit21", QString::fromUtf8("０．０"));
    dialogs->clear();
    main->command("N13")->trigger();
    QVERIFY(session->session().stabilitySnapshot);
  }

  // A message names the field by its label, never by the program's name for
  // it, and the field gets the focus, its page brought up.
  void aMessageNamesTheFieldAndFocusesIt() {
    type("Edit15", "2O");
    edit("Edit14")->setFocus();
    main->command("N13")->trigger();
    const QString text = dialogs->messageTexts().join("\n");
    QCOMPARE(dialogs->messageTexts().back(),
             QString("「裏込め土 γs(kN/m3)」の \"2O\" は数値ではありません。"));
    QVERIFY(!text.contains("Edit"));
    QVERIFY(edit("Edit15")->hasFocus());

    // A field on another page: the page comes up.
    type("Edit15", "20");
    window->loadPages()->setCurrentIndex(0);
    QVERIFY(session->enter("CheckBox3", "1"));
    QVERIFY(session->enter("Edit62", "9"));
    dialogs->clear();
    main->command("N13")->trigger();
    QCOMPARE(dialogs->messageTexts().front(), QString("地下水位は擁壁天端以下にして下さい。"));
    QCOMPARE(window->loadPages()->currentIndex(), 2);
    QVERIFY(edit("Edit62")->hasFocus());
  }
};

QTEST_MAIN(EditingTest)
#include "editing_test.moc"
