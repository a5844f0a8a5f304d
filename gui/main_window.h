#pragma once
// The main window (Form1): the menus and the two tool bars with one QAction
// per command, the status bar, and every secondary window of the program,
// created once in a fixed order and then only shown and hidden. Each command
// has one slot that gathers its inputs, calls the core through GuiSession and
// shows the result.
//
// The secondary windows are tool windows of this one, so the window manager
// keeps them above it; a command that shows one brings it to the front. The
// commands' shortcuts work from every window of the program, and Alt with a
// menu's letter opens that menu from any of them (Qt keeps a window's
// shortcuts working while one of its tool windows is active). Before the conditions
// would be lost (open, a dropped file, a recent file, quitting) the window
// asks whether to save them. The title shows the file and a modified mark.

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QMenu;
class QToolBar;

namespace kovrel::gui {

class AboutBox;
class AllowableStressWindow;
class C1C2PoWindow;
class CaseSummaryPanel;
class DatFileDrop;
class DesignConditionsWindow;
class FactorTablesWindow;
class GuiSession;
class NumericKeypadWindow;
class ProgramSettings;
class ReportPrinting;
class ResultsWindowView;
class SizingDialog;
class SoilConstantsWindow;

// The question before changed conditions would be lost.
extern const char* const kSaveChangesQuestion;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(GuiSession& session, ProgramSettings& settings, QWidget* parent = nullptr);
  ~MainWindow() override;

  ResultsWindowView* resultsWindow() const { return results_; }
  FactorTablesWindow* factorTablesWindow() const { return factors_; }
  SoilConstantsWindow* soilConstantsWindow() const { return soil_; }
  DesignConditionsWindow* designConditionsWindow() const { return design_; }
  C1C2PoWindow* c1c2PoWindow() const { return c1c2po_; }
  AboutBox* aboutBox() const { return about_; }
  AllowableStressWindow* allowableStressWindow() const { return allowable_; }
  NumericKeypadWindow* keypadWindow() const { return keypad_; }
  // The panel "常時／地震時" (a dock of this window, floating at first) and
  // the dialog of "寸法自動決定".
  CaseSummaryPanel* caseSummaryPanel() const { return summary_; }
  SizingDialog* sizingDialog() const { return sizing_; }
  // The print commands' printer, preview and set-up.
  ReportPrinting* reportPrinting() const { return printing_; }
  // The windows' names in the order they were created.
  const QStringList& creationOrder() const { return creationOrder_; }
  // Every secondary window, in creation order.
  QList<QWidget*> secondaryWindows() const;

  // A command by its menu item's or tool button's name ("N11", "ToolButton8").
  QAction* command(const QString& name) const;
  QMenu* menu(const QString& name) const;
  QToolBar* fileToolBar() const { return fileBar_; }
  QToolBar* viewToolBar() const { return viewBar_; }
  // The status bar's first panel: the welcome, then the judgements of the
  // last run; its second: whether the results are out of date.
  QLabel* statusText() const { return status_; }
  QLabel* resultsStateText() const { return resultsState_; }
  DatFileDrop* fileDrop() const { return drop_; }

  // Start-up once this window is on screen: the captions, the design-
  // conditions window shown in its initial state. The first show runs it
  // (queued, so that this window is mapped before the one that belongs to
  // it); Program::start runs it at once. It runs once.
  void finishStartUp();

 public slots:
  // ファイル
  void loadConditions();
  void saveConditions();
  // Into the file the conditions came from or were last saved to; the save
  // dialog when there is none. True when saved.
  bool saveOver();
  void exitQuestion();
  // A design-condition file from the recent list or dropped on a window:
  // the save question first, then the file.
  void openFile(const QString& path);
  // A file loaded or saved goes to the front of the recent files.
  void rememberFile(const QString& path);
  // 印刷
  void printAllNow();
  void previewAll();
  void previewReportPage(const QString& page);
  void printerSetup();
  // 編集
  void exportText();
  void exportMetafiles();
  void exportPdf();
  // 表示 and the view tool bar
  void showDesignConditions();
  void showResults();
  void showSoilConstantsFromMenu();
  void showSoilConstantsFromToolBar();
  void showEarthPressureFactorsInPlace();
  void showEarthPressureFactors();
  void showBearingFactors();
  void showC1C2Po();
  // The panel "常時／地震時", beside the results window when it first opens.
  void showCaseSummary();
  // A row of the panel: the results window on the page of that check; a
  // case other than the one calculated says so in the status bar.
  void showCheckResults(int loadCase, int check);
  // 実行, システム
  void runCalculation();
  // F5: "計算開始" with its load-combination question.
  void runConfirmed();
  // "寸法自動決定": the dialog with the wall's free dimensions.
  void sizeWall();
  void showAbout();

 signals:
  // The window was shown for the first time and the start-up is complete.
  void startedUp();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createWindows();
  void createCommands();
  void createMenus();
  void createToolBars();
  void shareShortcuts();
  void applyMenuLayout();
  void refreshTitle();
  void refreshStatus();
  void refreshRecentFiles();
  // The panel's place as it first opens.
  void placeCaseSummary();
  void rememberWindows();
  void restoreWindows();
  // The question before changes are lost: true when they may go (saved,
  // discarded, or nothing changed), false for Cancel or a save that failed.
  bool mayDiscardChanges();
  QAction* addCommand(const QString& name, const QString& text, const char* icon,
                      void (MainWindow::*slot)());

  GuiSession& session_;
  ProgramSettings& settings_;
  QStringList creationOrder_;
  ResultsWindowView* results_ = nullptr;
  FactorTablesWindow* factors_ = nullptr;
  SoilConstantsWindow* soil_ = nullptr;
  DesignConditionsWindow* design_ = nullptr;
  C1C2PoWindow* c1c2po_ = nullptr;
  AboutBox* about_ = nullptr;
  AllowableStressWindow* allowable_ = nullptr;
  NumericKeypadWindow* keypad_ = nullptr;
  CaseSummaryPanel* summary_ = nullptr;
  SizingDialog* sizing_ = nullptr;
  ReportPrinting* printing_ = nullptr;
  DatFileDrop* drop_ = nullptr;
  QToolBar* fileBar_ = nullptr;
  QToolBar* viewBar_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* resultsState_ = nullptr;
  QMenu* heelMenu_ = nullptr;
  QAction* recentEnd_ = nullptr;  // the separator after the recent files
  QList<QAction*> recentActions_;
  bool shown_ = false;
  bool summaryPlaced_ = false;  // the panel stood where it opens once
  bool startedUp_ = false;
  bool exitConfirmed_ = false;
};

}  // namespace kovrel::gui
