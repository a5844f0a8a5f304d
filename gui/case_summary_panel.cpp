#include "gui/case_summary_panel.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "conditions/control_changes.h"
#include "evaluation/check_text.h"
#include "gui/gui_session.h"
#include "results/number_picture.h"
#include "run/results_origin.h"

namespace kovrel::gui {
namespace {

const char* const kCaseNames[] = {"常時", "地震時"};
const char* const kSearching = "対策: 探索中…";
const char* const kRemedy = "対策: ";
const QColor kRemedyColour(0, 70, 150);
const QColor kNgColour(208, 0, 0);
const int kBarWidth = 110;

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// A stability check's numbers as the summaries print them, "  Fs=2.54 (必要
// 1.50)", split into the number and what it is held against; a text without
// a required part ("計算不能(...)") is the number alone.
std::pair<QString, QString> splitNumbers(const std::string& text) {
  QString t = q(text).trimmed();
  const qsizetype open = t.lastIndexOf(" (");
  if (open < 0 || !t.endsWith(')')) return {t, QString()};
  return {t.left(open), t.mid(open + 2, t.size() - open - 3)};
}

// The used share of the margin as a bar: blue up to the limit, red beyond
// it, the percentage on it.
class UtilisationBar : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant data = index.data(CaseSummaryPanel::kUtilisationRole);
    if (!data.isValid() || data.toDouble() < 0) return;
    const double use = data.toDouble();
    const QRect frame = option.rect.adjusted(3, 3, -3, -3);
    painter->save();
    painter->setPen(QColor(160, 160, 160));
    painter->setBrush(QColor(240, 240, 240));
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    QRect filled = frame.adjusted(1, 1, -1, -1);
    filled.setWidth(int(filled.width() * std::clamp(use, 0.0, 1.0)));
    painter->fillRect(filled, use > 1 ? kNgColour : QColor(80, 140, 200));
    painter->setPen(use > 1 ? Qt::white : Qt::black);
    painter->drawText(frame, Qt::AlignCenter, q(formatNumber("0%", std::min(use, 99.99) * 100)));
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(kBarWidth, 0));
  }
};

QTableWidget* caseTable(const QString& name) {
  auto* t = new QTableWidget(0, 5);
  t->setObjectName(name);
  t->setHorizontalHeaderLabels({"照査", "値", "必要値", "判定", "使用率"});
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setWordWrap(false);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Rows of one text line; the columns fit their texts (fillCase), the bars
  // take the rest.
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
  t->horizontalHeader()->setStretchLastSection(true);
  t->setItemDelegateForColumn(CaseSummaryPanel::UseColumn, new UtilisationBar(t));
  return t;
}

}  // namespace

const char* const CaseSummaryPanel::kTitle = "常時／地震時";

CaseSummaryPanel::CaseSummaryPanel(GuiSession& session, QWidget* parent)
    : QDockWidget(QString::fromUtf8(kTitle), parent),
      session_(session),
      outOfDate_(new QLabel(QString::fromUtf8(kOutOfDateStatus))),
      remedyPause_(new QTimer(this)) {
  setObjectName("CaseSummary");
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  auto* content = new QWidget;
  auto* v = new QVBoxLayout(content);
  v->setContentsMargins(6, 6, 6, 6);
  outOfDate_->setObjectName("CaseSummary.OutOfDate");
  outOfDate_->setStyleSheet("color: #c00000; font-weight: bold;");
  outOfDate_->hide();
  v->addWidget(outOfDate_);
  for (int loadCase = 0; loadCase < 2; ++loadCase) {
    captions_[loadCase] = new QLabel;
    captions_[loadCase]->setObjectName(QString("CaseSummary.Caption%1").arg(loadCase));
    captions_[loadCase]->setTextFormat(Qt::RichText);
    // The note wraps with room to spare: a line the font's metrics just fit
    // came out a few pixels wider when painted, and its end was cut.
    notes_[loadCase] = new QLabel;
    notes_[loadCase]->setObjectName(QString("CaseSummary.Note%1").arg(loadCase));
    notes_[loadCase]->setTextFormat(Qt::PlainText);
    notes_[loadCase]->setWordWrap(true);
    notes_[loadCase]->setContentsMargins(0, 0, 12, 0);
    QFont small = notes_[loadCase]->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    notes_[loadCase]->setFont(small);
    tables_[loadCase] = caseTable(QString("CaseSummary.Table%1").arg(loadCase));
    v->addWidget(captions_[loadCase]);
    v->addWidget(notes_[loadCase]);
    v->addWidget(tables_[loadCase]);
    QTableWidget* t = tables_[loadCase];
    connect(t, &QTableWidget::cellClicked, this,
            [this, loadCase](int row, int) { chooseRow(loadCase, row); });
    connect(t, &QTableWidget::activated, this,
            [this, loadCase](const QModelIndex& index) { chooseRow(loadCase, index.row()); });
  }
  v->addStretch(1);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  setWidget(scroll);

  remedyPause_->setSingleShot(true);
  remedyPause_->setInterval(kRemedyPause);
  connect(remedyPause_, &QTimer::timeout, this, &CaseSummaryPanel::startRemedies);
  connect(&session_, &GuiSession::resultsChanged, this, &CaseSummaryPanel::refresh);
  connect(&session_, &GuiSession::conditionsChanged, this, &CaseSummaryPanel::refreshOutOfDate);
}

