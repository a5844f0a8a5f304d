#include "gui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include "evaluation/check_result.h"
#include "gui/about_box.h"
#include "gui/allowable_stress_window.h"
#include "gui/c1c2po_window.h"
#include "gui/case_summary_panel.h"
#include "gui/design_conditions_window.h"
#include "gui/drawing_window.h"
#include "gui/factor_tables_window.h"
#include "gui/file_drop.h"
#include "gui/finding_marks.h"
#include "gui/gui_session.h"
#include "gui/icons.h"
#include "gui/live_calculation.h"
#include "gui/numeric_keypad_window.h"
#include "gui/program_settings.h"
#include "gui/report_printing.h"
#include "gui/results_window_view.h"
#include "gui/sizing_dialog.h"
#include "gui/soil_constants_window.h"
#include "gui/window_front.h"
#include "run/judgements.h"
#include "run/results_origin.h"

namespace kovrel::gui {
namespace {

const char* const kStatusText = "Kovrelへようこそ．．．";
const char* const kExitQuestion = "終了しますか。";
const char* const kMissingRecentFile = "ファイルが見つかりません。";
const char* const kRemovedFromRecent = "最近使ったファイルの一覧から削除しました。";
const QPoint kExitQuestionAt(0, 82);
const QPoint kSoilFromMenuAt(0, 70);
const QPoint kSoilFromToolBarAt(0, 82);
const QPoint kFactorsAt(0, 90);
const QPoint kC1C2PoAt(0, 82);
// The panel "常時／地震時" as it first opens: its size, and the gap to the
// results window's right edge.
const QSize kCaseSummarySize(640, 520);
const int kCaseSummaryGap = 4;
// How long the status bar says that a case was not calculated, ms.
const int kOtherCaseNoteTime = 10000;
const char* const kOtherCaseNote = "%1の結果は荷重ケースを%1に切り替えて計算すると表示されます";
// The status bar's second panel; the first takes the rest.
const int kStatusSidePanel = 160;

// One page of the report previews: menu item name, caption, page.
struct PreviewItem {
  const char* name;
  const char* caption;
  const char* page;
};

QString htmlEscaped(const std::string& s) {
  return QString::fromStdString(s).toHtmlEscaped();
}

}  // namespace

const char* const kSaveChangesQuestion = "設計条件が変更されています。保存しますか。";

MainWindow::MainWindow(GuiSession& session, ProgramSettings& settings, QWidget* parent)
    : QMainWindow(parent), session_(session), settings_(settings) {
  setObjectName("Form1");
  setWindowTitle(QApplication::applicationName());
  setWindowIcon(programIcon("kovrel"));
  auto* frame = new QWidget;
  frame->setAutoFillBackground(true);
  QPalette p = frame->palette();
  p.setColor(QPalette::Window, QColor(144, 160, 144));
  frame->setPalette(p);
  setCentralWidget(frame);

  createWindows();
  printing_ = new ReportPrinting(session_, this);
  createCommands();
  createMenus();
  createToolBars();
  installDrawingWindow(this, session_, menu("View"), viewBar_);
  shareShortcuts();

  status_ = new QLabel;
  status_->setObjectName("StatusPanel0");
  status_->setTextFormat(Qt::RichText);
  statusBar()->addWidget(status_, 1);
  resultsState_ = new QLabel;
  resultsState_->setObjectName("StatusPanel1");
  resultsState_->setFixedWidth(kStatusSidePanel);
  resultsState_->setStyleSheet("color: #c00000; font-weight: bold;");
  statusBar()->addPermanentWidget(resultsState_);

  // A design-condition file dropped on any window opens.
  drop_ = new DatFileDrop(this);
  qApp->installEventFilter(drop_);
  connect(drop_, &DatFileDrop::dropped, this, &MainWindow::openFile);
  setAcceptDrops(true);
  for (QWidget* w : secondaryWindows()) w->setAcceptDrops(true);
  summary_->setAcceptDrops(true);

  connect(&session_, &GuiSession::conditionsChanged, this, &MainWindow::applyMenuLayout);
  connect(&session_, &GuiSession::conditionsChanged, this, &MainWindow::refreshTitle);
  connect(&session_, &GuiSession::conditionsChanged, this, &MainWindow::refreshStatus);
  connect(&session_, &GuiSession::resultsChanged, this, &MainWindow::refreshStatus);
  connect(&session_.live(), &LiveCalculation::findingsChanged, this, &MainWindow::refreshStatus);
  connect(&session_.undoStack(), &QUndoStack::cleanChanged, this, &MainWindow::refreshTitle);
  connect(&session_, &GuiSession::resultsRaiseRequested, this, [this] {
    bringToFront(results_);
    // The panel beside the results comes up with them, the focus stays there.
    if (summary_->isVisible() && summary_->isFloating()) summary_->raise();
  });
  resize(1024, 720);
  refreshRecentFiles();
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(drop_);
}

QList<QWidget*> MainWindow::secondaryWindows() const {
  return {results_, factors_, soil_, design_, c1c2po_, about_, allowable_, keypad_};
}

void MainWindow::createWindows() {
  // Created once, in this order, all hidden; never destroyed before the end.
  creationOrder_ << objectName();
  results_ = new ResultsWindowView(session_, this);
  factors_ = new FactorTablesWindow(session_, this);
  soil_ = new SoilConstantsWindow(session_, this);
  design_ = new DesignConditionsWindow(session_, this);
  c1c2po_ = new C1C2PoWindow(session_, this);
  about_ = new AboutBox(this);
  allowable_ = new AllowableStressWindow(session_, this);
  keypad_ = new NumericKeypadWindow(session_, this);
  for (QWidget* w : secondaryWindows()) creationOrder_ << w->objectName();
  // The panel floats beside the results window; it may be docked here.
  summary_ = new CaseSummaryPanel(session_, this);
  addDockWidget(Qt::RightDockWidgetArea, summary_);
  summary_->setFloating(true);
  summary_->hide();
  connect(summary_, &CaseSummaryPanel::checkChosen, this, &MainWindow::showCheckResults);
  connect(summary_, &CaseSummaryPanel::opening, this, &MainWindow::placeCaseSummary);
  sizing_ = new SizingDialog(session_, this);
  for (QWidget* w : std::initializer_list<QWidget*>{factors_, soil_, c1c2po_, allowable_}) {
    closeOnEscape(w);
  }

  connect(design_, &DesignConditionsWindow::soilConstantsRequested, this, [this](QPoint at) {
    soil_->move(at);
    bringToFront(soil_);
  });
  connect(design_, &DesignConditionsWindow::allowableStressesRequested, this, [this](QPoint at) {
    allowable_->move(at);
    bringToFront(allowable_);
  });
  connect(design_, &DesignConditionsWindow::keypadRequested, keypad_,
          &NumericKeypadWindow::showFor);
  connect(allowable_, &AllowableStressWindow::keypadRequested, keypad_,
          &NumericKeypadWindow::showFor);
  connect(&session_, &GuiSession::focusRequested, this, [this](const QString& control) {
    if (control.startsWith("Form9.")) {
      allowable_->focusField(control);
    } else {
      design_->focusField(control);
    }
  });
}

QAction* MainWindow::addCommand(const QString& name, const QString& text, const char* icon,
                                void (MainWindow::*slot)()) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  if (icon) action->setIcon(programIcon(icon));
  connect(action, &QAction::triggered, this, slot);
  return action;
}

