#include "drawing/structural_drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "base/utf8.h"
#include "conditions/field_names.h"
#include "drawing/dimension_lines.h"
#include "drawing/drawing_builder.h"
#include "drawing/sheet_panel.h"
#include "results/number_picture.h"

namespace kovrel {
namespace {

constexpr double kMm = 1000.0;
// Scales a drawing is made at, largest picture first.
constexpr int kScales[] = {10, 20, 25, 30, 40, 50, 60, 80, 100, 150, 200, 250, 300, 500, 1000};
// The section's share of the sheet and its margins for dimensions, mm on paper.
constexpr double kAreaLeft = 12, kAreaRight = kPanelLeft - 2, kAreaBottom = 12, kAreaTop = 285;
constexpr double kMarginLeft = 42, kMarginRight = 34, kMarginBottom = 32, kMarginTop = 30;
constexpr double kFrontGround = 1500;  // mm of ground drawn in front of the toe
constexpr double kBackGround =
    1500;  // mm of ground drawn past the heel (or the embankment's crest)
constexpr double kLabelHeight = 2.5;  // bar labels, mm on paper

struct Extent {
  double x0, y0, x1, y1;  // mm
};

// The part of a polyline left of x = xEnd.
std::vector<MillimetrePoint> clippedAt(const std::vector<MillimetrePoint>& in, double xEnd) {
  std::vector<MillimetrePoint> out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i].x <= xEnd) {
      out.push_back(in[i]);
      continue;
    }
    if (i > 0 && in[i - 1].x < xEnd) {
      const MillimetrePoint a = in[i - 1], b = in[i];
      out.push_back({xEnd, a.y + (b.y - a.y) * (xEnd - a.x) / (b.x - a.x)});
    }
    break;
  }
  return out;
}

// Short strokes under a ground line on the soil side, every few mm of paper.
void groundHatch(DrawingBuilder& b, const std::vector<MillimetrePoint>& line, double towardsX) {
  const double step = b.paper(6), len = b.paper(1.6);
  double carried = step / 2;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const MillimetrePoint p = line[i], q = line[i + 1];
    const double segment = std::hypot(q.x - p.x, q.y - p.y);
    double at = carried;
    for (; at < segment; at += step) {
      const double t = at / segment;
      const MillimetrePoint m{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
      b.line(DrawingLayer::Ground, {m, {m.x + towardsX * len, m.y - len}}, 0.13);
    }
    carried = at - segment;
  }
}

// Where the horizontal line y meets the wall's front side (points 0 to 4).
std::optional<double> frontFaceAt(const TAntei& s, double y) {
  for (int i = 0; i < 4; ++i) {
    const double ya = s.outlineY[size_t(i)] * kMm, yb = s.outlineY[size_t(i + 1)] * kMm;
    const double xa = s.outlineX[size_t(i)] * kMm, xb = s.outlineX[size_t(i + 1)] * kMm;
    if (y >= std::min(ya, yb) && y <= std::max(ya, yb) && ya != yb) {
      return xa + (xb - xa) * (y - ya) / (yb - ya);
    }
  }
  return std::nullopt;
}

MillimetrePoint alongPath(const std::vector<MillimetrePoint>& path, double fraction) {
  double left = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    left += std::hypot(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y);
  }
  left *= fraction;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const double seg = std::hypot(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y);
    if (left <= seg && seg > 0) {
      const double t = left / seg;
      return {path[i].x + (path[i + 1].x - path[i].x) * t,
              path[i].y + (path[i + 1].y - path[i].y) * t};
    }
    left -= seg;
  }
  return path.back();
}

std::string barLabel(const DrawnBar& bar) {
  if (bar.run == BarRun::Along) {
    return bar.mark + " D" + std::to_string(bar.diameter) + " 配力筋 " +
           std::to_string(bar.dots.size()) + "本(名目)";
  }
  std::string text = bar.mark + " D" + std::to_string(bar.diameter) + "@" +
                     std::to_string(bar.pitch) + " L=" + millimetres(pathLength(bar.path));
  if (bar.nominal) text += "(名目)";
  return text;
}

}  // namespace

