// The "図面" window: its command in the 表示 menu and on the tool bar, the
// drawing following the run, zoom and pan, the DXF written byte for byte as
// the command line writes it, the quantities table with its CSV, and the
// sheet printed on A3 and A4 landscape.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "fake_dialogs.h"
#include "gui/drawing_window.h"
#include "gui/gui_session.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "started_program.h"

using namespace kovrel;
using namespace kovrel::gui;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; the DXF test checks the size before comparing so that two missing files cannot pass
// as equal.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts the program, waits at most 60 seconds and returns only its standard output as UTF-8. If
// the program is absent or times out, the result is whatever was read, usually empty, so the
// callers' contains checks then fail.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Each test slot gets a freshly started program from init and stops it in cleanup, so no drawing,
// zoom or paper choice carries over between tests.
class DrawingWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::FakeDialogs> dialogs;
  std::unique_ptr<Program> program;
  DrawingWindow* window = nullptr;
  QTemporaryDir dir;
  // Stands in for the file dialog through askSavePath; an empty path is taken as a cancelled
  // dialog.
  QString savePath;

 private slots:
  void init() {
    testing::startProgram(dialogs, program);
    // The window is looked up by object name under the main window; it exists before its command
    // is triggered, hidden.
    window = program->mainWindow().findChild<DrawingWindow*>("FormDrawing");
    QVERIFY(window);
    // The three dialog arguments are ignored, so every save the window asks for goes to savePath
    // as it is when the save happens.
    window->askSavePath = [this](const QString&, const QString&, const QString&) {
      return savePath;
    };
    // A fixed drawing date, the same one passed to the command line with --drawing-date, so the
    // two DXF files can match byte for byte.
    window->setDate(QDate(2026, 1, 15));
  }
  void cleanup() { testing::stopProgram(dialogs, program); }

  void commandShowsTheWindowAndItFollowsTheRun() {
    QAction* show = program->mainWindow().command("NDrawing");
    QVERIFY(show);
    QCOMPARE(show->text(), QString("6.図面"));
    show->trigger();
    QVERIFY(window->isVisible());
    // Before a run there is nothing to draw, and the commands say so.
    QVERIFY(!window->drawing());
    QVERIFY(!window->exportDxf());
    QCOMPARE(dialogs->messageTexts().last(),
             QString("図面を作る計算結果がありません。先に計算を実行してください。"));
    program->session().run();
    QVERIFY(window->drawing());
    QCOMPARE(window->drawing()->quantities.bars.front().mark, std::string("S1"));
    // The nominal bars only when asked.
    const size_t designed = window->drawing()->quantities.bars.size();
    window->findChild<QCheckBox*>("DrawingNominalBars")->click();
    QVERIFY(window->drawing()->quantities.bars.size() > designed);
    QVERIFY(window->drawing()->quantities.nominalBars);
  }

  // Hidden, the window leaves live runs alone and draws the latest run when
  // it is shown.
  void aHiddenWindowDrawsTheLatestRunWhenShown() {
    // Shown only later, so the runs below happen while the window is hidden and must be drawn when
    // it appears.
    QVERIFY(!window->isVisible());
    program->session().run();
    GuiSession& s = program->session();
    QVERIFY(s.enter("Edit9", "3300"));
    QVERIFY(s.enter("Edit7", "5300"));
    s.run();
    program->mainWindow().command("NDrawing")->trigger();
    QVERIFY(window->isVisible());
    QVERIFY(window->canvas()->drawing());
    QCOMPARE(window->canvas()->drawing()->quantities.concretePerMetre,
             window->drawing()->quantities.concretePerMetre);
    // A copy of the quantities at 3300 and 5300; widening to 3800 and 5800 must give more concrete
    // per metre once the window follows the run again.
    const Quantities narrower = window->drawing()->quantities;
    QVERIFY(s.enter("Edit9", "3800"));
    QVERIFY(s.enter("Edit7", "5800"));
    s.run();
    QVERIFY(window->drawing()->quantities.concretePerMetre > narrower.concretePerMetre);
  }

  void dxfIsTheCommandLinesByteForByte() {
    program->session().run();
    savePath = dir.filePath("gui.dxf");
    QVERIFY(window->exportDxf());
    QCOMPARE(dialogs->messages.back().kind, MessageKind::Info);
    const QString cliDxf = dir.filePath("cli.dxf");
    run(KOVREL_CLI_PATH, {"--drawing-date", "2026-01-15", "--dxf", cliDxf});
    const QByteArray gui = readAll(savePath);
    // A size floor so that two empty or truncated files cannot compare equal.
    QVERIFY(gui.size() > 10000);
    QVERIFY(gui == readAll(cliDxf));
    // A folder that does not exist: a message, no file.
    savePath = dir.filePath("no/such/folder/a.dxf");
    QVERIFY(!window->exportDxf());
    QCOMPARE(dialogs->messages.back().kind, MessageKind::Error);
    // Conditions changed after the run: asked first, No writes nothing.
    program->session().enter("ComboBox18", "6");
    dialogs->answers = {false};
    savePath = dir.filePath("stale.dxf");
    QVERIFY(!window->exportDxf());
    QVERIFY(!QFile::exists(savePath));
    QCOMPARE(dialogs->questions.back().text,
             QString("設計条件が変更されています。計算してから出力しますか。"));
    QVERIFY(window->findChild<QLabel*>("DrawingStatus")->text().startsWith("計算後に"));
    // Cancelled: nothing happens.
    program->session().run();
    // An empty path acts as Cancel: no file and, as the message count shows, no message either.
    savePath.clear();
    const size_t before = dialogs->messages.size();
    QVERIFY(!window->exportDxf());
    QCOMPARE(dialogs->messages.size(), before);
  }

  void quantitiesTableAndCsv() {
    program->session().run();
    QVERIFY(window->showQuantities());
    auto* table = window->findChild<QTableWidget*>("QuantitiesTable");
    QVERIFY(table);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("記号"));
    QCOMPARE(table->item(0, 0)->text(), QString("S1"));
    QCOMPARE(table->item(0, 1)->text(), QString("たて壁"));
    savePath = dir.filePath("q.csv");
    QTest::mouseClick(window->findChild<QDialog*>("DrawingQuantitiesDialog")
                          ->findChild<QPushButton*>("QuantitiesSave"),
                      Qt::LeftButton);
    // The CSV opens with the UTF-8 byte order mark, then the Japanese header row.
    QVERIFY(readAll(savePath).startsWith("\xEF\xBB\xBF記号,部材"));
  }

  void wheelDragAndKeysZoomAndPan() {
    program->session().run();
    window->show();
    window->resize(900, 700);
    DrawingCanvas* canvas = window->canvas();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPointF at(canvas->width() * 0.3, canvas->height() * 0.6);
    const MillimetrePoint before = canvas->modelAt(at);
    // An angle delta of 240 is two wheel steps of 120, expected to take the zoom past 1.5.
    QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    QVERIFY(canvas->zoom() > 1.5);
    // The point under the cursor stays there.
    const MillimetrePoint after = canvas->modelAt(at);
    // Zooming keeps the model point under the cursor within 1 mm of where it was.
    QVERIFY(std::abs(after.x - before.x) < 1 && std::abs(after.y - before.y) < 1);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(canvas, QPoint(160, 130));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(160, 130));
    const MillimetrePoint dragged = canvas->modelAt(at);
    // Dragging 60 pixels right and 30 down moves the drawing with the mouse, so the point under
    // the fixed cursor has a smaller x and a larger y; the y check expects model y to grow upward
    // on screen.
    QVERIFY(dragged.x < after.x && dragged.y > after.y);
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Home);
    QCOMPARE(canvas->zoom(), 1.0);
    QTest::keyClick(canvas, Qt::Key_Plus);
    QVERIFY(canvas->zoom() > 1.0);

    // The picture: red bars and black outline on white.
    canvas->fit();
    const QImage image = canvas->grab().toImage();
    if (qEnvironmentVariableIsSet("KOVREL_SCREENSHOT_DIR")) {
      window->grab().save(qEnvironmentVariable("KOVREL_SCREENSHOT_DIR") + "/drawing-window.png");
    }
    int red = 0;
    // Every second pixel in each direction is sampled, and only strongly red ones count, so that
    // black outline and white paper add nothing.
    for (int y = 0; y < image.height(); y += 2) {
      for (int x = 0; x < image.width(); x += 2) {
        const QColor c = image.pixelColor(x, y);
        red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    }
    QVERIFY(red > 50);
  }

  void printsOnA3AndA4Landscape() {
    program->session().run();
    for (bool a3 : {true, false}) {
      window->setPaperA3(a3);
      const QString pdf = dir.filePath(a3 ? "a3.pdf" : "a4.pdf");
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      QVERIFY(window->printOn(printer));
      // Relies on the pdfinfo and pdftotext tools being on the path. Page sizes are in points,
      // width first, so 1191 x 842 and 842 x 595 are A3 and A4 landscape.
      const QString info = run("pdfinfo", {pdf});
      QVERIFY2(info.contains(a3 ? "1191 x 842 pts (A3)" : "842 x 595 pts (A4)"), qPrintable(info));
      const QString text = run("pdftotext", {pdf, "-"});
      QVERIFY2(text.contains("鉄筋表") && text.contains("擁壁構造図"), qPrintable(text.left(400)));
    }
  }
};

QTEST_MAIN(DrawingWindowTest)
#include "drawing_window_test.moc"
