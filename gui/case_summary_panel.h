#pragma once
// The panel "常時／地震時": the current conditions as the normal and as the
// seismic case side by side (evaluation/load_cases.h), each under a caption
// that says how the case came about (which kh, from where), with one row per
// check: its number, the required value, OK/NG, a bar of the used margin and,
// beside an NG, the smallest change of one dimension that mends it
// (sizing/remedies.h). Every number is the core's; the panel only shows them.
//
// It refreshes after every calculation, the live runs of 自動計算 included
// (GuiSession::resultsChanged); until then a change of the conditions marks
// it out of date. The remedy search costs many evaluations, so it runs only
// when a case has an NG, after the refreshes have paused (kRemedyPause), on a
// copy of the conditions off the GUI thread; a result that arrives for
// conditions changed since is dropped and the search starts again.
//
// A click on a row (or Enter) asks for the results page of that check
// (checkChosen); the main window shows it. A dock widget of the main window,
// floating beside the results window at first; nothing of it reaches the
// conditions, the report or the files.

#include <QDockWidget>
#include <memory>
#include <vector>

#include "conditions/design_conditions.h"
#include "evaluation/load_cases.h"
#include "sizing/remedies.h"

class QLabel;
class QTableWidget;
class QThread;
class QTimer;

namespace kovrel::gui {

class GuiSession;

class CaseSummaryPanel : public QDockWidget {
  Q_OBJECT

 public:
  static const char* const kTitle;
  // The columns of a case's table.
  // An NG row is followed by a row of its remedy, across the columns from
  // ValueColumn.
  enum Column { CheckColumn, ValueColumn, RequiredColumn, VerdictColumn, UseColumn };
  // The item data of a row's first cell: its CheckId as int; a remedy row
  // holds it too, and kRemedyRole.
  static constexpr int kCheckRole = Qt::UserRole + 1;
  static constexpr int kRemedyRole = Qt::UserRole + 3;
  // The item data of the use column: the utilisation (1 at the limit), or
  // a negative value where the check has no number.
  static constexpr int kUtilisationRole = Qt::UserRole + 2;
  // The pause after the last refresh before the remedies are searched, ms.
  static constexpr int kRemedyPause = 300;

  explicit CaseSummaryPanel(GuiSession& session, QWidget* parent = nullptr);
  ~CaseSummaryPanel() override;

  // The caption, the note on how the case came about and the table of a
  // case (0 normal, 1 seismic).
  QLabel* caption(int loadCase) const { return captions_[loadCase]; }
  QLabel* note(int loadCase) const { return notes_[loadCase]; }
  QTableWidget* table(int loadCase) const { return tables_[loadCase]; }
  // The remedy row's text of a check of a case ("対策: ..."), empty when
  // there is none.
  QString remedyText(int loadCase, CheckId check) const;
  // The cases of the last refresh.
  const BothCases& cases() const { return cases_; }
  // A remedy search waits or runs for the conditions shown.
  bool remediesPending() const;

  // Both cases of the current conditions into the tables (while the panel
  // is shown; a hidden panel refreshes as it opens).
  void refresh();

 signals:
  // A row was clicked or activated: the check (CheckId as int) of the case.
  void checkChosen(int loadCase, int check);
  // The panel is about to appear (before it is on screen): where it stands
  // is the main window's to say.
  void opening();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // One row of a case's table as fillCase works it out.
  struct Row {
    int check = -1;  // CheckId; -1 for the reason a case has no verdicts
    bool remedy = false;
    QString label, value, required;
    bool ok = true;
    double use = -1;  // utilisation; negative without a number
    QString useTip;
  };
  void fillCase(int loadCase);
  void layOutRows(QTableWidget* table, const std::vector<Row>& rows);
  void refreshOutOfDate();
  void startRemedies();
  void remediesFound();
  void showHints();
  void chooseRow(int loadCase, int row);

  GuiSession& session_;
  QLabel* outOfDate_;
  QLabel* captions_[2];
  QLabel* notes_[2];
  QTableWidget* tables_[2];
  BothCases cases_;
  // The conditions the tables show, and those the remedies were searched for.
  DesignConditions shown_;
  bool hasShown_ = false;
  QTimer* remedyPause_;
  QThread* remedyThread_ = nullptr;
  DesignConditions searched_;
  std::vector<Remedy> found_;
  std::vector<Remedy> remedies_;
  bool remediesCurrent_ = false;
};

}  // namespace kovrel::gui
