// One live update of the default wall (自動計算), offscreen: the heel made
// 500 mm narrower with the base to match, and back, as typed values.
//   BM_LiveRun              the calculation alone (run/live_run.h): checks,
//                           run, the results model; no window.
//   BM_LiveUpdate           from the model change (GuiSession::enter, the
//                           design window refreshed as at each keystroke) to
//                           the results window's widgets and the status bar
//                           refreshed by the live run.
//   BM_LiveUpdatePainted    the same, and the results window painted on its
//                           stability page, as the user sees it.
//   BM_LiveUpdateWithPanel  BM_LiveUpdate with the panel "常時／地震時" open:
//                           both load cases evaluated and its tables filled.
//   BM_LiveUpdateWithPanelPainted  the same, the results window and the
//                           panel painted.
//   BM_PanelRefresh         the panel's refresh alone: both cases evaluated,
//                           its tables filled.
//   BM_PanelBothCases       the panel's calculation alone (evaluateBothCases).
//   BM_PanelRemedies        the remedy search of a wall failing its seismic
//                           case (kh0 = 0.25), which the panel runs off the GUI
//                           thread after the refreshes pause.
// Run from a Release build, e.g.
//   kovrel_live_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTabWidget>
#include <memory>

#include "app/start_up.h"
#include "conditions/control_input.h"
#include "evaluation/load_cases.h"
#include "gui/case_summary_panel.h"
#include "gui/gui_session.h"
#include "gui/live_calculation.h"
#include "gui/main_window.h"
#include "gui/program.h"
#include "gui/results_window_view.h"
#include "gui/tools/screenshot_support.h"
#include "run/live_run.h"
#include "sizing/remedies.h"

namespace {

using namespace kovrel;
using namespace kovrel::gui;

// Base and heel widths in mm, narrower on odd steps.
const char* const kBase[] = {"5800", "5300"};
const char* const kHeel[] = {"3800", "3300"};

void BM_LiveRun(benchmark::State& state) {
  Session session;
  startUp(session);
  MessageLog findings;
  int step = 0;
  for (auto _ : state) {
    ++step;
    applyControlInput(session.conditions, "Edit7", kBase[step % 2]);
    applyControlInput(session.conditions, "Edit9", kHeel[step % 2]);
    if (runLive(session, findings) != RunStatus::Finished) state.SkipWithError("not finished");
  }
}

// The program as the user has it: the results window open on the
// stability page, 自動計算 on.
struct Desktop {
  screenshots::SilentDialogs dialogs;
  std::unique_ptr<Program> program;

  explicit Desktop(bool panel = false) {
    program = std::make_unique<Program>(&dialogs, screenshots::freshSettingsFile());
    program->start({});
    program->mainWindow().command("N13")->trigger();
    auto* pages =
        static_cast<QTabWidget*>(program->mainWindow().resultsWindow()->target("PageControl1"));
    pages->setCurrentWidget(program->mainWindow().resultsWindow()->target("TabSheet2"));
    if (panel) program->mainWindow().command("CaseSummaryToggle")->trigger();
    program->session().live().setOn(true);
    QApplication::processEvents();
  }
  // One typed change and its live run; false when it did not finish.
  bool update(int step) {
    GuiSession& s = program->session();
    s.enter("Edit7", kBase[step % 2]);
    s.enter("Edit9", kHeel[step % 2]);
    s.live().runNow();
    return s.live().findings().empty() && !s.resultsOutOfDate();
  }
};

void BM_LiveUpdate(benchmark::State& state) {
  Desktop desktop;
  int step = 0;
  for (auto _ : state) {
    if (!desktop.update(++step)) state.SkipWithError("the live run did not finish");
  }
}

void BM_LiveUpdatePainted(benchmark::State& state) {
  Desktop desktop;
  QWidget* results = desktop.program->mainWindow().resultsWindow();
  int step = 0;
  for (auto _ : state) {
    if (!desktop.update(++step)) state.SkipWithError("the live run did not finish");
    results->repaint();
  }
}

void BM_LiveUpdateWithPanel(benchmark::State& state) {
  Desktop desktop(true);
  const CaseSummaryPanel* panel = desktop.program->mainWindow().caseSummaryPanel();
  int step = 0;
  for (auto _ : state) {
    if (!desktop.update(++step)) state.SkipWithError("the live run did not finish");
    if (!panel->cases().normal.passes()) state.SkipWithError("the panel was not refreshed");
  }
}

void BM_LiveUpdateWithPanelPainted(benchmark::State& state) {
  Desktop desktop(true);
  QWidget* results = desktop.program->mainWindow().resultsWindow();
  QWidget* panel = desktop.program->mainWindow().caseSummaryPanel();
  int step = 0;
  for (auto _ : state) {
    if (!desktop.update(++step)) state.SkipWithError("the live run did not finish");
    results->repaint();
    panel->repaint();
  }
}

void BM_PanelRefresh(benchmark::State& state) {
  Desktop desktop(true);
  CaseSummaryPanel* panel = desktop.program->mainWindow().caseSummaryPanel();
  Session& session = desktop.program->session().session();
  int step = 0;
  for (auto _ : state) {
    ++step;
    applyControlInput(session.conditions, "Edit7", kBase[step % 2]);
    applyControlInput(session.conditions, "Edit9", kHeel[step % 2]);
    panel->refresh();
  }
}

void BM_PanelBothCases(benchmark::State& state) {
  Session session;
  startUp(session);
  int step = 0;
  for (auto _ : state) {
    ++step;
    applyControlInput(session.conditions, "Edit7", kBase[step % 2]);
    applyControlInput(session.conditions, "Edit9", kHeel[step % 2]);
    benchmark::DoNotOptimize(evaluateBothCases(session.conditions));
  }
}

void BM_PanelRemedies(benchmark::State& state) {
  Session session;
  startUp(session);
  applyControlInput(session.conditions, "ComboBox5", "0.25");
  RemedyOptions options;
  options.bothCases = true;
  for (auto _ : state) {
    if (findRemedies(session.conditions, options).empty()) state.SkipWithError("no NG");
  }
}

BENCHMARK(BM_LiveRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveUpdatePainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveUpdateWithPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveUpdateWithPanelPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelBothCases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelRemedies)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