void MainWindow::createCommands() {
  struct Command {
    const char* name;
    const char* menuText;  // also the tool button's caption when no menu item exists
    const char* icon;
    void (MainWindow::*slot)();
    const char* buttonText;  // shared tool button: caption and hint
    const char* buttonHint;
  };
  const Command commands[] = {
      {"N11", "1.設計条件読込...", "open", &MainWindow::loadConditions, "開く", "読込"},
      {"N21", "2.設計条件保存...", "save", &MainWindow::saveConditions, "保存", "保存"},
      {"N61", "3.終了...", "exit", &MainWindow::exitQuestion, "終了", "終了"},
      {"N19", "即印刷", "print", &MainWindow::printAllNow, "印刷", "印刷"},
      {"N20", "ﾌﾟﾚﾋﾞｭｰ", "print", &MainWindow::previewAll, nullptr, nullptr},
      {"N33", "3.プリンタ設定...", "print", &MainWindow::printerSetup, nullptr, nullptr},
      {"N15", "1.テキスト出力...", "text", &MainWindow::exportText, "ﾃｷｽﾄ", "ﾃｷｽﾄ出力"},
      {"N210", "2.ﾒﾀﾌｧｲﾙ出力...", "wmf", &MainWindow::exportMetafiles, "WMF", "WMF出力"},
      {"N3PDF1", "3.PDF出力...", "pdf", &MainWindow::exportPdf, "PDF", "PDF出力"},
      {"N17", "1.設計条件", "conditions", &MainWindow::showDesignConditions, "設計条件",
       "設計条件"},
      {"N12", "2.計算結果", "results", &MainWindow::showResults, "計算結果", "計算結果"},
      {"N22", "3.土質定数表", "soil", &MainWindow::showSoilConstantsFromMenu, nullptr, nullptr},
      {"N32", "4.土圧係数", "earth", &MainWindow::showEarthPressureFactorsInPlace, nullptr,
       nullptr},
      {"N5C1C2Po1", "5.単鉄筋C1,C2,Po表", "table", &MainWindow::showC1C2Po, "単鉄筋表", "単鉄筋表"},
      {"N13", "1.計算開始", "run", &MainWindow::runCalculation, nullptr, nullptr},
      {"RunConfirmed", "2.計算開始(荷重組合せを確認)", "run", &MainWindow::runConfirmed, nullptr,
       nullptr},
      {"SizeWall", "3.寸法自動決定...", "run", &MainWindow::sizeWall, nullptr, nullptr},
      {"N24", "2.このシステムは...", "about", &MainWindow::showAbout, nullptr, nullptr},
      // Tool buttons without a menu item of their own.
      {"ToolButton13", "土質定数", "soil", &MainWindow::showSoilConstantsFromToolBar, "土質定数",
       "土質定数"},
      {"ToolButton14", "土圧係数", "earth", &MainWindow::showEarthPressureFactors, "土圧係数",
       "土圧係数"},
      {"ToolButton8", "支持力係数", "bearing", &MainWindow::showBearingFactors, "支持力係数",
       "支持力係数"},
  };
  for (const Command& c : commands) {
    QAction* a = addCommand(c.name, QString::fromUtf8(c.menuText), c.icon, c.slot);
    if (c.buttonText) {
      a->setIconText(QString::fromUtf8(c.buttonText));
      a->setToolTip(QString::fromUtf8(c.buttonHint));
    }
  }
  // 上書き保存: a slot with a result, so connected here.
  auto* saveOverAction = new QAction(QString::fromUtf8("上書き保存"), this);
  saveOverAction->setObjectName("SaveOver");
  saveOverAction->setIcon(programIcon("save"));
  connect(saveOverAction, &QAction::triggered, this, [this] { saveOver(); });

  // Undo and redo of the design conditions; their texts name the step.
  QAction* undo = session_.undoStack().createUndoAction(this, QString::fromUtf8("元に戻す"));
  undo->setObjectName("Undo");
  QAction* redo = session_.undoStack().createRedoAction(this, QString::fromUtf8("やり直し"));
  redo->setObjectName("Redo");

  // The numeric keypad can be turned off for keyboard users; remembered.
  auto* keypad = new QAction(QString::fromUtf8("テンキー"), this);
  keypad->setObjectName("KeypadToggle");
  keypad->setCheckable(true);
  keypad->setChecked(settings_.keypadEnabled());
  session_.setKeypadEnabled(keypad->isChecked());
  connect(keypad, &QAction::toggled, this, [this](bool on) {
    session_.setKeypadEnabled(on);
    settings_.setKeypadEnabled(on);
    settings_.sync();
  });

  // The panel of both load cases, closed at first; remembered.
  QAction* summary = summary_->toggleViewAction();
  summary->setObjectName("CaseSummaryToggle");
  summary->setText(QString::fromUtf8(CaseSummaryPanel::kTitle));
  connect(summary, &QAction::triggered, this, [this](bool on) {
    if (on) summary_->raise();
    settings_.setCaseSummaryVisible(on);
    settings_.sync();
  });

  // Live recalculation, off at first; remembered, and applied once the
  // start-up conditions stand (finishStartUp).
  auto* live = new QAction(programIcon("live"), QString::fromUtf8("自動計算"), this);
  live->setObjectName("LiveCalculation");
  live->setCheckable(true);
  live->setChecked(settings_.liveCalculation());
  live->setToolTip(QString::fromUtf8("自動計算：設計条件を変えるたびに計算します"));
  connect(live, &QAction::toggled, this, [this](bool on) {
    if (startedUp_) session_.live().setOn(on);
    settings_.setLiveCalculation(on);
    settings_.sync();
  });
}