std::string_view layerName(DrawingLayer layer) {
  switch (layer) {
    case DrawingLayer::Outline:
      return "OUTLINE";
    case DrawingLayer::Ground:
      return "GROUND";
    case DrawingLayer::Dimensions:
      return "DIMENSIONS";
    case DrawingLayer::Bars:
      return "BARS";
    case DrawingLayer::Texts:
      return "TEXTS";
    case DrawingLayer::Title:
      return "TITLE";
  }
  return "0";
}

double blockLengthOf(const Session& session) {
  const char* const control = "ComboBox18";
  const std::string& text = session.conditions.text(control);
  double value = 0;
  // Read as every design condition is read (decimal comma, blanks).
  if (!parseDecimal(text, value) || !std::isfinite(value) || value <= 0 || value > 1000) {
    throw DrawingError("「" + fieldName(control, session.conditions.control(control).label) +
                           "」の値 \"" + quotedForMessage(text) +
                           "\" は正の数値ではありません。数量を計算できません。",
                       control);
  }
  return value;
}

void checkDrawingDate(const std::string& date) {
  auto digits = [&](size_t at, size_t n, int& v) {
    auto [end, ec] = std::from_chars(date.data() + at, date.data() + at + n, v);
    return ec == std::errc() && end == date.data() + at + n;
  };
  int y = 0, m = 0, d = 0;
  const bool shape = date.size() == 10 && date[4] == '-' && date[7] == '-' && digits(0, 4, y) &&
                     digits(5, 2, m) && digits(8, 2, d);
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (!shape || y < 1 || m < 1 || m > 12 || d < 1 || d > kDays[m - 1] ||
      (m == 2 && d == 29 && !leap)) {
    throw DrawingError("図面の日付 \"" + date + "\" は YYYY-MM-DD の日付ではありません。");
  }
}

std::string todaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
  return buf;
}

