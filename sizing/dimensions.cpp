#include "sizing/dimensions.h"

#include "base/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kovrel {
namespace {

struct DimensionInfo {
  const char* name;
  const char* label;
  const char* invertedT;  // control on the inverted-T page
  const char* lWall;      // control on the L page (null: none)
  double least;           // least default bound, mm
  double heightShare;     // default upper bound as a share of the wall height
};

// In the order of Dimension.
constexpr DimensionInfo kDimensions[kDimensionCount] = {
    {"toe", "つま先版幅", "Edit8", nullptr, 0, 0.6},
    {"heel", "かかと版幅", "Edit9", "Edit47", 200, 1.2},
    {"top", "たて壁天端幅", "Edit11", "Edit22", 200, 0.15},
    {"rear", "たて壁背面勾配幅", "Edit29", "Edit32", 0, 0.2},
    {"base", "底版厚", "Edit3", "Edit46", 300, 0.2},
    {"keyDepth", "突起高さ", "Edit41", "Edit41", 100, 0.3},
    {"keyPosition", "突起位置", "Edit35", "Edit35", 0, 0},
};

// The other parts of the outline a candidate keeps, by wall type.
struct WallControls {
  const char* baseWidth;
  const char* stemHeight;
  const char* haunch;
  const char* frontBatter;
};
WallControls wallControls(bool lWall) {
  return lWall ? WallControls{"Edit48", "Edit44", "Edit45", "Edit6"}
               : WallControls{"Edit7", "Edit12", "Edit5", "Edit10"};
}

bool isKey(Dimension d) {
  return d == Dimension::KeyDepth || d == Dimension::KeyPosition;
}

bool lWallOf(const DesignConditions& dc) {
  return dc.index("PageControl2") == 1;
}

double wallHeight(const DesignConditions& dc) {
  const WallControls w = wallControls(lWallOf(dc));
  return dc.readDouble(w.stemHeight) + dc.readDouble(w.haunch) +
         dimensionValue(dc, Dimension::BaseThickness);
}

bool readNumber(std::string_view text, double& value) {
  return parseDecimal(text, value);
}

}  // namespace

const char* dimensionName(Dimension d) {
  return kDimensions[std::size_t(d)].name;
}

const char* dimensionLabel(Dimension d) {
  return kDimensions[std::size_t(d)].label;
}

std::optional<Dimension> dimensionNamed(std::string_view name) {
  for (std::size_t i = 0; i < kDimensionCount; ++i) {
    if (name == kDimensions[i].name) return Dimension(i);
  }
  return std::nullopt;
}

const char* dimensionControl(const DesignConditions& dc, Dimension d) {
  if (isKey(d) && dc.index("RadioGroup2") != 1) return nullptr;
  const DimensionInfo& info = kDimensions[std::size_t(d)];
  return lWallOf(dc) ? info.lWall : info.invertedT;
}

double dimensionValue(const DesignConditions& dc, Dimension d) {
  const char* control = dimensionControl(dc, d);
  return control ? dc.readDouble(control) : 0.0;
}

int FreeDimension::count() const {
  if (!(step > 0) || max < min) return 0;
  // A bound that is a whole number of steps away counts, rounding aside.
  return int(std::floor((max - min) / step + 1e-9)) + 1;
}

FreeDimension defaultBounds(const DesignConditions& dc, Dimension d, double step) {
  const DimensionInfo& info = kDimensions[std::size_t(d)];
  FreeDimension f;
  f.dimension = d;
  f.step = step;
  const double current = dimensionValue(dc, d);
  double upper = 0;
  if (d == Dimension::KeyPosition) {
    upper = dc.readDouble(wallControls(lWallOf(dc)).baseWidth) - dc.readDouble("Edit40");
  } else {
    upper = std::max(current, info.heightShare * wallHeight(dc));
  }
  f.min = std::ceil(info.least / step) * step;
  f.max = std::max(f.min, std::floor(upper / step) * step);
  return f;
}

std::vector<Dimension> defaultFreeDimensions(const DesignConditions& dc) {
  if (lWallOf(dc)) return {Dimension::Heel};
  return {Dimension::Toe, Dimension::Heel};
}

