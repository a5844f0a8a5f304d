#pragma once
// Where a dimension chain's length text goes, for every picture format alike
// (the chart renderer and the PDF's chart block call this with their own
// units; y grows downwards).
//
// A text that fits between the ticks at its segment's ends keeps its place:
// centred above a horizontal line, beside a vertical one (right of it),
// centred on the segment. Where that place leaves the frame or meets another
// chain's line or tick or a label placed before it, the text slides along its
// segment, staying between the ticks, or takes the line's other side: below
// a horizontal line; beside a vertical one, only after trying the places
// under and over the chain's ends, centred on the line (left of it the text
// would stand between its line and a neighbouring chain, reading as either's).
//
// A text that does not fit moves outside the dimension line, in this order of
// preference: beyond the chain's start (its first segment) or end (its last
// segment) on its own row, then past the ticks' reach (above a horizontal
// line, right of a vertical one), then the same on the line's other side. The
// first place inside the frame and free of other labels and of the chains'
// lines wins; its leader joins it to its segment's middle
// (LabelSeparator::place with `away`).

#include <cmath>
#include <cstddef>

#include "figures/label_separation.h"
#include "results/results_window.h"

namespace kovrel {

struct DimensionText {
  // The label's point, half-way along its segment, and the segment's ends
  // (`start` is the end the chain reached first).
  double x = 0, y = 0;
  double startX = 0, startY = 0, endX = 0, endY = 0;
  bool firstOfChain = false, lastOfChain = false;
  double width = 0, height = 0;  // the text's box
  double tick = 0;               // how far the ticks reach either side of the line
  double gap = 0;                // kept between the text and the line or a tick
};

struct DimensionPlace {
  LabelBox box;
  bool outside = false;  // moved off its segment: it gets a leader
};

DimensionPlace placeDimensionText(const DimensionText& d, const LabelSeparator& labels);

// The dimension text of point `i` of a dimension series, in picture units:
// `toPicture(point, x, y)` places a chart point (y downwards) and says
// whether it could. The segment's ends are the points either side of it; the
// ticks' reach is how far the chain's points stand off its line; the first
// and last labelled points are the chain's first and last texts. False when
// a point of it cannot be placed.
template <class ToPicture>
bool dimensionTextAt(const Series& s, size_t i, const ToPicture& toPicture, double width,
                     double height, double gap, DimensionText& d) {
  if (i == 0 || i + 1 >= s.points.size()) return false;
  double px, py, ax, ay, bx, by;
  if (!toPicture(s.points[i], px, py) || !toPicture(s.points[i - 1], ax, ay) ||
      !toPicture(s.points[i + 1], bx, by))
    return false;
  const bool alongX = std::fabs(bx - ax) >= std::fabs(by - ay);
  double reach = 0;
  for (const ChartPoint& q : s.points) {
    double qx, qy;
    if (toPicture(q, qx, qy))
      reach = std::fmax(reach, alongX ? std::fabs(qy - py) : std::fabs(qx - px));
  }
  d = {px, py, ax, ay, bx, by, true, true, width, height, reach, gap};
  for (size_t k = 0; k < s.points.size(); ++k) {
    if (isBlankLabel(s.points[k].label)) continue;
    if (k < i) d.firstOfChain = false;
    if (k > i) d.lastOfChain = false;
  }
  return true;
}

// The segment's line and the ticks at its ends, as obstacles that texts keep
// clear of (each a hair wide).
void addDimensionObstacles(const DimensionText& d, LabelSeparator& labels);

}  // namespace kovrel