void MainWindow::shareShortcuts() {
  // Every window of the program answers these keys, not only this one.
  const std::pair<const char*, QList<QKeySequence>> keys[] = {
      {"N11", {QKeySequence::Open}},
      {"SaveOver", {QKeySequence::Save}},
      {"N21", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {"N19", {QKeySequence::Print}},
      {"RunConfirmed", {QKeySequence(Qt::Key_F5)}},
      {"N24", {QKeySequence(Qt::Key_F1)}},
      {"Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
      {"Redo",
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
  };
  for (const auto& [name, sequences] : keys) {
    QAction* a = command(name);
    a->setShortcuts(sequences);
    a->setShortcutContext(Qt::ApplicationShortcut);
  }
  // Alt and a menu's letter needs nothing more: the secondary windows are
  // tool windows of this one, whose window shortcuts (the menus' letters)
  // Qt keeps working while one of them is active.
}

QAction* MainWindow::command(const QString& name) const {
  return findChild<QAction*>(name);
}

QMenu* MainWindow::menu(const QString& name) const {
  return findChild<QMenu*>(name);
}

void MainWindow::createMenus() {
  auto named = [this](QMenu* parent, const char* name, const char* title) {
    QMenu* m = parent ? parent->addMenu(QString::fromUtf8(title))
                      : menuBar()->addMenu(QString::fromUtf8(title));
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString(name) + ".menu");
    return m;
  };
  QMenu* file = named(nullptr, "File", "ファイル(&F)");
  file->addAction(command("N11"));
  file->addAction(command("N21"));
  file->addAction(command("SaveOver"));
  file->addSeparator();
  // The recent files go here, each before this separator.
  recentEnd_ = file->addSeparator();
  file->addAction(command("N61"));

  QMenu* print = named(nullptr, "Print", "印刷(&P)");
  QMenu* batch = named(print, "N18", "1.計算書一括印刷");
  batch->addAction(command("N19"));
  batch->addAction(command("N20"));
  QMenu* preview = named(print, "N26", "2.計算書ﾌﾟﾚﾋﾞｭｰ");
  QMenu* stability = nullptr;
  QMenu* stem = nullptr;
  QMenu* slab = nullptr;
  const PreviewItem pages[] = {
      {"Contents1", "目次", "Form22"},
      {"N110", "Ⅰ．設計条件", "Form16"},
      {"N27", "Ⅱ-1．荷重計算(自重：安定計算用)", "Form11"},
      {"N23", "Ⅱ-2．荷重計算(自重：構造計算用)", "Form23"},
      {"N25", "Ⅱ-3．荷重計算(土圧)", "Form17"},
      {"N111", "1．滑動、転倒、支持力", "Form12"},
      {"N211", "2．極限支持力", "Form25"},
      {"N31", "Ⅲ-2．荷重図", "Form19"},
      {"N9", "1．断面力", "Form13"},
      {"N10", "2．応力度", "Form20"},
      {"teityaku1", "3．定着長", "Form21"},
      {"N16", "1．つま先版", "Form14"},
      {"N113", "1．断面力", "Form15"},
      {"N212", "2．応力度", "Form26"},
      {"N34", "3．突起", "Form18"},
  };
  for (const PreviewItem& item : pages) {
    const QString name = item.name;
    QMenu* into = preview;
    if (name == "N111" || name == "N211") {
      if (!stability) stability = named(preview, "N8", "Ⅲ-1．安定計算");
      into = stability;
    } else if (name == "N9" || name == "N10" || name == "teityaku1") {
      if (!stem) stem = named(preview, "N14", "Ⅳ-1．構造計算(たて壁)");
      into = stem;
    } else if (name == "N16" || name == "N113" || name == "N212" || name == "N34") {
      if (!slab) slab = named(preview, "N7", "Ⅳ-2．構造計算(底版)");
      into = slab;
      if (name == "N113") heelMenu_ = named(slab, "N28", "2．かかと版");
      if (name == "N113" || name == "N212") into = heelMenu_;
    }
    auto* a = new QAction(QString::fromUtf8(item.caption), this);
    a->setObjectName(name);
    a->setIcon(programIcon("print"));
    const QString page = item.page;
    connect(a, &QAction::triggered, this, [this, page] { previewReportPage(page); });
    into->addAction(a);
    if (name == "Contents1" || name == "N110" || name == "N25" || name == "N31") {
      preview->addSeparator();
    }
  }
  print->addSeparator();
  print->addAction(command("N33"));

  QMenu* edit = named(nullptr, "Edit", "編集(&E)");
  edit->addAction(command("Undo"));
  edit->addAction(command("Redo"));
  edit->addSeparator();
  edit->addAction(command("N15"));
  edit->addAction(command("N210"));
  edit->addAction(command("N3PDF1"));

  QMenu* view = named(nullptr, "View", "表示(&V)");
  view->addAction(command("N17"));
  view->addAction(command("N12"));
  view->addAction(command("CaseSummaryToggle"));
  view->addSeparator();
  view->addAction(command("N22"));
  view->addAction(command("N32"));
  view->addSeparator();
  view->addAction(command("N5C1C2Po1"));
  view->addSeparator();
  view->addAction(command("KeypadToggle"));

  QMenu* run = named(nullptr, "Run", "実行(&R)");
  run->addAction(command("N13"));
  run->addAction(command("RunConfirmed"));
  run->addAction(command("SizeWall"));
  run->addSeparator();
  run->addAction(command("LiveCalculation"));
  QMenu* system = named(nullptr, "System", "システム(&S)");
  system->addAction(command("N24"));
}

void MainWindow::createToolBars() {
  auto bar = [this](const char* name, std::initializer_list<const char*> items) {
    QToolBar* b = addToolBar(QString::fromUtf8(name));
    b->setObjectName(name);
    b->setMovable(false);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(16, 16));
    for (const char* item : items) {
      const QString entry = QString::fromUtf8(item);
      if (entry == "|") {
        b->addSeparator();
        continue;
      }
      // "ToolButtonN=Action": the tool button's name and its command.
      const QString button = entry.section('=', 0, 0);
      QAction* a = command(entry.section('=', 1, 1));
      b->addAction(a);
      if (QWidget* w = b->widgetForAction(a)) {
        w->setObjectName(button);
        w->setFixedHeight(35);
      }
    }
    return b;
  };
  fileBar_ = bar("ToolBar1",
                 {"ToolButton1=N61", "|", "ToolButton3=N11", "ToolButton4=N21", "ToolButton5=N19",
                  "|", "ToolButton10=N15", "ToolButton6=N210", "ToolButton7=N3PDF1"});
  viewBar_ = bar("ToolBar2", {"ToolButton16=N17", "ToolButton11=N12", "|",
                              "ToolButton13=ToolButton13", "|", "ToolButton17=N5C1C2Po1", "|",
                              "ToolButton14=ToolButton14", "ToolButton8=ToolButton8"});
  bar("ToolBar3", {"ToolButtonLive=LiveCalculation"});
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    // The show event comes before the window is on screen; the windows that
    // belong to it wait until it is, or the window manager would not know
    // whose they are.
    QTimer::singleShot(0, this, &MainWindow::finishStartUp);
  }
}

