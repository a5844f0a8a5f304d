#include "app/drawing_outputs.h"

#include "base/atomic_file.h"
#include "drawing/drawing_canvas_painter.h"
#include "drawing/dxf_file.h"
#include "drawing/quantities_csv.h"

namespace kovrel {

bool takeDrawingOption(const std::string& flag, const std::function<const std::string&()>& value,
                       DrawingOutputs& o) {
  if (flag == "--dxf") {
    o.dxfPath = value();
  } else if (flag == "--drawing-svg") {
    o.svgPath = value();
  } else if (flag == "--quantities") {
    o.csvPath = value();
  } else if (flag == "--drawing-date") {
    o.options.date = value();
    checkDrawingDate(o.options.date);
  } else if (flag == "--drawing-nominal-bars") {
    o.options.nominalBars = true;
  } else {
    return false;
  }
  return true;
}

void writeDrawingOutputs(const Session& session, const DrawingOutputs& o) {
  if (o.dxfPath.empty() && o.svgPath.empty() && o.csvPath.empty()) return;
  DrawingOptions options = o.options;
  if (options.date.empty()) options.date = todaysDate();
  const StructuralDrawing drawing = structuralDrawing(session, options);
  if (!o.dxfPath.empty()) writeDrawingDxf(drawing, o.dxfPath);
  if (!o.svgPath.empty()) writeFileAtomically(o.svgPath, drawingAsSvg(drawing));
  if (!o.csvPath.empty()) writeQuantitiesCsv(drawing.quantities, o.csvPath);
}

void writeQuantitiesJson(JsonWriter& j, const Session& session, const DrawingOptions& options) {
  // Nothing to count is an empty object: a null in the results stands for a
  // number that came out not finite, and readers rely on that.
  if (!session.stabilitySnapshot) {
    j.beginObject();
    j.endObject();
    return;
  }
  Quantities q;
  try {
    q = wallQuantities(*session.stabilitySnapshot,
                       barLayout(runBars(session), *session.stabilitySnapshot, options.nominalBars),
                       blockLengthOf(session));
  } catch (const DrawingError&) {
    j.beginObject();
    j.endObject();
    return;
  }
  j.beginObject();
  j.key("blockLength");
  j.number(q.blockLength);
  j.key("bars");
  j.beginArray();
  for (const ScheduleRow& r : q.bars) {
    j.beginObject();
    j.key("mark");
    j.string(r.mark);
    j.key("member");
    j.string(r.memberName);
    j.key("diameter");
    j.integer(r.diameter);
    j.key("shape");
    j.string(r.shape);
    j.key("pitch");
    j.integer(r.pitch);
    j.key("length");
    j.number(r.length);
    j.key("perMetre");
    j.number(r.perMetre);
    j.key("perBlock");
    j.integer(r.perBlock);
    j.key("unitMass");
    j.number(r.unitMass);
    j.key("massPerMetre");
    j.number(r.massPerMetre);
    j.key("massPerBlock");
    j.number(r.massPerBlock);
    j.key("nominal");
    j.boolean(r.nominal);
    j.endObject();
  }
  j.endArray();
  const std::pair<const char*, double> values[] = {{"sectionArea", q.sectionArea},
                                                   {"concretePerMetre", q.concretePerMetre},
                                                   {"concretePerBlock", q.concretePerBlock},
                                                   {"formworkPerMetre", q.formedFacesPerMetre},
                                                   {"formworkBlockEnds", q.blockEnds},
                                                   {"formworkPerBlock", q.formworkPerBlock},
                                                   {"steelPerMetre", q.steelPerMetre},
                                                   {"steelPerBlock", q.steelPerBlock},
                                                   {"steelPerCubicMetre", q.steelPerCubicMetre}};
  for (const auto& [name, v] : values) {
    j.key(name);
    j.number(v);
  }
  j.endObject();
}

}  // namespace kovrel
