#pragma once
// The program as a window test begins from: started as from the desktop,
// with dialogs that record every message and question and never block, and
// settings in a file of its own that starts empty. Each test function gets a
// fresh one (QTest's init) and drops it (cleanup), so no window state leaks
// from one test into the next, and none reaches the user's settings.

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "fake_dialogs.h"
#include "gui/program.h"

namespace kovrel::gui {
class GuiSession;
class MainWindow;
}  // namespace kovrel::gui

namespace kovrel::gui::testing {

// The settings file of the tests of this process, removed by each start.
inline QString settingsFile() {
  static QTemporaryDir dir;
  return dir.filePath("kovrel.ini");
}

inline void startProgram(std::unique_ptr<FakeDialogs>& dialogs, std::unique_ptr<Program>& program,
                         bool keepSettings = false) {
  if (!keepSettings) QFile::remove(settingsFile());
  dialogs = std::make_unique<FakeDialogs>();
  program = std::make_unique<Program>(dialogs.get(), settingsFile());
  program->start({"kovrel"});
}

// The program goes before the dialogs it still holds.
inline void stopProgram(std::unique_ptr<FakeDialogs>& dialogs, std::unique_ptr<Program>& program) {
  program.reset();
  dialogs.reset();
}

// What a window test works with: the started program, its dialogs, its main
// window and its session. A test class derives from it beside QObject and
// calls start() in init() and stop() in cleanup().
struct StartedProgram {
  std::unique_ptr<FakeDialogs> dialogs;
  std::unique_ptr<Program> program;
  MainWindow* main = nullptr;
  GuiSession* session = nullptr;

  void start(bool keepSettings = false) {
    startProgram(dialogs, program, keepSettings);
    main = &program->mainWindow();
    session = &program->session();
  }
  void stop() {
    main = nullptr;
    session = nullptr;
    stopProgram(dialogs, program);
  }
};

}  // namespace kovrel::gui::testing