bool parseFreeDimension(const DesignConditions& dc, std::string_view text, FreeDimension& free,
                        std::string& reason) {
  const std::size_t eq = text.find('=');
  const std::string_view name = text.substr(0, eq);
  std::optional<Dimension> d = dimensionNamed(name);
  // A control name stands for its dimension on the wall type it belongs to.
  for (std::size_t i = 0; !d && i < kDimensionCount; ++i) {
    const char* control = dimensionControl(dc, Dimension(i));
    if (control && name == control) d = Dimension(i);
  }
  if (!d) {
    reason = "寸法名 \"" + quotedForMessage(name) +
             "\" は使えません (toe, heel, top, rear, base, keyDepth, keyPosition)";
    return false;
  }
  if (!dimensionControl(dc, *d)) {
    reason = std::string(dimensionName(*d)) + ": この擁壁にはない寸法です";
    return false;
  }
  if (eq == std::string_view::npos) {
    free = defaultBounds(dc, *d);
    return true;
  }
  const std::string_view bounds = text.substr(eq + 1);
  const std::size_t c1 = bounds.find(':');
  const std::size_t c2 = c1 == std::string_view::npos ? c1 : bounds.find(':', c1 + 1);
  FreeDimension f;
  f.dimension = *d;
  if (c1 == std::string_view::npos || !readNumber(bounds.substr(0, c1), f.min) ||
      !readNumber(bounds.substr(c1 + 1, c2 == std::string_view::npos ? c2 : c2 - c1 - 1), f.max) ||
      (c2 != std::string_view::npos && !readNumber(bounds.substr(c2 + 1), f.step))) {
    reason = std::string(dimensionName(*d)) + ": 範囲は MIN:MAX または MIN:MAX:STEP (mm) です: \"" +
             quotedForMessage(bounds) + "\"";
    return false;
  }
  free = f;
  return true;
}

std::string freeDimensionProblem(const DesignConditions& dc, const FreeDimension& f) {
  const std::string name = dimensionName(f.dimension);
  if (!dimensionControl(dc, f.dimension)) return name + ": この擁壁にはない寸法です";
  if (!(f.step > 0)) return name + ": 刻みは0より大きくして下さい";
  if (!(f.min >= 0) || !(f.max >= f.min)) return name + ": 範囲は 0 ≦ MIN ≦ MAX として下さい";
  if (!std::isfinite(f.max) || (f.max - f.min) / f.step > 10000) {
    return name + ": 刻みの数が10,000を超えます";
  }
  return "";
}

DimensionWriter::DimensionWriter(const DesignConditions& dc) : lWall_(lWallOf(dc)) {
  for (std::size_t i = 0; i < kDimensionCount; ++i) value_[i] = dimensionValue(dc, Dimension(i));
  const WallControls w = wallControls(lWall_);
  frontBatter_ = dc.readDouble(w.frontBatter);
  haunch_ = dc.readDouble(w.haunch);
  wallHeight_ =
      dc.readDouble(w.stemHeight) + haunch_ + value_[std::size_t(Dimension::BaseThickness)];
}

void DimensionWriter::set(DesignConditions& dc, Dimension d, double mm) {
  value_[std::size_t(d)] = mm;
  const char* control = dimensionControl(dc, d);
  if (!control) return;
  dc.setText(control, millimetreText(mm));
  const WallControls w = wallControls(lWall_);
  // Keep the sums to a millionth of a millimetre, so that no rounding of the
  // sum shows in the text.
  auto rounded = [](double x) { return std::round(x * 1e6) / 1e6; };
  if (d == Dimension::BaseThickness) {
    dc.setText(w.stemHeight, millimetreText(rounded(wallHeight_ - haunch_ - mm)));
  } else if (!isKey(d)) {
    const double width = value_[std::size_t(Dimension::Toe)] + frontBatter_ +
                         value_[std::size_t(Dimension::StemTop)] +
                         value_[std::size_t(Dimension::RearBatter)] +
                         value_[std::size_t(Dimension::Heel)];
    dc.setText(w.baseWidth, millimetreText(rounded(width)));
  }
}

std::vector<std::string> DimensionWriter::controls(Dimension d) const {
  const WallControls w = wallControls(lWall_);
  const DimensionInfo& info = kDimensions[std::size_t(d)];
  const char* own = lWall_ ? info.lWall : info.invertedT;
  std::vector<std::string> out;
  if (own) out.emplace_back(own);
  if (d == Dimension::BaseThickness) {
    out.emplace_back(w.stemHeight);
  } else if (!isKey(d)) {
    out.emplace_back(w.baseWidth);
  }
  return out;
}

std::string millimetreText(double mm) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, mm == 0 ? 0.0 : mm);
  return std::string(buf, end.ptr);
}

}  // namespace kovrel