void MainWindow::finishStartUp() {
  if (startedUp_) return;
  startedUp_ = true;
  // The welcome text, the caption, the about box's lines.
  status_->setText(QString::fromUtf8(kStatusText));
  about_->setLines(kProgramCaption, kProgramDate);
  for (QAction* a : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
    a->setEnabled(true);
  }
  // The design-conditions window opens where it stood last time, or centred
  // on the screen, in its initial state, with the menus following its wall
  // type.
  if (!design_->restoreGeometry(settings_.geometry(design_->objectName()))) {
    if (QScreen* screen = this->screen()) {
      const QRect area = screen->availableGeometry();
      const QRect frame = design_->frameGeometry();
      design_->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
  }
  const QByteArray resultsGeometry = settings_.geometry(results_->objectName());
  if (!resultsGeometry.isEmpty()) results_->restoreGeometry(resultsGeometry);
  session_.setDesignWindowVisible(true);
  session_.startUp();
  session_.live().setOn(command("LiveCalculation")->isChecked());
  if (settings_.caseSummaryVisible()) showCaseSummary();
  applyMenuLayout();
  refreshTitle();
  refreshStatus();
  bringToFront(design_);
  emit startedUp();
}

void MainWindow::applyMenuLayout() {
  const auto& items = session_.session().reportMenu.menuItems;
  auto apply = [](QAction* a, const MenuItem& item) {
    if (!a) return;
    if (a->text() != QString::fromStdString(item.caption)) {
      a->setText(QString::fromStdString(item.caption));
    }
    if (a->isVisible() != item.visible) a->setVisible(item.visible);
  };
  apply(command("N16"), items.at("N16"));
  apply(heelMenu_->menuAction(), items.at("N28"));
  apply(command("N34"), items.at("N34"));
}

void MainWindow::refreshTitle() {
  if (!startedUp_) return;
  // "name.dat[*] - Dernholm(Kovrel Ver3.1)", the mark showing while the
  // conditions differ from the file.
  const std::string& name = session_.session().currentFileName;
  const QString caption = QString::fromUtf8(kProgramCaption);
  const QString title =
      name.empty() ? caption + "[*]" : QString::fromStdString(name) + ".dat[*] - " + caption;
  if (windowTitle() != title) setWindowTitle(title);
  setWindowModified(session_.isModified());
}

void MainWindow::refreshStatus() {
  if (!startedUp_) return;
  // The judgements of the last run, NG in red; greyed while the results are
  // of other conditions.
  const Session& s = session_.session();
  const bool outOfDate = resultsOutOfDate(s);
  const std::vector<Judgement> judgements = runJudgements(s);
  QString text;
  if (judgements.empty()) {
    text = QString::fromUtf8(kStatusText).toHtmlEscaped();
  } else {
    // NG in red while the verdicts are those of the conditions shown; all in
    // grey once the conditions changed after the run.
    QStringList parts;
    for (const Judgement& j : judgements) {
      const QString verdict =
          j.ok || outOfDate ? QString(j.ok ? "OK" : "NG")
                            : QString("<span style=\"color:#d00000; font-weight:bold\">NG</span>");
      parts << htmlEscaped(j.name) + " " + verdict;
    }
    text = parts.join("&nbsp;&nbsp;");
    if (outOfDate) text = "<span style=\"color:#808080\">" + text + "</span>";
  }
  // A live run's findings come first: what stops the calculation.
  const MessageLog& findings = session_.live().findings();
  if (!findings.empty()) {
    const QString said = findingsStatusText(findings);
    text = judgements.empty() ? said : said + "&nbsp;&nbsp;&nbsp;" + text;
  }
  const QString tip = findingsToolTip(findings);
  if (status_->toolTip() != tip) status_->setToolTip(tip);
  if (status_->text() != text) status_->setText(text);
  const QString state = outOfDate ? QString::fromUtf8(kOutOfDateStatus) : QString();
  if (resultsState_->text() != state) resultsState_->setText(state);
}

// --- ファイル ---------------------------------------------------------------

bool MainWindow::mayDiscardChanges() {
  if (!session_.isModified()) return true;
  switch (session_.dialogs().askSaveChanges(QString::fromUtf8(kSaveChangesQuestion))) {
    case SaveAnswer::Save:
      return saveOver();
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      return false;
  }
  return false;
}

void MainWindow::loadConditions() {
  if (!mayDiscardChanges()) return;
  const QString path = session_.dialogs().openConditionsFile();
  if (path.isEmpty()) return;
  if (session_.load(path)) rememberFile(path);
}

void MainWindow::openFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    // A recent file that went away leaves the list, and says so.
    QStringList files = settings_.recentFiles();
    if (files.removeAll(path) > 0) {
      settings_.setRecentFiles(files);
      settings_.sync();
      refreshRecentFiles();
    }
    session_.dialogs().showMessage(
        {MessageKind::Error, {kMissingRecentFile, path.toStdString(), kRemovedFromRecent}});
    return;
  }
  if (!mayDiscardChanges()) return;
  if (session_.load(path)) rememberFile(path);
}

