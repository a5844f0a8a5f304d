#include "gui/drawing_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "base/atomic_file.h"
#include "base/shift_jis.h"
#include "drawing/drawing_canvas_painter.h"
#include "drawing/dxf_file.h"
#include "drawing/quantities_csv.h"
#include "gui/gui_session.h"
#include "gui/icons.h"
#include "gui/qt_chart_canvas.h"
#include "gui/window_front.h"
#include "results/number_picture.h"

namespace kovrel::gui {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.5, kMaxZoom = 40;

QString u(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// --- The canvas ----------------------------------------------------------------

DrawingCanvas::DrawingCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("DrawingCanvas");
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 240);
  setCursor(Qt::OpenHandCursor);
}

void DrawingCanvas::setDrawing(const StructuralDrawing* drawing, const QString& emptyText) {
  const bool first = drawing && !drawing_;
  drawing_ = drawing;
  emptyText_ = emptyText;
  if (first) fit();
  update();
}

void DrawingCanvas::fit() {
  zoom_ = 1;
  if (drawing_) {
    centre_ = {drawing_->sheetOrigin.x + drawing_->sheetWidth / 2,
               drawing_->sheetOrigin.y + drawing_->sheetHeight / 2};
  }
  update();
}

DrawingCanvas::View DrawingCanvas::view() const {
  const DrawingView whole = sheetView(*drawing_, width(), height());
  const double ppm = whole.pixelsPerMm * zoom_;
  return {centre_.x - width() / 2.0 / ppm, centre_.y + height() / 2.0 / ppm, ppm};
}

MillimetrePoint DrawingCanvas::modelAt(QPointF at) const {
  if (!drawing_) return {};
  const View v = view();
  return {v.left + at.x() / v.pixelsPerMm, v.top - at.y() / v.pixelsPerMm};
}

void DrawingCanvas::zoomBy(double factor, QPointF at) {
  if (!drawing_) return;
  const MillimetrePoint fixed = modelAt(at);
  zoom_ = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
  // Keep `fixed` under the same pixel.
  const View v = view();
  const MillimetrePoint now{v.left + at.x() / v.pixelsPerMm, v.top - at.y() / v.pixelsPerMm};
  centre_.x += fixed.x - now.x;
  centre_.y += fixed.y - now.y;
  update();
}

void DrawingCanvas::panBy(QPointF pixels) {
  if (!drawing_) return;
  const View v = view();
  centre_.x -= pixels.x() / v.pixelsPerMm;
  centre_.y += pixels.y() / v.pixelsPerMm;
  update();
}

void DrawingCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(128, 128, 128));
  if (!drawing_) {
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
    return;
  }
  // The canvas whitens the widget; the sheet's edge is part of the drawing.
  const View v = view();
  DrawingView dv;
  dv.left = v.left;
  dv.top = v.top;
  dv.pixelsPerMm = v.pixelsPerMm;
  QtChartCanvas sheet(painter, rect());
  sheet.begin(width(), height());
  paintDrawing(*drawing_, sheet, dv);
  sheet.end();
}

void DrawingCanvas::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0) zoomBy(std::pow(kZoomStep, steps), event->position());
  event->accept();
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
  }
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!dragFrom_) return;
  panBy(event->position() - *dragFrom_);
  dragFrom_ = event->position();
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent*) {
  dragFrom_.reset();
  setCursor(Qt::OpenHandCursor);
}

