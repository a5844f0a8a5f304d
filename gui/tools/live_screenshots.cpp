// Pictures of live design (自動計算) for a human review, offscreen: the
// program as a user has it (main window with its tool bars and status bar,
// the design-conditions window, the results window on the stability page),
// each window drawn with its caption, before and after typed values:
//   live-1-before          the default wall calculated, 自動計算 on
//   live-2-blocked         the base typed 500 mm narrower: the widths no
//                          longer add up; the field marked, the status bar
//                          says why, the results kept and marked out of date
//   live-3-after           the heel typed to match: the new results in place
//   live-4-not-a-number    "abc" typed into the heel width
//   live-5-warning         a cohesion above 20 kN/m2: a warning, the run goes on
// Run offscreen:
//   QT_QPA_PLATFORM=offscreen kovrel-live-screenshots OUTPUT_DIR
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>
#include <cstdio>

#include "gui/control_binder.h"
#include "gui/design_conditions_window.h"
#include "gui/gui_session.h"
#include "gui/live_calculation.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/results_window_view.h"
#include "gui/tools/desktop_pictures.h"
#include "gui/tools/screenshot_support.h"

namespace {

using namespace kovrel::gui;
using namespace kovrel::gui::screenshots;

const QSize kScreen(1720, 1060);

void saveScreen(MainWindow& main, const QString& name) {
  QApplication::processEvents();
  QImage screen(kScreen, QImage::Format_RGB32);
  screen.fill(Qt::black);
  QPainter painter(&screen);
  painter.drawPixmap(0, 0, main.grab());
  QWidget* design = main.designConditionsWindow();
  QWidget* results = main.resultsWindow();
  drawWindow(painter, design, QPoint(6, 96));
  // Above the status bar, which says what the live run found.
  const int statusBar = main.statusBar()->height();
  drawWindow(painter, results,
             QPoint(kScreen.width() - results->width() - 6,
                    kScreen.height() - statusBar - results->height() - kCaption - 6));
  painter.end();
  saveImage(screen, name);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  setOutput(argc, argv);
  SilentDialogs dialogs;
  Program program(&dialogs, freshSettingsFile());
  program.start({});
  MainWindow& main = program.mainWindow();
  GuiSession& s = program.session();
  main.showNormal();
  main.resize(kScreen);

  // Calculated once, read on the stability page, then 自動計算 on.
  main.command("N13")->trigger();
  main.resultsWindow()->resize(820, 560);
  auto* pages = static_cast<QTabWidget*>(main.resultsWindow()->target("PageControl1"));
  pages->setCurrentWidget(main.resultsWindow()->target("TabSheet2"));
  main.command("LiveCalculation")->trigger();
  saveScreen(main, "live-1-before");

  typeInto(main, "Edit7", "5300");
  saveScreen(main, "live-2-blocked");
  typeInto(main, "Edit9", "3300");
  saveScreen(main, "live-3-after");
  typeInto(main, "Edit9", "abc");
  saveScreen(main, "live-4-not-a-number");
  typeInto(main, "Edit9", "3300");
  typeInto(main, "Edit21", "25");
  saveScreen(main, "live-5-warning");

  std::printf("%d pictures written to %s\n", written, qPrintable(out.absolutePath()));
  return s.live().isOn() && written == 5 ? 0 : 1;
}