StructuralDrawing structuralDrawing(const Session& session, const DrawingOptions& options) {
  if (!session.stabilitySnapshot) {
    throw DrawingError("図面を作る計算結果がありません。先に計算を実行してください。");
  }
  checkDrawingDate(options.date);
  const TAntei& s = *session.stabilitySnapshot;
  const double blockLength = blockLengthOf(session);
  const RunBars rb = runBars(session);

  StructuralDrawing d;
  d.bars = barLayout(rb, s, options.nominalBars);
  d.quantities = wallQuantities(s, d.bars, blockLength);

  auto X = [&](int i) { return s.outlineX[size_t(i)] * kMm; };
  auto Y = [&](int i) { return s.outlineY[size_t(i)] * kMm; };
  auto P = [&](int i) { return MillimetrePoint{X(i), Y(i)}; };
  const bool key = Y(12) < 0;
  const double H = Y(4);

  // The ground behind the wall as the run drew it (its outline figure), cut
  // a little past the heel or past the embankment's crest.
  double xEnd = X(9) + kBackGround;
  if (s.backfillShape == 3) xEnd = std::max(xEnd, X(5) + s.slopeRun * kMm + kBackGround);
  std::vector<MillimetrePoint> back;
  for (const ChartPoint& p : session.results.chart("Chart3").seriesNamed("Series21").points) {
    back.push_back({p.x * kMm, p.y * kMm});
  }
  back = clippedAt(back, xEnd);
  if (back.size() < 2) back = {P(5), {xEnd, H}};

  const double df = s.embedDepth * kMm;
  const double xFront = -kFrontGround;
  Extent e{xFront, std::min(0.0, Y(12)), xEnd, H};
  for (const MillimetrePoint& p : back) e.y1 = std::max(e.y1, p.y);

  // The largest picture that leaves room for the dimensions.
  const double areaW = kAreaRight - kAreaLeft - kMarginLeft - kMarginRight;
  const double areaH = kAreaTop - kAreaBottom - kMarginBottom - kMarginTop;
  d.scale = kScales[std::size(kScales) - 1];
  for (int scale : kScales) {
    if ((e.x1 - e.x0) / scale <= areaW && (e.y1 - e.y0) / scale <= areaH) {
      d.scale = scale;
      break;
    }
  }
  DrawingBuilder b(d);
  {
    const double slackX = areaW - (e.x1 - e.x0) / d.scale;
    const double slackY = areaH - (e.y1 - e.y0) / d.scale;
    const double px = kAreaLeft + kMarginLeft + slackX / 2;
    const double py = kAreaBottom + kMarginBottom + slackY / 2;
    // Whole paper millimetres, so the sheet's corners are round numbers.
    d.sheetOrigin = {std::round((e.x0 - b.paper(px)) / d.scale) * d.scale,
                     std::round((e.y0 - b.paper(py)) / d.scale) * d.scale};
    d.sheetWidth = b.paper(kSheetWidth);
    d.sheetHeight = b.paper(kSheetHeight);
  }

  // The wall body: the run's outline points in their order.
  std::vector<MillimetrePoint> body;
  for (int i = 0; i < (key ? 14 : 10); ++i) body.push_back(P(i));
  b.polyline(DrawingLayer::Outline, body, true, 0.5);
  b.keepOut(body);

  // Ground behind and in front, with the effective embedment and the water.
  b.polyline(DrawingLayer::Ground, back, false, 0.25);
  groundHatch(b, back, 1);
  if (df > 0) {
    const double xf = frontFaceAt(s, df).value_or(X(0));
    const std::vector<MillimetrePoint> front{{xFront, df}, {xf, df}};
    b.polyline(DrawingLayer::Ground, front, false, 0.25);
    groundHatch(b, front, -1);
  }
  if (Y(24) > 0) {
    b.line(DrawingLayer::Ground, {{xFront, Y(24)}, {X(26), Y(24)}}, 0.13);
  }
  const double h1 = s.waterOn ? s.waterDepth * kMm : 0.0;
  if (h1 > 0) {
    b.line(DrawingLayer::Ground, {{xFront, h1}, {X(15), h1}}, 0.18);
    b.line(DrawingLayer::Ground, {{X(16), h1}, {xEnd, h1}}, 0.18);
    // The water mark: a triangle standing on the level, two strokes under it.
    const double xm = (X(9) + xEnd) / 2, w = b.paper(1.4);
    const MillimetrePoint tri[] = {{xm, h1}, {xm - w, h1 + 1.6 * w}, {xm + w, h1 + 1.6 * w}};
    b.polyline(DrawingLayer::Ground, tri, true, 0.18);
    b.line(DrawingLayer::Ground, {{xm - 0.7 * w, h1 - 0.5 * w}, {xm + 0.7 * w, h1 - 0.5 * w}},
           0.13);
    b.line(DrawingLayer::Ground, {{xm - 0.35 * w, h1 - w}, {xm + 0.35 * w, h1 - w}}, 0.13);
  }

  // The bars.
  for (const DrawnBar& bar : d.bars) {
    const double pen = bar.nominal ? 0.25 : 0.5;
    if (bar.run == BarRun::Across) {
      b.polyline(DrawingLayer::Bars, bar.path, false, pen);
      continue;
    }
    const double r = std::max(bar.diameter / 2.0, b.paper(0.4));
    for (const MillimetrePoint& c : bar.dots) {
      std::vector<MillimetrePoint> ring;
      for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4;
        ring.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
      }
      b.polyline(DrawingLayer::Bars, ring, true, pen);
    }
  }

  // Dimensions: the section's own lengths below, above and to the right,
  // the depths of the ground and the water to the left.
  auto mm = [](double v) { return millimetres(v); };
  {
    const double yTop = std::max(H, back.size() > 1 ? back[1].y : H) + b.paper(10);
    horizontalChain(b, yTop, {{X(3), Y(3)}, {X(4), Y(4)}, {X(5), Y(5)}, {X(6), Y(6)}},
                    {mm(X(4) - X(3)), mm(X(5) - X(4)), mm(X(6) - X(5))}, true);
    const double y0 = std::min(0.0, Y(12));
    std::vector<DimensionStop> row{{X(0), 0}, {X(2), 0}, {X(3), 0},
                                   {X(6), 0}, {X(7), 0}, {X(9), 0}};
    std::vector<std::string> labels;
    for (size_t i = 0; i + 1 < row.size(); ++i) labels.push_back(mm(row[i + 1].at - row[i].at));
    horizontalChain(b, y0 - b.paper(9), row, labels, true);
    double yRow = y0 - b.paper(18);
    if (key) {
      horizontalChain(b, yRow, {{X(0), 0}, {X(12), Y(12)}, {X(11), Y(11)}},
                      {mm(X(12) - X(0)), mm(X(11) - X(12))}, true);
      yRow -= b.paper(9);
    }
    horizontalChain(b, yRow, {{X(0), 0}, {X(9), 0}}, {mm(X(9) - X(0))}, true);

    const double x1 = xEnd + b.paper(8);
    std::vector<DimensionStop> right;
    std::vector<std::string> rightLabels;
    if (key) right.push_back({Y(12), xEnd});
    for (double y : {0.0, Y(8), Y(6), Y(5)}) right.push_back({y, xEnd});
    for (size_t i = 0; i + 1 < right.size(); ++i) {
      rightLabels.push_back(mm(right[i + 1].at - right[i].at));
    }
    verticalChain(b, x1, right, rightLabels, true);
    const double x2 = x1 + b.paper(14);
    if (s.backfillShape == 3) {
      const double crest = H + s.embankHeight * kMm;
      verticalChain(b, x2, {{0, xEnd}, {H, xEnd}, {crest, xEnd}}, {mm(H), mm(s.embankHeight * kMm)},
                    true);
      horizontalChain(b, crest + b.paper(8), {{X(5), H}, {X(5) + s.slopeRun * kMm, crest}},
                      {mm(s.slopeRun * kMm)}, true);
    } else {
      verticalChain(b, x2, {{0, xEnd}, {H, xEnd}}, {mm(H)}, true);
    }

    double xl = xFront - b.paper(6);
    auto depth = [&](const char* symbol, double v) {
      verticalChain(b, xl, {{0, xFront}, {v, xFront}}, {std::string(symbol) + "=" + mm(v)}, false);
      xl -= b.paper(13);
    };
    if (df > 0) depth("Df", df);
    if (h1 > 0) depth("H1", h1);
    if (Y(24) > 0) depth("Ho", Y(24));
  }
  // The stem's cut-off height beside its rear face.
  for (const DrawnBar& bar : d.bars) {
    if (bar.mark != "S2") continue;
    verticalChain(b, X(6) + b.paper(5), {{Y(3), X(6)}, {bar.path.front().y, X(6)}},
                  {"Lo=" + mm(rb.cutOff)}, true);
  }
  if (s.backfillShape >= 2 && back.size() > 1) {
    // The slope's ratio over the middle of its longest stretch.
    size_t longest = 0;
    for (size_t i = 0; i + 1 < back.size(); ++i) {
      if (std::hypot(back[i + 1].x - back[i].x, back[i + 1].y - back[i].y) >
          std::hypot(back[longest + 1].x - back[longest].x,
                     back[longest + 1].y - back[longest].y)) {
        longest = i;
      }
    }
    const MillimetrePoint a = back[longest], c = back[longest + 1];
    const MillimetrePoint m{(a.x + c.x) / 2, (a.y + c.y) / 2};
    const MillimetrePoint at[] = {{m.x - b.paper(2), m.y + b.paper(2)},
                                  {m.x - b.paper(2), m.y + b.paper(5)}};
    for (const MillimetrePoint& p : at) {
      const std::string ratio = "1:" + formatNumber("0.0", s.slopeN);
      if (b.isFree(b.textBox(p, ratio, kLabelHeight, DrawingAlign::Right))) {
        b.text(DrawingLayer::Texts, p, ratio, kLabelHeight, DrawingAlign::Right);
        break;
      }
    }
  }

  // Bar labels, each where it meets nothing, with a leader to its bar.
  for (const DrawnBar& bar : d.bars) {
    MillimetrePoint target;
    MillimetrePoint start;
    DrawingAlign align = DrawingAlign::Left;
    double dx = 0, dy = b.paper(4.5);
    if (bar.run == BarRun::Along) {
      target = bar.dots.empty() ? P(6) : bar.dots[bar.dots.size() / 2];
      start = {X(9) + b.paper(4), Y(6) + b.paper(22)};
    } else if (bar.mark == "S1") {
      target = alongPath(bar.path, 0.15);
      start = {X(6) + b.paper(24), target.y};
      dy = -dy;
    } else if (bar.mark == "S2") {
      target = alongPath(bar.path, 0.5);
      start = {X(6) + b.paper(24), target.y};
    } else if (bar.mark == "K1") {
      target = alongPath(bar.path, 0.75);
      start = {target.x, Y(6) + b.paper(8)};
    } else if (bar.mark == "F1") {
      target = alongPath(bar.path, 0.12);
      start = {X(3) - b.paper(4), std::max(df, Y(3)) + b.paper(10)};
      align = DrawingAlign::Right;
    } else if (bar.mark == "T1") {
      target = alongPath(bar.path, 0.5);
      start = {X(12) - b.paper(6), Y(12) - b.paper(2)};
      align = DrawingAlign::Right;
      dx = -b.paper(6);
    } else if (bar.memberName == "たて壁") {
      target = alongPath(bar.path, 0.3);
      start = {X(3) - b.paper(8), target.y};
      align = DrawingAlign::Right;
    } else {
      target = alongPath(bar.path, 0.3);
      start = {target.x - b.paper(4), Y(3) + b.paper(18)};
      align = DrawingAlign::Right;
    }
    std::vector<MillimetrePoint> candidates;
    for (int k = 0; k < 24; ++k) {
      candidates.push_back({start.x + (k / 8) * dx, start.y + (k % 8) * dy + (k / 8) * dy / 2});
    }
    // Then anywhere over the section, nearest to the preferred place first.
    std::vector<MillimetrePoint> grid;
    for (double x = e.x0; x <= e.x1; x += b.paper(6)) {
      for (double y = e.y0; y <= e.y1; y += b.paper(3)) grid.push_back({x, y});
    }
    std::stable_sort(grid.begin(), grid.end(), [&](MillimetrePoint p, MillimetrePoint q) {
      return std::hypot(p.x - start.x, p.y - start.y) < std::hypot(q.x - start.x, q.y - start.y);
    });
    candidates.insert(candidates.end(), grid.begin(), grid.end());
    candidates.push_back(start);
    b.label(DrawingLayer::Texts, target, candidates, barLabel(bar), kLabelHeight, align);
  }

  // The sheet: schedule, quantities, notes and title.
  std::vector<std::string> notes;
  notes.push_back("かぶり(鉄筋中心まで): たて壁 " + formatNumber("0", s.stemCover * kMm) +
                  "mm, 底版 " + formatNumber("0", s.slabCover * kMm) + "mm");
  for (const DrawnBar& bar : d.bars) {
    if (bar.mark == "S2") {
      notes.push_back("たて壁主鉄筋 D" + std::to_string(bar.diameter) + "@" +
                      std::to_string(bar.pitch / 2) + " は S1 と S2 を交互に配置");
      notes.push_back("S2 はたて壁付け根から Lo=" + formatNumber("0.000", rb.cutOff / kMm) +
                      "m で止める(S1 と交互)");
    }
  }
  if (!rb.designed) notes.push_back("部材設計が行われていないため、配筋は記入していない");
  for (const std::string& m : rb.unresolved) {
    notes.push_back(m + ": 配筋が決まらなかったため記入していない");
  }
  if (options.nominalBars) {
    notes.push_back(kNominalRule);
    notes.push_back("記号に * の鉄筋は名目(計算で設計していない)");
  }
  drawSheetPanel(b, d.sheetOrigin, d.quantities,
                 {session.currentFileName, s.wallType, s.loadCase, options.date}, notes);
  return d;
}

}  // namespace kovrel
