// Pictures of the panel "常時／地震時" and of "寸法自動決定" for a human
// review, offscreen:
//   panel-1-passing        the default wall: both cases pass
//   panel-2-seismic-ng     kh0 = 0.25: the seismic case fails, with its remedy
//   panel-2b-all-ng        a wall failing several checks, each with its remedy
//   panel-2c-scrolling     the same in a panel too low for it: it scrolls
//   panel-3-live-before    the program with 自動計算 on, the panel beside the
//                          results window
//   panel-4-live-after     the heel and the base typed 500 mm narrower
//   sizing-1-dialog        the dialog with the default wall's dimensions
//   sizing-2-progress      a long search under way
//   sizing-3-confirm       the question before the wall found is applied
// Run offscreen:
//   QT_QPA_PLATFORM=offscreen kovrel-panel-screenshots OUTPUT_DIR
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTabWidget>
#include <cstdio>

#include "gui/case_summary_panel.h"
#include "gui/control_binder.h"
#include "gui/design_conditions_window.h"
#include "gui/gui_session.h"
#include "gui/live_calculation.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/results_window_view.h"
#include "gui/sizing_dialog.h"
#include "gui/tools/desktop_pictures.h"
#include "gui/tools/screenshot_support.h"

namespace {

using namespace kovrel::gui;
using namespace kovrel::gui::screenshots;

const QSize kScreen(1720, 1060);

// The questions as the program asks them, each box pictured before it is
// answered Yes.
class PicturedDialogs : public SilentDialogs {
 public:
  bool askYesNo(const QString& text, std::optional<QPoint>) override {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.show();
    QApplication::processEvents();
    QImage image(box.size() + QSize(0, kCaption), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, box.width(), kCaption), QColor(52, 76, 120));
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, box.width() - 16, kCaption), Qt::AlignVCenter, box.windowTitle());
    painter.drawPixmap(0, kCaption, box.grab());
    painter.end();
    saveImage(image, next);
    return true;
  }
  QString next;
};

// One window alone with its caption.
void saveWindow(QWidget* w, const QString& name) {
  QApplication::processEvents();
  QImage image(w->size() + QSize(0, kCaption), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  drawWindow(painter, w, QPoint(0, 0));
  painter.end();
  saveImage(image, name);
}

// The program: the design window at the left, the results window and the
// panel beside it at the right above the status bar.
void saveScreen(MainWindow& main, const QString& name) {
  QApplication::processEvents();
  QImage screen(kScreen, QImage::Format_RGB32);
  screen.fill(Qt::black);
  QPainter painter(&screen);
  painter.drawPixmap(0, 0, main.grab());
  drawWindow(painter, main.designConditionsWindow(), QPoint(6, 96));
  QWidget* results = main.resultsWindow();
  QWidget* panel = main.caseSummaryPanel();
  const int bottom = kScreen.height() - main.statusBar()->height() - 6;
  drawWindow(painter, panel,
             QPoint(kScreen.width() - panel->width() - 6, bottom - panel->height() - kCaption));
  drawWindow(painter, results,
             QPoint(kScreen.width() - panel->width() - results->width() - 12,
                    bottom - results->height() - kCaption));
  painter.end();
  saveImage(screen, name);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  setOutput(argc, argv);
  PicturedDialogs dialogs;
  Program program(&dialogs, freshSettingsFile());
  program.start({});
  MainWindow& main = program.mainWindow();
  GuiSession& s = program.session();
  main.showNormal();
  main.resize(kScreen);
  CaseSummaryPanel* panel = main.caseSummaryPanel();

  main.command("N13")->trigger();
  // At the size and place the program gives it, as a user first sees it.
  main.command("CaseSummaryToggle")->trigger();
  saveWindow(panel, "panel-1-passing");

  s.enter("ComboBox5", "0.25");
  main.command("N13")->trigger();
  waitAWhile(CaseSummaryPanel::kRemedyPause * 2);
  while (panel->remediesPending()) waitAWhile(50);
  saveWindow(panel, "panel-2-seismic-ng");
  main.command("Undo")->trigger();

  // Every check of both cases NG with its remedy row: the panel scrolls, and
  // its captions must still be whole.
  for (const auto& [control, value] : {std::pair{"Edit16", "100"},
                                       {"RadioGroup14", "3"},
                                       {"ComboBox14", "300mm"},
                                       {"ComboBox15", "10mm"}}) {
    s.enter(control, value);
  }
  main.command("N13")->trigger();
  waitAWhile(CaseSummaryPanel::kRemedyPause * 2);
  while (panel->remediesPending()) waitAWhile(50);
  saveWindow(panel, "panel-2b-all-ng");
  // On a low screen the panel scrolls; nothing of its captions is lost.
  const QSize placed = panel->size();
  panel->resize(placed.width(), 360);
  waitAWhile(50);
  saveWindow(panel, "panel-2c-scrolling");
  panel->resize(placed);
  for (int i = 0; i < 4; ++i) main.command("Undo")->trigger();

  main.command("N13")->trigger();
  main.resultsWindow()->resize(760, 560);
  auto* pages = static_cast<QTabWidget*>(main.resultsWindow()->target("PageControl1"));
  pages->setCurrentWidget(main.resultsWindow()->target("TabSheet2"));
  main.command("LiveCalculation")->trigger();
  saveScreen(main, "panel-3-live-before");
  typeInto(main, "Edit7", "5300");
  typeInto(main, "Edit9", "3300");
  while (panel->remediesPending()) waitAWhile(50);
  saveScreen(main, "panel-4-live-after");

  main.command("SizeWall")->trigger();
  SizingDialog* sizing = main.sizingDialog();
  saveWindow(sizing, "sizing-1-dialog");
  // Every dimension on a 10 mm grid: long enough to be seen under way.
  for (const char* d : {"toe", "heel", "top", "rear", "base"}) {
    sizing->freeBox(d)->setChecked(true);
    sizing->field(d, 2)->setText("10");
  }
  sizing->start();
  waitAWhile(600);
  saveWindow(sizing->progress(), "sizing-2-progress");
  sizing->cancel();
  while (sizing->isSearching()) waitAWhile(50);

  sizing->prepare();
  dialogs.next = "sizing-3-confirm";
  sizing->start();
  while (sizing->isSearching()) waitAWhile(50);

  std::printf("%d pictures written to %s\n", written, qPrintable(out.absolutePath()));
  return written == 7 ? 0 : 1;
}
