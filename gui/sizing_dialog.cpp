#include "gui/sizing_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "conditions/control_changes.h"
#include "conditions/control_input.h"
#include "gui/gui_session.h"

namespace kovrel::gui {
namespace {

const char* const kFieldNames[] = {"最小", "最大", "刻み"};
const char* const kFieldKeys[] = {"Min", "Max", "Step"};
const char* const kChangesHeading = "変更する寸法:";
const char* const kNoneFree = "自動決定する寸法を1つ以上選んで下さい。";
const char* const kFieldTexts = "（最小「%1」 最大「%2」 刻み「%3」）";
const char* const kNotANumber = "%1の%2「%3」は数値ではありません。";
const char* const kSearching = "寸法を探索しています…";
const char* const kCancelling = "中止しています…";
const char* const kCancelled = "寸法自動決定を中止しました。設計条件は変更していません。";
const char* const kUnchanged = "設計条件は変更していません。";
const char* const kChangedMeanwhile =
    "探索中に設計条件が変更されたため、結果を適用しません。もう一度実行して下さい。";
// How often the progress dialog reads the search's progress, ms.
const int kPollInterval = 100;
const int kProgressSteps = 1000;

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// A core reason starts with the command line's name of the dimension
// ("heel: ..."); the dialog names it as its row does.
QString withLabel(const std::string& reason, Dimension d) {
  const std::string name = std::string(dimensionName(d)) + ": ";
  if (reason.rfind(name, 0) == 0) {
    return QString::fromUtf8(dimensionLabel(d)) + ": " + q(reason.substr(name.size()));
  }
  return q(reason);
}

}  // namespace

const char* const SizingDialog::kTitle = "寸法自動決定";
const char* const SizingDialog::kApplyQuestion = "この寸法を設計条件に適用しますか。";
const char* const SizingDialog::kUndoStep = "寸法自動決定";

SizingDialog::SizingDialog(GuiSession& session, QWidget* parent)
    : QDialog(parent), session_(session), grid_(new QGridLayout), poll_(new QTimer(this)) {
  setObjectName("SizingDialog");
  setWindowTitle(QString::fromUtf8(kTitle));
  auto* v = new QVBoxLayout(this);
  auto* intro = new QLabel(
      "チェックした寸法を範囲内で変え、すべての照査を満たしコンクリート量が最小となる寸法を"
      "探索します。");
  intro->setWordWrap(true);
  v->addWidget(intro);
  v->addLayout(grid_);
  bothCases_ = new QCheckBox("両ケース（常時と地震時の両方を満たす）");
  bothCases_->setObjectName("BothCases");
  bothCases_->setChecked(true);
  v->addWidget(bothCases_);
  auto* buttons = new QDialogButtonBox;
  start_ = buttons->addButton("開始", QDialogButtonBox::AcceptRole);
  start_->setObjectName("Start");
  start_->setDefault(true);
  QPushButton* close = buttons->addButton("閉じる", QDialogButtonBox::RejectRole);
  close->setObjectName("Close");
  v->addWidget(buttons);
  // 開始 keeps the dialog open: it closes once a wall was applied.
  connect(start_, &QPushButton::clicked, this, [this] { start(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  poll_->setInterval(kPollInterval);
  connect(poll_, &QTimer::timeout, this, &SizingDialog::showProgress);
}

SizingDialog::~SizingDialog() {
  if (!thread_) return;
  cancel_ = true;
  thread_->wait();
  delete thread_;
}

bool SizingDialog::prepare() {
  // Rows of the wall as it stands now: its type decides which dimensions it has.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  rows_.clear();
  const DesignConditions& dc = session_.conditions();
  const char* headers[] = {"寸法", "最小 (mm)", "最大 (mm)", "刻み (mm)"};
  for (int c = 0; c < 4; ++c) grid_->addWidget(new QLabel(QString::fromUtf8(headers[c])), 0, c);
  try {
    const std::vector<Dimension> free = defaultFreeDimensions(dc);
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
      const Dimension d = Dimension(i);
      if (!dimensionControl(dc, d)) continue;
      const FreeDimension bounds = defaultBounds(dc, d);
      Row row{d, new QCheckBox(QString::fromUtf8(dimensionLabel(d))), {}};
      const QString name = QString::fromUtf8(dimensionName(d));
      row.free->setObjectName("Free." + name);
      row.free->setChecked(std::find(free.begin(), free.end(), d) != free.end());
      const double values[] = {bounds.min, bounds.max, bounds.step};
      const int r = int(rows_.size()) + 1;
      grid_->addWidget(row.free, r, 0);
      for (int k = 0; k < 3; ++k) {
        row.fields[k] = new QLineEdit(q(millimetreText(values[k])));
        row.fields[k]->setObjectName(QString(kFieldKeys[k]) + "." + name);
        row.fields[k]->setAlignment(Qt::AlignRight);
        row.fields[k]->setMaximumWidth(90);
        row.fields[k]->setEnabled(row.free->isChecked());
        grid_->addWidget(row.fields[k], r, k + 1);
        connect(row.free, &QCheckBox::toggled, row.fields[k], &QWidget::setEnabled);
      }
      rows_.push_back(row);
    }
  } catch (const ConversionError& e) {
    session_.dialogs().showMessage({MessageKind::Error, {conversionMessage(e)}, e.control()});
    return false;
  }
  // Tab goes through the rows, then 両ケース and the buttons; the dialog opens
  // in the first field that takes a value.
  QWidget* previous = nullptr;
  for (const Row& row : rows_) {
    for (QWidget* w :
         {static_cast<QWidget*>(row.free), static_cast<QWidget*>(row.fields[0]),
          static_cast<QWidget*>(row.fields[1]), static_cast<QWidget*>(row.fields[2])}) {
      if (previous) setTabOrder(previous, w);
      previous = w;
    }
  }
  if (previous) setTabOrder(previous, bothCases_);
  for (const Row& row : rows_) {
    if (row.fields[0]->isEnabled()) {
      row.fields[0]->setFocus();
      break;
    }
  }
  start_->setEnabled(true);
  return true;
}

QCheckBox* SizingDialog::freeBox(const char* dimension) const {
  return findChild<QCheckBox*>(QString("Free.") + dimension);
}

QLineEdit* SizingDialog::field(const char* dimension, int which) const {
  return findChild<QLineEdit*>(QString(kFieldKeys[which]) + "." + dimension);
}

bool SizingDialog::readOptions(SizingOptions& options) {
  const DesignConditions& dc = session_.conditions();
  auto refuse = [this](const QString& text, QWidget* field) {
    session_.dialogs().showMessage({MessageKind::Error, {text.toStdString()}});
    if (field) field->setFocus();
    return false;
  };
  options.free.clear();
  for (const Row& row : rows_) {
    if (!row.free->isChecked()) continue;
    double values[3] = {};
    for (int k = 0; k < 3; ++k) {
      // Full-width digits typed with the IME count, as in the design window.
      const std::string text = halfWidthNumberText(row.fields[k]->text().trimmed().toStdString());
      if (!parseDecimal(text, values[k])) {
        return refuse(QString::fromUtf8(kNotANumber)
                          .arg(QString::fromUtf8(dimensionLabel(row.dimension)),
                               QString::fromUtf8(kFieldNames[k]), row.fields[k]->text()),
                      row.fields[k]);
      }
    }
    const FreeDimension f{row.dimension, values[0], values[1], values[2]};
    const std::string problem = freeDimensionProblem(dc, f);
    if (!problem.empty()) {
      return refuse(
          withLabel(problem, row.dimension) +
              QString::fromUtf8(kFieldTexts)
                  .arg(row.fields[0]->text(), row.fields[1]->text(), row.fields[2]->text()),
          row.fields[0]);
    }
    options.free.push_back(f);
  }
  if (options.free.empty()) return refuse(QString::fromUtf8(kNoneFree), nullptr);
  options.bothCases = bothCases_->isChecked();
  const std::string problem = options.problem(dc);
  if (!problem.empty()) return refuse(q(problem), nullptr);
  return true;
}

bool SizingDialog::start() {
  if (thread_) return false;
  SizingOptions options;
  if (!readOptions(options)) return false;
  // The search works on a copy without the window's rules: nothing of the
  // session is touched from its thread.
  searched_ = session_.conditions();
  searched_.setRuleHook(nullptr);
  options_ = std::move(options);
  cancel_ = false;
  fraction_ = 0;
  evaluated_ = 0;
  options_.cancel = &cancel_;
  options_.progress = [this](const SizingProgress& p) {
    fraction_ = p.fraction;
    evaluated_ = p.evaluated;
  };
  result_.reset();
  thread_ = QThread::create([this] { running_ = sizeWall(searched_, options_); });
  connect(thread_, &QThread::finished, this, &SizingDialog::finished);

  if (!progress_) {
    progress_ = new QProgressDialog(this);
    progress_->setObjectName("SizingProgress");
    progress_->setWindowTitle(QString::fromUtf8(kTitle));
    progress_->setCancelButtonText("中止");
    progress_->setRange(0, kProgressSteps);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumWidth(360);
    connect(progress_, &QProgressDialog::canceled, this, &SizingDialog::cancel);
  }
  progress_->setValue(0);
  progress_->setLabelText(QString::fromUtf8(kSearching));
  progress_->show();
  start_->setEnabled(false);
  poll_->start();
  thread_->start();
  return true;
}

void SizingDialog::cancel() {
  if (!thread_) return;
  cancel_ = true;
  if (progress_) progress_->setLabelText(QString::fromUtf8(kCancelling));
}

void SizingDialog::showProgress() {
  // A modal progress dialog's setValue runs the event loop, where the end of
  // the search may already be waiting.
  if (!thread_ || !progress_ || cancel_) return;
  // The search ends when it has gone through the grid's areas or spent its
  // candidates, whichever comes first: the larger share is how far it is.
  const double spent = double(evaluated_.load()) / double(options_.maxCandidates);
  progress_->setValue(int(std::min(1.0, std::max(fraction_.load(), spent)) * kProgressSteps));
  progress_->setLabelText(QString::fromUtf8(kSearching) + "\n" +
                          QString("評価した寸法の組合せ %1 案").arg(evaluated_.load()));
}

void SizingDialog::finished() {
  poll_->stop();
  thread_->wait();
  thread_->deleteLater();
  thread_ = nullptr;
  if (progress_) progress_->hide();
  start_->setEnabled(true);
  result_ = std::move(running_);
  running_ = SizingResult();
  conclude(*result_);
  emit searchEnded();
}

void SizingDialog::conclude(const SizingResult& result) {
  GuiDialogs& dialogs = session_.dialogs();
  switch (result.outcome) {
    case SizingOutcome::Cancelled:
      dialogs.showMessage({MessageKind::Info, {kCancelled}});
      return;
    case SizingOutcome::Invalid:
      dialogs.showMessage({MessageKind::Error, {result.problem, kUnchanged}});
      return;
    case SizingOutcome::NoneInBounds:
    case SizingOutcome::LimitReached:
      dialogs.showMessage({MessageKind::Warn, {result.fullReport(), kUnchanged}});
      return;
    case SizingOutcome::Found:
      break;
  }
  if (!sameConditions(searched_, session_.conditions())) {
    dialogs.showMessage({MessageKind::Warn, {kChangedMeanwhile}});
    return;
  }
  // What was found and every control it changes; the checks of the wall
  // found are the panel's and the results window's once it is applied.
  QString question = q(result.briefReport()) + "\n\n" + QString::fromUtf8(kChangesHeading);
  for (const DimensionChange& c : result.changes) {
    // The field as the window names it; the control's own name stays out of
    // the box. Every dimension the search changes is in mm.
    question += QString("\n  %1: %2 → %3 mm").arg(q(c.label), q(c.before), q(c.after));
  }
  question += "\n\n" + QString::fromUtf8(kApplyQuestion);
  if (!dialogs.askYesNo(question)) return;
  // Every control the sized wall changes, as one step that Ctrl+Z takes back.
  const std::vector<DimensionChange> changes = result.changes;
  session_.change([&changes](Session& s) { applySizing(s.conditions, changes); }, false,
                  QString::fromUtf8(kUndoStep));
  accept();
}

}  // namespace kovrel::gui
