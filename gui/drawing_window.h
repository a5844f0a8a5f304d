#pragma once
// The "図面" window: the wall's structural drawing from the last run, painted
// from the same model as the DXF and SVG files, with zoom (wheel, +/-), pan
// (drag, arrow keys) and "全体表示" (Home); the commands "DXF出力",
// "数量表" (the bar schedule and quantities, with their CSV) and "印刷" on
// A3 or A4 landscape. The drawing follows the results and the conditions it
// reads (block length, file name), the date field and the nominal-bars box.

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

#include "drawing/structural_drawing.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMainWindow;
class QMenu;
class QPagedPaintDevice;
class QPrinter;
class QToolBar;

namespace kovrel::gui {

class GuiSession;

// The sheet, zoomed and panned.
class DrawingCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingCanvas(QWidget* parent = nullptr);

  void setDrawing(const StructuralDrawing* drawing, const QString& emptyText);
  const StructuralDrawing* drawing() const { return drawing_; }
  // Zoom 1 shows the whole sheet; the centre is a model point (mm).
  double zoom() const { return zoom_; }
  void fit();
  // Zooms by `factor` keeping the model point under `at` (widget pixels).
  void zoomBy(double factor, QPointF at);
  void zoomBy(double factor) { zoomBy(factor, QPointF(width() / 2.0, height() / 2.0)); }
  // Moves the view by pixels.
  void panBy(QPointF pixels);
  // Model mm under a widget point.
  MillimetrePoint modelAt(QPointF at) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct View {
    double left, top, pixelsPerMm;
  };
  View view() const;

  const StructuralDrawing* drawing_ = nullptr;
  QString emptyText_;
  double zoom_ = 1;
  MillimetrePoint centre_;
  std::optional<QPointF> dragFrom_;
};

// Paints the drawing's whole sheet on a paged device (a printer or a PDF
// writer) already set to its paper; false when it cannot be painted on.
bool paintDrawingSheet(const StructuralDrawing& drawing, QPagedPaintDevice& device);

// A3 (or A4) landscape, the sheet's whole area.
void setUpDrawingPrinter(QPrinter& printer, bool a3);

class DrawingWindow : public QWidget {
  Q_OBJECT

 public:
  DrawingWindow(GuiSession& session, QWidget* parent);

  // The drawing as it stands; none without a run to draw.
  const StructuralDrawing* drawing();
  DrawingCanvas* canvas() const { return canvas_; }
  QAction* command(const QString& name) const;
  void setDate(const QDate& date);
  void setNominalBars(bool on);
  void setPaperA3(bool a3);

  // Where a file is saved: asked from the user unless a test answers.
  std::function<QString(const QString& title, const QString& filter, const QString& name)>
      askSavePath;

 public slots:
  // The commands; each says what went wrong in a message box.
  bool exportDxf();
  bool showQuantities();
  bool print();
  // Rebuilds the drawing from the session (while the window is hidden, when
  // it is next shown or needed).
  void refresh();

 public:
  // The files themselves, for the commands and the tests.
  bool writeDxf(const QString& path);
  bool writeQuantitiesCsv(const QString& path);
  bool printOn(QPrinter& printer);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void rebuild();
  void fail(const std::string& text);
  DrawingOptions options() const;

  GuiSession& session_;
  std::optional<StructuralDrawing> drawing_;
  // Why there is no drawing: no run, or a condition it cannot take.
  std::string failure_;
  bool stale_ = true;
  DrawingCanvas* canvas_ = nullptr;
  QDateEdit* date_ = nullptr;
  QCheckBox* nominal_ = nullptr;
  QComboBox* paper_ = nullptr;
  QLabel* status_ = nullptr;
};

// Creates the window and its command "図面" (object name "NDrawing") in the
// 表示 menu and on the tool bar.
DrawingWindow* installDrawingWindow(QMainWindow* main, GuiSession& session, QMenu* viewMenu,
                                    QToolBar* toolBar);

}  // namespace kovrel::gui