CaseSummaryPanel::~CaseSummaryPanel() {
  // The search cannot be stopped halfway; it works on its own copy and ends.
  if (remedyThread_) {
    remedyThread_->wait();
    delete remedyThread_;
  }
}

bool CaseSummaryPanel::remediesPending() const {
  return hasShown_ && !remediesCurrent_;
}

void CaseSummaryPanel::showEvent(QShowEvent* event) {
  emit opening();
  QDockWidget::showEvent(event);
  if (!hasShown_ || !sameConditions(shown_, session_.conditions())) refresh();
}

void CaseSummaryPanel::refresh() {
  if (!isVisible()) return;
  if (hasShown_ && sameConditions(shown_, session_.conditions())) {
    refreshOutOfDate();
    return;
  }
  shown_ = session_.conditions();
  shown_.setRuleHook(nullptr);
  hasShown_ = true;
  cases_ = evaluateBothCases(shown_);
  remediesCurrent_ = false;
  remedies_.clear();
  if (cases_.normal.firstFailure() || cases_.seismic.firstFailure()) {
    remedyPause_->start();
  } else {
    remedyPause_->stop();
    remediesCurrent_ = true;
  }
  for (int loadCase = 0; loadCase < 2; ++loadCase) fillCase(loadCase);
  refreshOutOfDate();
}

void CaseSummaryPanel::refreshOutOfDate() {
  const bool stale = hasShown_ && !sameConditions(shown_, session_.conditions());
  if (outOfDate_->isVisibleTo(this) != stale) outOfDate_->setVisible(stale);
}

void CaseSummaryPanel::fillCase(int loadCase) {
  const Evaluation& e = cases_.evaluation(loadCase);
  const bool selected = cases_.selectedCase == loadCase;
  const bool finished = e.status == EvaluationStatus::Finished;
  QString verdict;
  if (!finished) {
    verdict = "<span style=\"color:#d00000\">計算不可</span>";
  } else {
    verdict = e.passes() ? "OK" : "<span style=\"color:#d00000\">NG</span>";
  }
  const QString caption = QString("<b>%1</b>%2 %3")
                              .arg(QString::fromUtf8(kCaseNames[loadCase]),
                                   selected ? "（選択中）" : "", "<b>" + verdict + "</b>");
  if (captions_[loadCase]->text() != caption) captions_[loadCase]->setText(caption);
  const QString note = q(derivationNote(cases_.derivation(loadCase)));
  if (notes_[loadCase]->text() != note) notes_[loadCase]->setText(note);

  // The rows the case needs: a reason for a case without verdicts, else each
  // check (the stability checks always, as on the report's page), an NG
  // followed by its remedy's row.
  std::vector<Row> rows;
  if (!finished) {
    Row reason;
    reason.label = "計算不可: " + q(e.reason).replace('\n', ' ');
    rows.push_back(reason);
  }
  for (const CheckResult& c : e.checks) {
    if (!finished || (c.id > CheckId::UltimateBearing && !c.applies)) continue;
    Row row;
    row.check = int(c.id);
    row.label = QString::fromUtf8(checkLabel(c.id));
    if (c.id <= CheckId::UltimateBearing) {
      std::tie(row.value, row.required) =
          splitNumbers(governingNumbersText(c, e.loadCase, e.noEarthPressure));
    } else {
      row.value = q(formatNumber("応力度比 0.000", c.value));
      row.required = q(formatNumber("≦ 0.000", c.required));
    }
    row.ok = c.ok;
    row.use = c.computable && !e.noEarthPressure ? c.utilisation : -1.0;
    row.useTip = q(utilisationText(c)).trimmed();
    rows.push_back(row);
    if (c.ok) continue;
    Row remedy;
    remedy.check = int(c.id);
    remedy.remedy = true;
    rows.push_back(remedy);
  }

  // The same rows as before (the usual live update) take the new texts in
  // place; other rows are laid out anew.
  QTableWidget* t = tables_[loadCase];
  bool sameRows = t->rowCount() == int(rows.size());
  for (int r = 0; sameRows && r < t->rowCount(); ++r) {
    QTableWidgetItem* first = t->item(r, CheckColumn);
    sameRows = first && first->data(kCheckRole).toInt() == rows[size_t(r)].check &&
               first->data(kRemedyRole).toBool() == rows[size_t(r)].remedy;
  }
  if (!sameRows) layOutRows(t, rows);
  bool changed = !sameRows;
  auto put = [&changed](QTableWidgetItem* item, const QString& text) {
    if (item->text() == text) return;
    item->setText(text);
    item->setToolTip(text);
    changed = true;
  };
  for (int r = 0; r < int(rows.size()); ++r) {
    const Row& row = rows[size_t(r)];
    if (row.remedy) continue;  // showHints
    put(t->item(r, CheckColumn), row.label);
    if (row.check < 0) continue;
    put(t->item(r, ValueColumn), row.value);
    put(t->item(r, RequiredColumn), row.required);
    QTableWidgetItem* ok = t->item(r, VerdictColumn);
    put(ok, row.ok ? "OK" : "NG");
    if (ok->font().bold() == row.ok) {
      QFont bold = ok->font();
      bold.setBold(!row.ok);
      ok->setFont(bold);
      ok->setForeground(row.ok ? QBrush() : QBrush(kNgColour));
    }
    QTableWidgetItem* use = t->item(r, UseColumn);
    if (use->data(kUtilisationRole) != QVariant(row.use)) use->setData(kUtilisationRole, row.use);
    if (use->toolTip() != row.useTip) use->setToolTip(row.useTip);
  }
  showHints();
  if (changed) t->resizeColumnsToContents();
}