void MainWindow::saveConditions() {
  const QString path = session_.dialogs().saveConditionsFile();
  if (path.isEmpty()) return;
  if (session_.save(path)) rememberFile(path);
}

bool MainWindow::saveOver() {
  QString path = session_.currentPath();
  if (path.isEmpty()) path = session_.dialogs().saveConditionsFile();
  if (path.isEmpty()) return false;
  const bool saved = session_.save(path);
  if (saved) rememberFile(path);
  return saved;
}

void MainWindow::rememberFile(const QString& path) {
  settings_.setRecentFiles(
      withRecentFile(settings_.recentFiles(), QFileInfo(path).absoluteFilePath()));
  settings_.sync();
  refreshRecentFiles();
}

void MainWindow::refreshRecentFiles() {
  QMenu* file = menu("File");
  // The old entries may be running (one was just chosen): they go later,
  // nameless already, so no search finds them.
  for (QAction* a : recentActions_) {
    file->removeAction(a);
    a->setObjectName(QString());
    a->deleteLater();
  }
  recentActions_.clear();
  const QStringList files = settings_.recentFiles();
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    // A "&" of the file's name is shown, not taken as the item's key.
    const QString name = QFileInfo(path).fileName().replace("&", "&&");
    auto* a = new QAction(QString("&%1 %2").arg(i + 1).arg(name), this);
    a->setObjectName(QString("Recent%1").arg(i + 1));
    a->setToolTip(path);
    a->setStatusTip(path);
    connect(a, &QAction::triggered, this, [this, path] { openFile(path); });
    file->insertAction(recentEnd_, a);
    recentActions_ << a;
  }
  recentEnd_->setVisible(!files.isEmpty());
}

