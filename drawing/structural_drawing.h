#pragma once
// The wall's structural drawing as one model that every output paints: the
// DXF file, the SVG picture and the desktop window. Everything is in mm of
// model space at 1:1 in the wall's frame (x from the toe end of the base, y up
// from the base underside), so the outline's vertices are the run's outline
// points; the sheet (A3 landscape, its frame, the bar schedule, the
// quantities and the title block) is laid around the section at the drawing's
// scale, a paper millimetre being `scale` model millimetres.

#include <string>
#include <string_view>
#include <vector>

#include "drawing/quantities.h"
#include "drawing/run_bars.h"
#include "run/session.h"

namespace kovrel {

enum class DrawingLayer { Outline, Ground, Dimensions, Bars, Texts, Title };
inline constexpr DrawingLayer kDrawingLayers[] = {DrawingLayer::Outline,    DrawingLayer::Ground,
                                                  DrawingLayer::Dimensions, DrawingLayer::Bars,
                                                  DrawingLayer::Texts,      DrawingLayer::Title};
// The layer's name in a CAD file ("OUTLINE", "GROUND", ...).
std::string_view layerName(DrawingLayer layer);

enum class DrawingAlign { Left, Centre, Right };

struct DrawingLine {
  DrawingLayer layer = DrawingLayer::Outline;
  std::vector<MillimetrePoint> points;  // mm
  bool closed = false;
  double paperWidth = 0.25;  // pen width on paper, mm
};

struct DrawingText {
  DrawingLayer layer = DrawingLayer::Texts;
  MillimetrePoint at;  // the baseline's anchor, mm
  std::string text;    // UTF-8
  double height = 0;   // character height, mm of model space
  DrawingAlign align = DrawingAlign::Left;
};

struct DrawingOptions {
  bool nominalBars = false;  // draw and count the nominal bars too
  std::string date;          // "YYYY-MM-DD", printed in the title block
};

struct StructuralDrawing {
  int scale = 50;                          // 1:scale on an A3 sheet
  MillimetrePoint sheetOrigin;             // model point of the sheet's lower-left corner
  double sheetWidth = 0, sheetHeight = 0;  // mm of model space
  std::vector<DrawingLine> lines;
  std::vector<DrawingText> texts;
  // The polyline of the wall body and the bars, by mark, for readers.
  Quantities quantities;
  std::vector<DrawnBar> bars;
};

// Paper sheet, mm.
inline constexpr double kSheetWidth = 420, kSheetHeight = 297;

// Thrown when there is no run to draw or a condition the drawing reads is no
// number; the message is for the user.
class DrawingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A design condition the drawing cannot take: its control goes apart from
  // the text, which names the field as the window shows it.
  DrawingError(const std::string& text, std::string control)
      : std::runtime_error(text), control_(std::move(control)) {}
  const std::string& control() const { return control_; }

 private:
  std::string control_;
};

// The drawing of the last run's wall. The block length comes from the design
// conditions (ComboBox18, m), the file name from the session.
StructuralDrawing structuralDrawing(const Session& session, const DrawingOptions& options);

// The block length of the conditions in m; throws DrawingError naming the
// field when it is not a positive number.
double blockLengthOf(const Session& session);

// "2026-12-13" for a valid date; throws DrawingError naming the text
// otherwise.
void checkDrawingDate(const std::string& date);

// Today's local date as "YYYY-MM-DD".
std::string todaysDate();

}  // namespace kovrel
