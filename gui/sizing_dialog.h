#pragma once
// "寸法自動決定": the dialog of the sizing search (sizing/sizing_search.h).
// One row per dimension the wall has: whether it is free, and its least and
// largest value and step in mm (the default bounds around the wall as it
// stands); and whether the wall must pass both load cases. 開始 checks every
// field (a text that is no number, bounds the search cannot take: the
// message names the field and the text) and searches on a copy of the
// conditions on a thread of its own, with a progress dialog whose 中止 stops
// it, so the program keeps answering. A wall found is applied only after the
// user confirmed it, as one undo step; a search without a result, a
// cancelled one, or conditions changed meanwhile change nothing.

#include <QDialog>
#include <atomic>
#include <optional>
#include <vector>

#include "conditions/design_conditions.h"
#include "sizing/sizing_search.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QThread;
class QTimer;

namespace kovrel::gui {

class GuiSession;

class SizingDialog : public QDialog {
  Q_OBJECT

 public:
  static const char* const kTitle;
  // The question before a sized wall is applied (after its report).
  static const char* const kApplyQuestion;
  // The undo step of an applied wall.
  static const char* const kUndoStep;

  explicit SizingDialog(GuiSession& session, QWidget* parent = nullptr);
  ~SizingDialog() override;

  // The rows for the current conditions, with their default bounds; false
  // (and a message) when the conditions' dimensions are no numbers.
  bool prepare();

  // The fields of a dimension's row, by the command line's name of the
  // dimension ("heel"); null when the wall has no such dimension.
  QCheckBox* freeBox(const char* dimension) const;
  QLineEdit* field(const char* dimension, int which) const;  // 0 min, 1 max, 2 step
  QCheckBox* bothCasesBox() const { return bothCases_; }
  QPushButton* startButton() const { return start_; }
  QProgressDialog* progress() const { return progress_; }
  bool isSearching() const { return thread_ != nullptr; }
  // The last search's result, once it ended.
  const std::optional<SizingResult>& lastResult() const { return result_; }

  // 開始: checks the fields and starts the search; false (with a message)
  // when a field is wrong.
  bool start();
  // 中止 of the progress dialog.
  void cancel();

 signals:
  // A search ended and its outcome was shown (and applied or not).
  void searchEnded();

 private:
  struct Row {
    Dimension dimension;
    QCheckBox* free;
    QLineEdit* fields[3];
  };
  bool readOptions(SizingOptions& options);
  void showProgress();
  void finished();
  void conclude(const SizingResult& result);

  GuiSession& session_;
  QGridLayout* grid_;
  std::vector<Row> rows_;
  QCheckBox* bothCases_;
  QPushButton* start_;
  QProgressDialog* progress_ = nullptr;
  QTimer* poll_;
  QThread* thread_ = nullptr;
  std::atomic<bool> cancel_{false};
  std::atomic<double> fraction_{0};
  std::atomic<std::size_t> evaluated_{0};
  // The conditions the search started from; the result applies to them only.
  DesignConditions searched_;
  SizingOptions options_;
  SizingResult running_;
  std::optional<SizingResult> result_;
};

}  // namespace kovrel::gui
