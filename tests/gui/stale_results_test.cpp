// Results belong to the conditions they were computed from: after an L wall
// was run and the default wall opened, the results window and the status
// bar say the results are out of date, and every output of them (text,
// metafiles, PDF, print, preview of all pages and of one) asks whether to
// calculate first. No writes nothing; Yes runs and writes the default
// wall's report; the preview after Yes holds the inverted-T pages with the
// default wall's numbers.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/conditions_file.h"
#include "app/report_page_layouts.h"
#include "app/start_up.h"
#include "app/wall_choice.h"
#include "fake_dialogs.h"
#include "gui/gui_session.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/report_printing.h"
#include "gui/results_window_view.h"
#include "run/results_origin.h"
#include "started_program.h"

using namespace kovrel;
using namespace kovrel::gui;

namespace {

// The Pa lines of Ⅱ-3 (ASCII, so the Shift-JIS file holds them as they are).
const QByteArray kDefaultPa = "Pa=------------------------=195.11kN";
const QByteArray kLWallPa = "Pa=------------------------=147.72kN";

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString pdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class StaleResultsTest : public QObject, private testing::StartedProgram {
  Q_OBJECT

 private:
  QTemporaryDir dir;
  QString previousFolder;

  QString defaultFile() const { return dir.filePath("default.dat"); }
  QStringList written() const {
    return QDir(dir.path()).entryList({"*.txt", "*.wmf", "*.pdf"}, QDir::Files);
  }

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      QSKIP("poppler-utils are not installed");
    }
    QVERIFY(dir.isValid());
    Session s;
    startUp(s);
    QVERIFY(saveConditions(s, QFile::encodeName(defaultFile()).toStdString()));
    previousFolder = QDir::currentPath();
    QDir::setCurrent(dir.path());
  }
  void cleanupTestCase() { QDir::setCurrent(previousFolder); }

  // Each test starts from an L wall run, then the default wall opened (its
  // changes discarded).
  void init() {
    start();
    QVERIFY(session->enter("PageControl2", "1"));
    QVERIFY(session->enter("Edit44", "6000"));
    main->command("N13")->trigger();
    QVERIFY(session->results().listBox("ListBox1").lines.size() > 0);
    QCOMPARE(resultsState(session->session()), ResultsState::Current);
    dialogs->openName = defaultFile();
    dialogs->saveAnswers = {SaveAnswer::Discard};
    main->command("N11")->trigger();
    QCOMPARE(session->conditions().index("PageControl2"), 0);
    dialogs->clear();
    for (const QString& f : written()) QFile::remove(dir.filePath(f));
  }
  void cleanup() { stop(); }

  void theWindowsSayTheResultsAreOutOfDate() {
    QVERIFY(session->resultsOutOfDate());
    QCOMPARE(main->resultsWindow()->windowTitle(),
             QString::fromUtf8(ResultsWindowView::kOutOfDateCaption));
    QCOMPARE(main->resultsStateText()->text(), QString("設計条件変更後 未計算"));
    // A run makes them current; a typed value puts them out of date, and its
    // undo makes them current again: the state follows the conditions.
    main->command("N13")->trigger();
    QVERIFY(!session->resultsOutOfDate());
    QCOMPARE(main->resultsWindow()->windowTitle(), QString("計算結果"));
    QCOMPARE(main->resultsStateText()->text(), QString());
    QVERIFY(session->enter("Edit15", "19"));
    QVERIFY(session->resultsOutOfDate());
    QCOMPARE(main->resultsStateText()->text(), QString("設計条件変更後 未計算"));
    main->command("Undo")->trigger();
    QVERIFY(!session->resultsOutOfDate());
    QCOMPARE(main->resultsWindow()->windowTitle(), QString("計算結果"));
  }

  // The page list of a print comes from the run, not from a wall type chosen
  // after it.
  void thePageListIsTheRunsOwn() {
    QCOMPARE(main->reportPrinting()->pagesOfTheResults(),
             reportPrintOrder(WallChoice{true, false}));
  }

  void everyOutputAsksAndNoWritesNothing() {
    QPrinter& printer = main->reportPrinting()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    int previews = 0;
    main->reportPrinting()->setModalRunner([&](QDialog&) {
      ++previews;
      return 0;
    });
    for (const char* command : {"N15", "N210", "N3PDF1", "N19", "N20", "N25"}) {
      dialogs->clear();
      dialogs->answers = {false};
      main->command(command)->trigger();
      QCOMPARE(dialogs->questions.size(), size_t(1));
      QCOMPARE(dialogs->questions[0].text,
               QString("設計条件が変更されています。計算してから出力しますか。"));
      QVERIFY2(dialogs->messages.empty(), command);
    }
    QCOMPARE(written(), QStringList());
    QCOMPARE(previews, 0);
    QVERIFY(session->resultsOutOfDate());
    // The L wall's numbers are still there, not yet replaced.
    QVERIFY(main->resultsWindow()->isVisible());
  }

  void yesRunsThenWritesTheOpenedWall() {
    dialogs->answers = {true, true};
    main->command("N15")->trigger();
    QCOMPARE(dialogs->questions.size(), size_t(2));
    QVERIFY(dialogs->questions[1].text.startsWith("計算結果をテキスト出力しますか。"));
    const QByteArray text = readAll(dir.filePath("擁壁.txt"));
    QVERIFY(text.contains(kDefaultPa));
    QVERIFY(!text.contains(kLWallPa));
    QVERIFY(!session->resultsOutOfDate());
    QCOMPARE(main->resultsWindow()->windowTitle(), QString("計算結果"));

    // Current results go out without the question.
    dialogs->clear();
    dialogs->answers = {true};
    main->command("N3PDF1")->trigger();
    dialogs->answers.clear();
    QVERIFY(dialogs->questions[0].text.startsWith("計算結果をPDF出力しますか。"));
    QVERIFY(pdfText(dir.filePath("擁壁計算結果.pdf")).contains(QString::fromLatin1(kDefaultPa)));
  }

  // A run that Yes starts can be blocked by an input check: then nothing is
  // written either.
  void aBlockedRunWritesNothing() {
    QVERIFY(session->enter("Edit9", "150"));
    dialogs->answers = {true, true};
    main->command("N15")->trigger();
    QCOMPARE(dialogs->questions.size(), size_t(1));
    QVERIFY(!dialogs->messages.empty());
    QCOMPARE(written(), QStringList());
  }

  void thePreviewAfterYesHoldsTheOpenedWall() {
    QStringList titles;
    QString stressPage;
    const QString pdf = dir.filePath("preview-II-3.pdf");
    main->reportPrinting()->setModalRunner([&](QDialog& d) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(&d);
      if (!preview) return 0;
      titles << d.windowTitle();
      if (d.windowTitle().startsWith(QString::fromUtf8("Ⅱ-3"))) {
        // What the preview shows, painted into a PDF by its own request.
        QPrinter printer(QPrinter::HighResolution);
        setUpReportPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        emit preview->paintRequested(&printer);
      }
      return 0;
    });
    dialogs->answers = {true};
    main->command("N20")->trigger();
    const std::vector<std::string> invertedT = reportPrintOrder(WallChoice{false, false});
    QCOMPARE(titles.size(), qsizetype(invertedT.size()));
    for (size_t i = 0; i < invertedT.size(); ++i) {
      QCOMPARE(titles[qsizetype(i)],
               QString::fromStdString(session->results().reportPage(invertedT[i]).heading));
    }
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("195.11kN"), qPrintable(text.left(400)));
    QVERIFY(!text.contains("147.72kN"));
  }
};

QTEST_MAIN(StaleResultsTest)
#include "stale_results_test.moc"