void MainWindow::exitQuestion() {
  if (!mayDiscardChanges()) return;
  if (!session_.dialogs().askYesNo(QString::fromUtf8(kExitQuestion), kExitQuestionAt)) return;
  exitConfirmed_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closed by its frame: no exit question, but changed conditions are
  // never dropped without asking.
  if (!exitConfirmed_ && !mayDiscardChanges()) {
    event->ignore();
    return;
  }
  exitConfirmed_ = false;
  rememberWindows();
  QMainWindow::closeEvent(event);
}

void MainWindow::rememberWindows() {
  settings_.setGeometry(objectName(), saveGeometry());
  settings_.setGeometry(design_->objectName(), design_->saveGeometry());
  settings_.setGeometry(results_->objectName(), results_->saveGeometry());
  if (summary_->isFloating()) {
    settings_.setGeometry(summary_->objectName(), summary_->saveGeometry());
  }
  settings_.sync();
}

// --- 印刷 --------------------------------------------------------------------

void MainWindow::printAllNow() {
  printing_->printAll();
}

void MainWindow::previewAll() {
  printing_->previewAll();
}

void MainWindow::previewReportPage(const QString& page) {
  printing_->previewPage(page.toStdString());
}

void MainWindow::printerSetup() {
  printing_->printerSetup();
}

