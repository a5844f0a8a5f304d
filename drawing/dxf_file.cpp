#include "drawing/dxf_file.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <charconv>
#include <cmath>

#include "base/atomic_file.h"
#include "base/shift_jis.h"
#include "drawing/structural_drawing.h"

namespace kovrel {
namespace {

constexpr const char* kTextStyle = "KOVREL";

// dxflib's writer, kept in memory: the file is written at once at the end,
// and numbers are written without the locale.
class MemoryDxfWriter : public DL_WriterA {
 public:
  // The base class opens no file for an empty name; nothing is written to it.
  MemoryDxfWriter() : DL_WriterA("", DL_Codes::AC1015) {}

  void dxfReal(int gc, double value) const override {
    // The run keeps every number finite; a coordinate that is not would be
    // drawn at 0 without a word, so the file is refused instead.
    if (!std::isfinite(value))
      throw DrawingError("図面に数値でない座標があります。DXFを出力できません。");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    std::string_view s(buf, size_t(res.ptr - buf));
    while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.') s.remove_suffix(1);
    if (s == "-0.0") s = "0.0";
    code(gc);
    out_.append(s);
    out_ += '\n';
  }
  void dxfInt(int gc, int value) const override {
    code(gc);
    out_ += std::to_string(value);
    out_ += '\n';
  }
  void dxfHex(int gc, int value) const override {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, value, 16);
    code(gc);
    for (char* p = buf; p < res.ptr; ++p)
      out_ += char(std::toupper(static_cast<unsigned char>(*p)));
    out_ += '\n';
  }
  void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value)); }
  void dxfString(int gc, const std::string& value) const override {
    code(gc);
    out_ += value;
    out_ += '\n';
  }

  const std::string& bytes() const { return out_; }

 private:
  void code(int gc) const {
    // Group codes right-aligned in three columns, as CAD programs write them.
    std::string c = std::to_string(gc);
    if (c.size() < 3) out_.append(3 - c.size(), ' ');
    out_ += c;
    out_ += '\n';
  }
  mutable std::string out_;
};

struct LayerLook {
  DrawingLayer layer;
  int colour;  // AutoCAD colour index
};

constexpr LayerLook kLooks[] = {{DrawingLayer::Outline, 7},    {DrawingLayer::Ground, 3},
                                {DrawingLayer::Dimensions, 5}, {DrawingLayer::Bars, 1},
                                {DrawingLayer::Texts, 7},      {DrawingLayer::Title, 7}};

// A pen width on paper as the nearest standard lineweight, 1/100 mm.
int lineweight(double paperMm) {
  static constexpr int kWeights[] = {13, 18, 25, 35, 50, 70, 100};
  int best = kWeights[0];
  for (int w : kWeights) {
    if (std::abs(w - paperMm * 100) < std::abs(best - paperMm * 100)) best = w;
  }
  return best;
}

DL_Attributes attributes(DrawingLayer layer, int weight) {
  return DL_Attributes(std::string(layerName(layer)), 256, weight, "BYLAYER", 1.0);
}

void writeTables(DL_Dxf& dxf, MemoryDxfWriter& w) {
  w.sectionTables();
  dxf.writeVPort(w);
  w.tableLinetypes(3);
  dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  w.tableEnd();
  w.tableLayers(int(std::size(kLooks)) + 1);
  dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, 25, "CONTINUOUS", 1.0));
  for (const LayerLook& look : kLooks) {
    dxf.writeLayer(w, DL_LayerData(std::string(layerName(look.layer)), 0),
                   DL_Attributes("", look.colour, 25, "CONTINUOUS", 1.0));
  }
  w.tableEnd();
  w.tableStyle(2);
  // dxflib's own style first: the dimension style refers to its handle,
  // which writeStyle keeps (left unset, it would write stray bytes).
  dxf.writeStyle(w, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  // Written by hand: dxflib puts a TrueType font into extended data only,
  // where readers that look at the font file (group 3) do not find it.
  w.dxfString(0, "STYLE");
  w.handle();
  w.dxfString(100, "AcDbSymbolTableRecord");
  w.dxfString(100, "AcDbTextStyleTableRecord");
  w.dxfString(2, kTextStyle);
  w.dxfInt(70, 0);
  w.dxfReal(40, 0.0);
  w.dxfReal(41, 1.0);
  w.dxfReal(50, 0.0);
  w.dxfInt(71, 0);
  w.dxfReal(42, 2.5);
  w.dxfString(3, "ipag.ttf");
  w.dxfString(4, "");
  w.tableEnd();
  dxf.writeView(w);
  dxf.writeUcs(w);
  w.tableAppid(1);
  dxf.writeAppid(w, "ACAD");
  w.tableEnd();
  dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(w);
  w.tableEnd();
  w.sectionEnd();
}

void writeBlocks(DL_Dxf& dxf, MemoryDxfWriter& w) {
  w.sectionBlocks();
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(w, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, name);
  }
  w.sectionEnd();
}

}  // namespace

std::string drawingAsDxf(const StructuralDrawing& d) {
  DL_Dxf dxf;
  MemoryDxfWriter w;
  dxf.writeHeader(w);
  w.dxfString(9, "$DWGCODEPAGE");
  w.dxfString(3, "ANSI_932");
  w.dxfString(9, "$INSUNITS");
  w.dxfInt(70, 4);
  w.dxfString(9, "$MEASUREMENT");
  w.dxfInt(70, 1);
  w.dxfString(9, "$EXTMIN");
  w.dxfReal(10, d.sheetOrigin.x);
  w.dxfReal(20, d.sheetOrigin.y);
  w.dxfReal(30, 0.0);
  w.dxfString(9, "$EXTMAX");
  w.dxfReal(10, d.sheetOrigin.x + d.sheetWidth);
  w.dxfReal(20, d.sheetOrigin.y + d.sheetHeight);
  w.dxfReal(30, 0.0);
  w.sectionEnd();
  writeTables(dxf, w);
  writeBlocks(dxf, w);

  w.sectionEntities();
  for (const DrawingLine& l : d.lines) {
    const DL_Attributes a = attributes(l.layer, lineweight(l.paperWidth));
    if (l.points.size() == 2 && !l.closed) {
      dxf.writeLine(
          w, DL_LineData(l.points[0].x, l.points[0].y, 0, l.points[1].x, l.points[1].y, 0), a);
      continue;
    }
    dxf.writePolyline(w, DL_PolylineData(int(l.points.size()), 0, 0, l.closed ? 1 : 0), a);
    for (const MillimetrePoint& p : l.points) dxf.writeVertex(w, DL_VertexData(p.x, p.y, 0, 0));
    dxf.writePolylineEnd(w);
  }
  for (const DrawingText& t : d.texts) {
    const int h = t.align == DrawingAlign::Left ? 0 : t.align == DrawingAlign::Centre ? 1 : 2;
    dxf.writeText(w,
                  DL_TextData(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.height, 1.0, 0, h, 0,
                              toShiftJis(t.text), kTextStyle, 0.0),
                  attributes(t.layer, 18));
  }
  w.sectionEnd();
  dxf.writeObjects(w);
  dxf.writeObjectsEnd(w);
  w.dxfEOF();
  return w.bytes();
}

void writeDrawingDxf(const StructuralDrawing& drawing, const std::string& path) {
  writeFileAtomically(path, drawingAsDxf(drawing));
}

}  // namespace kovrel
