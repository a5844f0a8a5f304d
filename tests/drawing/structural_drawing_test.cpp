// The structural drawing read back from its DXF file by an independent
// reader (ezdxf): layers, the outline at the run's points, every bar of the
// schedule, the texts as written; the bars inside the concrete at their
// cover; the refusals; and the command line writing the same bytes as the
// library.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/json_writer.h"
#include "base/atomic_file.h"
#include "drawing/drawing_canvas_painter.h"
#include "drawing/drawing_walls.h"
#include "drawing/dxf_file.h"
#include "drawing/structural_drawing.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace kovrel {
namespace {

using testing::kDrawingWalls;
using testing::runWall;
using testing::TempFolder;

// What the DXF must hold, for tests/drawing/check_dxf.py.
std::string expectations(const Session& s, const StructuralDrawing& d) {
  JsonWriter j;
  j.beginObject();
  j.key("layers");
  j.beginArray();
  for (DrawingLayer layer : kDrawingLayers) j.string(layerName(layer));
  j.endArray();
  j.key("outline");
  j.beginArray();
  const int count = s.stabilitySnapshot->outlineY[12] < 0 ? 14 : 10;
  for (int i = 0; i < count; ++i) {
    j.beginArray();
    j.number(s.stabilitySnapshot->outlineX[size_t(i)] * 1000);
    j.number(s.stabilitySnapshot->outlineY[size_t(i)] * 1000);
    j.endArray();
  }
  j.endArray();
  j.key("bars");
  j.beginArray();
  for (const ScheduleRow& r : d.quantities.bars) {
    j.beginObject();
    j.key("mark");
    j.string(r.mark);
    j.key("length");
    j.number(r.length);
    j.key("dots");
    j.integer(r.pitch == 0 ? r.perBlock : 0);
    j.endObject();
  }
  j.endArray();
  j.key("texts");
  j.beginArray();
  for (const DrawingText& t : d.texts) j.string(t.text);
  j.endArray();
  j.endObject();
  return j.text();
}

std::string runChecker(const std::string& dxf, const std::string& expected, int& status) {
  const std::string command = std::string("/usr/bin/python3 '") + KOVREL_SOURCE_DIR +
                              "/tests/drawing/check_dxf.py' '" + dxf + "' '" + expected + "' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    const int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return out;
}

class DrawingOfWall : public ::testing::TestWithParam<testing::DrawingWall> {};

TEST_P(DrawingOfWall, ReadsBackFromDxf) {
  const Session s = runWall(GetParam().sets);
  for (bool nominal : {false, true}) {
    const StructuralDrawing d = structuralDrawing(s, {nominal, "2026-01-15"});
    TempFolder dir;
    writeDrawingDxf(d, dir.file("wall.dxf"));
    writeFileAtomically(dir.file("expected.json"), expectations(s, d));
    int status = -1;
    const std::string out = runChecker(dir.file("wall.dxf"), dir.file("expected.json"), status);
    EXPECT_EQ(status, 0) << GetParam().name << (nominal ? " with nominal bars\n" : "\n") << out;
  }
}

// Distance from p to segment a-b, mm.
double toSegment(MillimetrePoint p, MillimetrePoint a, MillimetrePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t =
      len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

TEST_P(DrawingOfWall, BarsLieInsideTheConcreteAtTheirCover) {
  const Session s = runWall(GetParam().sets);
  const StructuralDrawing d = structuralDrawing(s, {true, "2026-01-15"});
  const TAntei& t = *s.stabilitySnapshot;
  std::vector<MillimetrePoint> outline;
  for (int i = 0; i < (t.outlineY[12] < 0 ? 14 : 10); ++i) {
    outline.push_back({t.outlineX[size_t(i)] * 1000, t.outlineY[size_t(i)] * 1000});
  }
  const double cover = std::min(t.stemCover, t.slabCover) * 1000;
  auto inside = [&](MillimetrePoint p) {
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const MillimetrePoint a = outline[i], b = outline[j];
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
        in = !in;
      }
    }
    return in;
  };
  auto clearance = [&](MillimetrePoint p) {
    double least = 1e300;
    for (size_t i = 0; i < outline.size(); ++i) {
      least = std::min(least, toSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    }
    return least;
  };
  ASSERT_FALSE(d.bars.empty());
  for (const DrawnBar& bar : d.bars) {
    std::vector<MillimetrePoint> points = bar.run == BarRun::Along ? bar.dots : bar.path;
    // Along each segment too, not only at its ends.
    if (bar.run == BarRun::Across) {
      for (size_t i = 0; i + 1 < bar.path.size(); ++i) {
        for (int k = 1; k < 10; ++k) {
          points.push_back({bar.path[i].x + (bar.path[i + 1].x - bar.path[i].x) * k / 10,
                            bar.path[i].y + (bar.path[i + 1].y - bar.path[i].y) * k / 10});
        }
      }
    }
    for (const MillimetrePoint& p : points) {
      EXPECT_TRUE(inside(p)) << bar.mark << " at (" << p.x << ", " << p.y << ")";
      // Distribution bars sit inside the main bars, further in.
      EXPECT_GE(clearance(p), cover - 0.5) << bar.mark << " at (" << p.x << ", " << p.y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, DrawingOfWall, ::testing::ValuesIn(kDrawingWalls));

TEST(StructuralDrawing, RefusesWithoutARunABlockLengthOrADate) {
  Session none;
  testing::runWall("");  // the calculation command works: only `none` lacks a run
  EXPECT_THROW(structuralDrawing(none, {false, "2026-01-15"}), DrawingError);

  Session s = runWall("");
  for (const char* date : {"2026-02-29", "2026-13-01", "15.01.2026", "", "2026-1-15"}) {
    EXPECT_THROW(structuralDrawing(s, {false, date}), DrawingError) << date;
  }
  EXPECT_NO_THROW(structuralDrawing(s, {false, "2024-02-29"}));
  s.conditions.setText("ComboBox18", "abc");
  try {
    structuralDrawing(s, {false, "2026-01-15"});
    FAIL() << "a block length of abc was taken";
  } catch (const DrawingError& e) {
    EXPECT_EQ(e.control(), "ComboBox18") << e.what();
    EXPECT_EQ(std::string(e.what()).find("ComboBox18"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("\"abc\""), std::string::npos) << e.what();
  }
}

TEST(StructuralDrawing, TitleBlockAndScaleAreWritten) {
  Session s = runWall(kDrawingWalls[1].sets);
  s.currentFileName = "擁壁A";
  const StructuralDrawing d = structuralDrawing(s, {false, "2026-01-15"});
  auto has = [&](const std::string& text) {
    for (const DrawingText& t : d.texts) {
      if (t.text == text) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("ファイル名: 擁壁A"));
  EXPECT_TRUE(has("壁種: Ｌ型擁壁"));
  EXPECT_TRUE(has("荷重ケース: 常時"));
  EXPECT_TRUE(has("日付: 2026年1月15日"));
  EXPECT_TRUE(has("縮尺: 1:" + std::to_string(d.scale) + " (A3)"));
  // The sheet holds every line and text.
  for (const DrawingLine& l : d.lines) {
    for (const MillimetrePoint& p : l.points) {
      EXPECT_GE(p.x, d.sheetOrigin.x);
      EXPECT_LE(p.x, d.sheetOrigin.x + d.sheetWidth);
      EXPECT_GE(p.y, d.sheetOrigin.y);
      EXPECT_LE(p.y, d.sheetOrigin.y + d.sheetHeight);
    }
  }
}

TEST(StructuralDrawing, CommandLineWritesTheLibrarysBytes) {
  TempFolder dir;
  const auto run = testing::runCli(
      "--set PageControl2=1 --set RadioGroup2=1 --set Edit35=2500 "
      "--set Edit40=500 --set Edit41=500 --drawing-date 2026-01-15 "
      "--dxf '" +
      dir.file("a.dxf") + "' --drawing-svg '" + dir.file("a.svg") + "' --quantities '" +
      dir.file("a.csv") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  const Session s = runWall(kDrawingWalls[1].sets);
  const StructuralDrawing d = structuralDrawing(s, {false, "2026-01-15"});
  EXPECT_EQ(readWholeFile(dir.file("a.dxf")), drawingAsDxf(d));
  EXPECT_EQ(readWholeFile(dir.file("a.svg")), drawingAsSvg(d));
}

TEST(StructuralDrawing, CommandLineRefusesWhatItCannotDraw) {
  TempFolder dir;
  // No run: nothing to draw, the file is not written, the reason is given.
  auto run = testing::runCli("--no-calc --dxf '" + dir.file("a.dxf") + "'");
  EXPECT_EQ(run.status, 4);
  EXPECT_NE(run.err.find("計算結果がありません"), std::string::npos) << run.err;
  EXPECT_FALSE(std::ifstream(dir.file("a.dxf")).good());
  run = testing::runCli("--drawing-date 2026-02-30 --dxf '" + dir.file("a.dxf") + "'");
  EXPECT_EQ(run.status, 64);
  EXPECT_NE(run.err.find("2026-02-30"), std::string::npos) << run.err;
  // The JSON results gain the quantities, empty without a run.
  run = testing::runCli("--no-calc --json -");
  EXPECT_NE(run.out.find("\"quantities\":{}"), std::string::npos);
  run = testing::runCli("--json -");
  EXPECT_NE(run.out.find("\"quantities\":{\"blockLength\":5,\"bars\":[{\"mark\":\"S1\""),
            std::string::npos);
}

}  // namespace
}  // namespace kovrel

namespace kovrel {
namespace {

TEST(StructuralDrawing, WithoutMemberDesignTheOutlineStandsAloneWithANote) {
  // A heel so short that the resultant leaves the base's middle third: the
  // run stops before the member design.
  const Session s = testing::runWall("Edit9=600 Edit7=2600 Edit4=0");
  ASSERT_EQ(s.stabilitySnapshot->bearingState, 3);
  const StructuralDrawing d = structuralDrawing(s, {true, "2026-01-15"});
  EXPECT_TRUE(d.bars.empty());
  EXPECT_DOUBLE_EQ(d.quantities.steelPerBlock, 0);
  EXPECT_GT(d.quantities.concretePerBlock, 0);
  bool noted = false;
  for (const DrawingText& t : d.texts) {
    noted = noted || t.text == "・部材設計が行われていないため、配筋は記入していない";
  }
  EXPECT_TRUE(noted);
}

}  // namespace
}  // namespace kovrel