void DrawingCanvas::keyPressEvent(QKeyEvent* event) {
  const double step = std::min(width(), height()) / 8.0;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      zoomBy(kZoomStep);
      break;
    case Qt::Key_Minus:
      zoomBy(1 / kZoomStep);
      break;
    case Qt::Key_Home:
    case Qt::Key_0:
      fit();
      break;
    case Qt::Key_Left:
      panBy({step, 0});
      break;
    case Qt::Key_Right:
      panBy({-step, 0});
      break;
    case Qt::Key_Up:
      panBy({0, step});
      break;
    case Qt::Key_Down:
      panBy({0, -step});
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

// --- Printing -----------------------------------------------------------------

void setUpDrawingPrinter(QPrinter& printer, bool a3) {
  printer.setPageSize(QPageSize(a3 ? QPageSize::A3 : QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setFullPage(true);
}

bool paintDrawingSheet(const StructuralDrawing& drawing, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRect page(0, 0, device.width(), device.height());
  QtChartCanvas canvas(painter, page);
  canvas.begin(page.width(), page.height());
  DrawingView view = sheetView(drawing, page.width(), page.height());
  view.minimumPen = 0;
  paintDrawing(drawing, canvas, view);
  canvas.end();
  return painter.end();
}

// --- The window ---------------------------------------------------------------

DrawingWindow::DrawingWindow(GuiSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName("FormDrawing");
  setWindowTitle("図面");
  setWindowIcon(programIcon("drawing"));
  askSavePath = [this](const QString& title, const QString& filter, const QString& name) {
    return QFileDialog::getSaveFileName(this, title, name, filter);
  };

  auto* bar = new QToolBar(this);
  bar->setObjectName("DrawingToolBar");
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto add = [&](const char* name, const char* text, const QKeySequence& key, auto slot) {
    auto* a = new QAction(QString::fromUtf8(text), this);
    a->setObjectName(name);
    a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    bar->addAction(a);
    addAction(a);
    return a;
  };
  add("DrawingDxf", "DXF出力...", QKeySequence("Ctrl+E"), [this] { exportDxf(); });
  add("DrawingQuantities", "数量表...", QKeySequence("Ctrl+Q"), [this] { showQuantities(); });
  // Ctrl+P prints the report from every window of the program; two actions
  // on one key would leave Qt firing neither.
  add("DrawingPrint", "印刷...", QKeySequence("Ctrl+Shift+P"), [this] { print(); });
  bar->addSeparator();
  add("DrawingFit", "全体表示", QKeySequence("Ctrl+0"), [this] { canvas_->fit(); });
  add("DrawingZoomIn", "拡大", QKeySequence::ZoomIn, [this] { canvas_->zoomBy(1.25); });
  add("DrawingZoomOut", "縮小", QKeySequence::ZoomOut, [this] { canvas_->zoomBy(0.8); });
  bar->addSeparator();
  paper_ = new QComboBox;
  paper_->setObjectName("DrawingPaper");
  paper_->addItems({"A3横", "A4横"});
  paper_->setToolTip("印刷する用紙");
  bar->addWidget(new QLabel(" 用紙 "));
  bar->addWidget(paper_);
  date_ = new QDateEdit(QDate::currentDate());
  date_->setObjectName("DrawingDate");
  date_->setDisplayFormat("yyyy-MM-dd");
  date_->setCalendarPopup(true);
  bar->addWidget(new QLabel(" 日付 "));
  bar->addWidget(date_);
  nominal_ = new QCheckBox("名目配筋を描く(配力筋・圧縮側鉄筋 D13@250)");
  nominal_->setObjectName("DrawingNominalBars");
  nominal_->setToolTip("計算で設計しない鉄筋を、名目の規則で描き数量に加えます");
  bar->addWidget(nominal_);

  canvas_ = new DrawingCanvas(this);
  status_ = new QLabel;
  status_->setObjectName("DrawingStatus");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(canvas_, 1);
  layout->addWidget(status_);
  resize(1100, 800);

  connect(date_, &QDateEdit::dateChanged, this, &DrawingWindow::refresh);
  connect(nominal_, &QCheckBox::toggled, this, &DrawingWindow::refresh);
  connect(&session_, &GuiSession::resultsChanged, this, &DrawingWindow::refresh);
  connect(&session_, &GuiSession::conditionsChanged, this, &DrawingWindow::refresh);
  refresh();
}

QAction* DrawingWindow::command(const QString& name) const {
  return findChild<QAction*>(name);
}

void DrawingWindow::setDate(const QDate& date) {
  date_->setDate(date);
}
void DrawingWindow::setNominalBars(bool on) {
  nominal_->setChecked(on);
}
void DrawingWindow::setPaperA3(bool a3) {
  paper_->setCurrentIndex(a3 ? 0 : 1);
}

DrawingOptions DrawingWindow::options() const {
  return {nominal_->isChecked(), date_->date().toString("yyyy-MM-dd").toStdString()};
}

void DrawingWindow::refresh() {
  // A live run changes the results many times a second; a hidden window
  // builds its drawing when it is shown or a command needs it.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  rebuild();
}

const StructuralDrawing* DrawingWindow::drawing() {
  if (stale_) rebuild();
  return drawing_ ? &*drawing_ : nullptr;
}

void DrawingWindow::showEvent(QShowEvent* event) {
  if (stale_) rebuild();
  QWidget::showEvent(event);
}

void DrawingWindow::rebuild() {
  stale_ = false;
  QString empty;
  failure_.clear();
  try {
    drawing_ = structuralDrawing(session_.session(), options());
  } catch (const DrawingError& e) {
    drawing_.reset();
    failure_ = e.what();
    empty = u(failure_);
  }
  canvas_->setDrawing(drawing_ ? &*drawing_ : nullptr, empty);
  if (drawing_) {
    const Quantities& q = drawing_->quantities;
    const std::string stale =
        session_.resultsOutOfDate() ? "計算後に設計条件が変更されています　" : "";
    status_->setText(u(stale + "縮尺 1:" + std::to_string(drawing_->scale) +
                       " (A3)　コンクリート " + formatNumber("0.000", q.concretePerMetre) +
                       "m3/m　鉄筋 " + formatNumber("0.0", q.steelPerMetre) + "kg/m　" +
                       "ホイール: 拡大縮小　ドラッグ: 移動　Home: 全体表示"));
  } else {
    status_->setText(empty);
  }
}

void DrawingWindow::fail(const std::string& text) {
  session_.dialogs().showMessage({MessageKind::Error, {text}});
}

bool DrawingWindow::writeDxf(const QString& path) {
  if (!drawing()) return false;
  try {
    writeDrawingDxf(*drawing_, path.toStdString());
    return true;
  } catch (const FileError& e) {
    fail(e.what());
  } catch (const EncodingError& e) {
    fail(e.what());
  } catch (const DrawingError& e) {
    fail(e.what());
  }
  return false;
}

bool DrawingWindow::writeQuantitiesCsv(const QString& path) {
  if (!drawing()) return false;
  try {
    kovrel::writeQuantitiesCsv(drawing_->quantities, path.toStdString());
    return true;
  } catch (const FileError& e) {
    fail(e.what());
  }
  return false;
}

bool DrawingWindow::printOn(QPrinter& printer) {
  if (!drawing()) return false;
  setUpDrawingPrinter(printer, paper_->currentIndex() == 0);
  if (paintDrawingSheet(*drawing_, printer)) return true;
  fail("図面を印刷できませんでした。プリンタを確認してください。");
  return false;
}

// The file name a save dialog proposes: the design file's name, else "擁壁".
static QString proposedName(const Session& s, const char* suffix) {
  return u((s.currentFileName.empty() ? std::string("擁壁") : s.currentFileName) + suffix);
}

bool DrawingWindow::exportDxf() {
  if (!drawing()) {
    fail(failure_);
    return false;
  }
  // Results of other conditions than these: asked to compute first.
  if (!session_.resultsReadyForOutput() || !drawing()) return false;
  const QString path =
      askSavePath("DXF出力", "DXF (*.dxf)", proposedName(session_.session(), ".dxf"));
  if (path.isEmpty()) return false;
  if (!writeDxf(path)) return false;
  session_.dialogs().showMessage(
      {MessageKind::Info, {"DXFファイルを出力しました。", path.toStdString()}});
  return true;
}

bool DrawingWindow::showQuantities() {
  if (!drawing()) {
    fail(failure_);
    return false;
  }
  auto* dialog = findChild<QDialog*>("DrawingQuantitiesDialog");
  if (!dialog) {
    dialog = new QDialog(this);
    dialog->setObjectName("DrawingQuantitiesDialog");
    dialog->setWindowTitle("数量表");
    auto* table = new QTableWidget(dialog);
    table->setObjectName("QuantitiesTable");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    auto* save = new QPushButton("CSV保存...", dialog);
    save->setObjectName("QuantitiesSave");
    auto* close = new QPushButton("閉じる", dialog);
    connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    connect(save, &QPushButton::clicked, this, [this] {
      if (!session_.resultsReadyForOutput() || !drawing()) return;
      const QString path = askSavePath("数量表のCSV保存", "CSV (*.csv)",
                                       proposedName(session_.session(), "_数量.csv"));
      if (!path.isEmpty() && writeQuantitiesCsv(path)) {
        session_.dialogs().showMessage(
            {MessageKind::Info, {"数量表を出力しました。", path.toStdString()}});
      }
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addLayout(buttons);
    dialog->resize(900, 480);
  }
  // The same rows as the CSV, one cell a field.
  auto* table = dialog->findChild<QTableWidget*>("QuantitiesTable");
  const std::string csv = quantitiesAsCsv(drawing_->quantities).substr(3);
  std::vector<QStringList> rows;
  size_t at = 0;
  while (at < csv.size()) {
    size_t end = csv.find("\r\n", at);
    rows.push_back(u(csv.substr(at, end - at)).split(','));
    at = end + 2;
  }
  int cols = 0;
  for (const QStringList& r : rows) cols = std::max(cols, int(r.size()));
  table->clear();
  table->setColumnCount(cols);
  table->setRowCount(int(rows.size()) - 1);
  table->setHorizontalHeaderLabels(rows.front());
  for (size_t r = 1; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(rows[r][c]);
      bool number = false;
      rows[r][c].toDouble(&number);
      if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(int(r) - 1, c, item);
    }
  }
  table->resizeColumnsToContents();
  bringToFront(dialog);
  return true;
}

bool DrawingWindow::print() {
  if (!drawing()) {
    fail(failure_);
    return false;
  }
  if (!session_.resultsReadyForOutput() || !drawing()) return false;
  QPrinter printer(QPrinter::HighResolution);
  setUpDrawingPrinter(printer, paper_->currentIndex() == 0);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle("図面の印刷");
  if (dialog.exec() != QDialog::Accepted) return false;
  return printOn(printer);
}

DrawingWindow* installDrawingWindow(QMainWindow* main, GuiSession& session, QMenu* viewMenu,
                                    QToolBar* toolBar) {
  auto* window = new DrawingWindow(session, main);
  auto* action = new QAction("6.図面", main);
  action->setObjectName("NDrawing");
  action->setIcon(programIcon("drawing"));
  action->setIconText("図面");
  action->setToolTip("図面");
  QObject::connect(action, &QAction::triggered, window, [window] {
    window->refresh();
    bringToFront(window);
  });
  if (viewMenu) {
    viewMenu->addSeparator();
    viewMenu->addAction(action);
  }
  if (toolBar) {
    toolBar->addSeparator();
    toolBar->addAction(action);
    if (QWidget* w = toolBar->widgetForAction(action)) {
      w->setObjectName("ToolButtonDrawing");
      w->setFixedHeight(35);
    }
  }
  return window;
}

}  // namespace kovrel::gui