void CaseSummaryPanel::layOutRows(QTableWidget* t, const std::vector<Row>& rows) {
  t->clearSpans();
  t->setRowCount(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const Row& row = rows[size_t(r)];
    for (int column = 0; column < t->columnCount(); ++column) {
      auto* item = new QTableWidgetItem;
      if (column == VerdictColumn) item->setTextAlignment(Qt::AlignCenter);
      t->setItem(r, column, item);
    }
    QTableWidgetItem* first = t->item(r, CheckColumn);
    first->setData(kCheckRole, row.check);
    first->setData(kRemedyRole, row.remedy);
    if (row.check < 0) {
      // The reason a case has no verdicts, across the table.
      first->setForeground(kNgColour);
      t->setSpan(r, 0, 1, t->columnCount());
    } else if (row.remedy) {
      // The remedy under its NG, across the numbers' columns.
      t->item(r, ValueColumn)->setForeground(kRemedyColour);
      t->setSpan(r, ValueColumn, 1, t->columnCount() - ValueColumn);
    }
  }
  // Every row in sight: the panel scrolls as a whole, never a table alone.
  int height = t->horizontalHeader()->sizeHint().height() + 2 * t->frameWidth();
  for (int r = 0; r < t->rowCount(); ++r) height += t->rowHeight(r);
  t->setFixedHeight(height);
}

QString CaseSummaryPanel::remedyText(int loadCase, CheckId check) const {
  QTableWidget* t = tables_[loadCase];
  for (int r = 0; r < t->rowCount(); ++r) {
    QTableWidgetItem* item = t->item(r, CheckColumn);
    if (item && item->data(kRemedyRole).toBool() && item->data(kCheckRole).toInt() == int(check)) {
      return t->item(r, ValueColumn)->text();
    }
  }
  return QString();
}

void CaseSummaryPanel::showHints() {
  for (int loadCase = 0; loadCase < 2; ++loadCase) {
    QTableWidget* t = tables_[loadCase];
    for (int r = 0; r < t->rowCount(); ++r) {
      QTableWidgetItem* owner = t->item(r, CheckColumn);
      if (!owner || !owner->data(kRemedyRole).toBool()) continue;
      const int check = owner->data(kCheckRole).toInt();
      QStringList hints;
      for (const Remedy& remedy : remedies_) {
        if (int(remedy.check) == check && remedy.loadCase == loadCase) hints << q(remedy.hint());
      }
      const QString text = remediesCurrent_ ? QString::fromUtf8(kRemedy) + hints.join(" ／ ")
                                            : QString::fromUtf8(kSearching);
      QTableWidgetItem* hint = t->item(r, ValueColumn);
      if (hint->text() != text) {
        hint->setText(text);
        hint->setToolTip(text);
      }
    }
  }
}

void CaseSummaryPanel::startRemedies() {
  if (remedyThread_) return;  // remediesFound starts again for the conditions now shown
  searched_ = shown_;
  remedyThread_ = QThread::create([this] {
    RemedyOptions options;
    options.bothCases = true;
    found_ = findRemedies(searched_, options);
  });
  connect(remedyThread_, &QThread::finished, this, &CaseSummaryPanel::remediesFound);
  remedyThread_->start(QThread::LowPriority);
}

void CaseSummaryPanel::remediesFound() {
  remedyThread_->wait();
  remedyThread_->deleteLater();
  remedyThread_ = nullptr;
  if (!sameConditions(searched_, shown_)) {
    // Other conditions came while it searched: theirs, unless a refresh
    // already waits to ask.
    if (!remediesCurrent_ && !remedyPause_->isActive()) startRemedies();
    return;
  }
  remedies_ = std::move(found_);
  found_.clear();
  remediesCurrent_ = true;
  showHints();
}

void CaseSummaryPanel::chooseRow(int loadCase, int row) {
  QTableWidgetItem* item = tables_[loadCase]->item(row, CheckColumn);
  if (!item || !item->data(kCheckRole).isValid()) return;
  emit checkChosen(loadCase, item->data(kCheckRole).toInt());
}

}  // namespace kovrel::gui