// --- 編集 --------------------------------------------------------------------

void MainWindow::exportText() {
  session_.exportText();
}

void MainWindow::exportMetafiles() {
  session_.exportMetafiles();
}

void MainWindow::exportPdf() {
  session_.exportPdf();
}

// --- 表示 --------------------------------------------------------------------

void MainWindow::showDesignConditions() {
  session_.setDesignWindowVisible(true);
  bringToFront(design_);
}

void MainWindow::showResults() {
  session_.setResultsWindowVisible(true);
  bringToFront(results_);
}

void MainWindow::showSoilConstantsFromMenu() {
  soil_->move(kSoilFromMenuAt);
  bringToFront(soil_);
}

void MainWindow::showSoilConstantsFromToolBar() {
  soil_->move(kSoilFromToolBarAt);
  bringToFront(soil_);
}

void MainWindow::showEarthPressureFactorsInPlace() {
  factors_->showPages(FactorPages::EarthPressure);
}

void MainWindow::showEarthPressureFactors() {
  factors_->move(kFactorsAt);
  factors_->showPages(FactorPages::EarthPressure);
}

void MainWindow::showBearingFactors() {
  factors_->move(kFactorsAt);
  factors_->showPages(FactorPages::BearingFactors);
}

void MainWindow::showC1C2Po() {
  c1c2po_->move(kC1C2PoAt);
  bringToFront(c1c2po_);
}

void MainWindow::showCaseSummary() {
  summary_->show();
  summary_->raise();
}

void MainWindow::placeCaseSummary() {
  if (summaryPlaced_ || !summary_->isFloating()) return;
  // Where it stood last time, or beside the results window.
  summaryPlaced_ = true;
  if (summary_->restoreGeometry(settings_.geometry(summary_->objectName()))) return;
  // Right of the results window, kept on the screen (over the results
  // window's edge where the screen ends first).
  // The place is the frame's (move() places the frame); the size the inside's.
  const QSize frame = summary_->frameGeometry().size() - summary_->geometry().size();
  QRect place(results_->frameGeometry().topRight() + QPoint(kCaseSummaryGap, 0),
              kCaseSummarySize + frame);
  if (QScreen* screen = results_->screen()) {
    const QRect area = screen->availableGeometry();
    if (place.right() > area.right()) place.moveRight(area.right());
    if (place.bottom() > area.bottom()) place.moveBottom(area.bottom());
    if (place.left() < area.left()) place.moveLeft(area.left());
    if (place.top() < area.top()) place.moveTop(area.top());
  }
  summary_->resize(kCaseSummarySize);
  summary_->move(place.topLeft());
}

void MainWindow::showCheckResults(int loadCase, int check) {
  const ResultsPage page = resultsPageOf(CheckId(check));
  showResults();
  session_.showResultsPage("PageControl1", page.page);
  if (*page.subControl) session_.showResultsPage(page.subControl, page.subPage);
  results_->refresh();
  // The results window holds the case of the last run; the other case's
  // pages need a run in that case.
  if (loadCase != selectedLoadCase(conditionsOfResults(session_.session()))) {
    const QString name = QString::fromUtf8(loadCase == 0 ? "常時" : "地震時");
    statusBar()->showMessage(QString::fromUtf8(kOtherCaseNote).arg(name), kOtherCaseNoteTime);
  } else {
    statusBar()->clearMessage();
  }
}

// --- 実行, システム ----------------------------------------------------------

void MainWindow::runCalculation() {
  session_.run();
}

void MainWindow::runConfirmed() {
  session_.confirmAndRun();
}

void MainWindow::sizeWall() {
  // Already open: it keeps the bounds the engineer typed.
  if (!sizing_->isVisible() && !sizing_->prepare()) return;
  // Shown without modality, as the reference windows are: opened from the
  // menu by keyboard, a modal dialog never had the keyboard (the closing menu
  // handed it back to the main window, which the dialog blocked). The search
  // works on a copy, and a wall found for conditions changed since is not
  // applied.
  bringToFront(sizing_);
}

void MainWindow::showAbout() {
  bringToFront(about_);
}

}  // namespace kovrel::gui
