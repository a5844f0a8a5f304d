// The command line's options beyond the single run: both load cases,
// remedies, sizing and batch runs, and the warning for a value the window
// holds disabled.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace kovrel {
namespace {

using testing::runCli;
using Json = nlohmann::json;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of one case's block in the --cases both summary.
std::vector<std::string> caseBlock(const std::vector<std::string>& lines, int loadCase) {
  const std::string head = loadCase == 0 ? "[常時]" : "[地震時]";
  std::vector<std::string> block;
  bool in = false;
  for (const std::string& line : lines) {
    if (line.rfind("[", 0) == 0) {
      in = line.rfind(head, 0) == 0;
      continue;
    }
    if (in) block.push_back(line);
  }
  return block;
}

struct Wall {
  const char* name;
  std::string args;
};

const std::vector<Wall> kWalls = {
    {"inverted T", ""},
    {"L with a key",
     "--set PageControl2=1 --set RadioGroup2=1 --set Edit35=2500 --set Edit40=500 "
     "--set Edit41=500"},
    {"seismic with water",
     "--set RadioGroup5=1 --set Form9.RadioGroup4=1 --set Edit61=0.2 --set CheckBox3=1 "
     "--set Edit62=1.5 --set ComboBox8=9.8 --set CheckBox2=1"},
    {"slope", "--set TabControl1=1 --set ComboBox1=1.5"},
};

// The arguments that select the case at the window the way the derivation
// says it did: the switch, the allowable-stresses window, and the values the
// summary names (kh, the window's allowable stresses).
std::string selectCase(const Wall& wall, int loadCase, const Json& derived) {
  const std::string c = std::to_string(loadCase);
  std::string args = wall.args + " --set RadioGroup5=" + c + " --set Form9.RadioGroup4=" + c;
  if (loadCase == 1) args += " --set Edit61=" + derived["khText"].get<std::string>();
  if (derived["allowableStresses"] == "window") {
    const auto window = runCli(args + " --no-calc --json -");
    const Json conditions = Json::parse(window.out)["conditions"];
    const char* edits[5][2] = {{"Edit23", "Form9.Edit1"},
                               {"Edit24", "Form9.Edit2"},
                               {"Edit25", "Form9.Edit3"},
                               {"Edit26", "Form9.Edit4"},
                               {"Edit27", "Form9.Edit5"}};
    for (const auto& e : edits) {
      args += std::string(" --set ") + e[0] + "=" + conditions[e[1]].get<std::string>();
    }
  }
  return args;
}

TEST(CliCases, EachCaseIsASingleRunWithThatCaseSelected) {
  for (const Wall& wall : kWalls) {
    SCOPED_TRACE(wall.name);
    const auto both = runCli(wall.args + " --cases both");
    ASSERT_EQ(both.status, 0) << both.err;
    const auto json = runCli(wall.args + " --cases both --json -");
    ASSERT_EQ(json.status, 0) << json.err;
    const Json cases = Json::parse(json.out)["cases"];
    const std::vector<std::string> lines = linesOf(both.out);
    for (int loadCase = 0; loadCase < 2; ++loadCase) {
      const Json& c = cases[loadCase == 0 ? "normal" : "seismic"];
      const std::string args = c["derived"].get<bool>() ? selectCase(wall, loadCase, c) : wall.args;
      const auto single = runCli(args + " --summary");
      ASSERT_EQ(single.status, 0) << single.err;
      std::vector<std::string> expected = linesOf(single.out);
      expected.erase(expected.begin(), expected.begin() + 2);  // wall type, load case
      EXPECT_EQ(caseBlock(lines, loadCase), expected) << both.out << "\n---\n" << single.out;
      EXPECT_EQ(c["status"], "finished");
    }
    EXPECT_EQ(cases["selected"],
              wall.args.find("RadioGroup5=1") == std::string::npos ? "normal" : "seismic");
  }
}

TEST(CliCases, JsonGainsCasesAndKeepsEveryKey) {
  const auto plain = runCli("--json -");
  const auto both = runCli("--cases both --json -");
  ASSERT_EQ(both.status, 0) << both.err;
  // The same document with one more member at its end.
  ASSERT_EQ(plain.out.substr(0, plain.out.size() - 2), both.out.substr(0, plain.out.size() - 2));
  const Json j = Json::parse(both.out);
  const Json& seismic = j["cases"]["seismic"];
  EXPECT_EQ(seismic["khSource"], "proposal");
  EXPECT_EQ(seismic["khText"], "0.12");
  EXPECT_EQ(seismic["kh"], 0.12);
  EXPECT_EQ(seismic["loadCase"], "seismic");
  EXPECT_TRUE(seismic["passes"].get<bool>());
  const Json& sliding = j["cases"]["normal"]["checks"]["sliding"];
  EXPECT_EQ(sliding["label"], "滑動");
  EXPECT_EQ(sliding["sense"], "atLeast");
  EXPECT_EQ(sliding["required"], 1.5);
  EXPECT_FALSE(j["cases"]["normal"]["checks"].contains("key"));
}

TEST(CliRemedies, HintUnderTheNgAndInJson) {
  const auto r = runCli("--set Edit17=0.35 --remedies");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("1.滑動に対する安定( NO )  Fs=1.48 (必要 1.50)\n"
                       "    対策: かかと版幅 3800→3900mm (+100mm、コンクリート+0.080m2/m)\n"),
            std::string::npos)
      << r.out;
  const auto j = runCli("--set Edit17=0.35 --remedies --json -");
  const Json remedies = Json::parse(j.out)["remedies"];
  ASSERT_EQ(remedies.size(), 1u);
  EXPECT_EQ(remedies[0]["check"], "sliding");
  EXPECT_EQ(remedies[0]["options"][0]["control"], "Edit9");
  EXPECT_EQ(remedies[0]["options"][0]["to"], 3900);
}

TEST(CliSize, PrintsTheResultAndSavesTheSizedWall) {
  testing::TempFolder folder;
  const std::string dat = folder.file("sized.dat");
  const auto r =
      runCli("--set Edit17=0.35 --size --free toe=500:2000 --free heel --save '" + dat + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("寸法自動決定: 全照査を満たす最小断面 つま先版幅=", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("つま先版幅(toe): 500～2000mm 刻み50mm (31通り)"), std::string::npos);
  // The saved wall passes every check as a plain calculation.
  const auto saved = runCli("'" + dat + "' --summary");
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out.find("NO"), std::string::npos) << saved.out;
  EXPECT_EQ(saved.out.find("不可"), std::string::npos) << saved.out;

  // Nothing in the bounds: status 5 and no file.
  const std::string none = folder.file("none.dat");
  const auto n = runCli("--size --free heel=200:400 --save '" + none + "'");
  EXPECT_EQ(n.status, 5);
  EXPECT_NE(n.out.find("範囲内に全照査を満たす候補はありません"), std::string::npos) << n.out;
  EXPECT_FALSE(std::filesystem::exists(none));
}

TEST(CliBatch, OneLinePerWallInOrderAndErrorsDoNotStopIt) {
  testing::TempFolder folder;
  const std::string datFile = folder.file("wall.dat");
  ASSERT_EQ(runCli("--no-calc --set Edit17=0.35 --save '" + datFile + "'").status, 0);
  const std::string batch = folder.file("walls.jsonl");
  std::ofstream(batch) << "{\"id\":\"a\"}\n"
                          "{\"id\":\"b\",\"file\":\"wall.dat\"}\n"
                          "\n"
                          "not json\n"
                          "{\"set\":{\"NoSuch\":\"1\"}}\n"
                          "{\"set\":{\"Edit9\":\"abc\"}}\n"
                          "{\"file\":\"missing.dat\"}\n"
                          "{\"set\":{\"Edit9\":\"100\"}}\n"
                          "{\"set\":{\"RadioGroup5\":1,\"Form9.RadioGroup4\":1,\"Edit61\":0.2}}\n";
  for (const char* jobs : {"", " --jobs 2"}) {
    SCOPED_TRACE(jobs);
    const auto r = runCli("--batch '" + batch + "' --cases both" + std::string(jobs));
    EXPECT_EQ(r.status, 6) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 8u) << r.out;
    std::vector<Json> out;
    for (const std::string& line : lines) out.push_back(Json::parse(line));
    EXPECT_EQ(out[0]["id"], "a");
    EXPECT_TRUE(out[0]["summary"]["passes"].get<bool>());
    EXPECT_TRUE(out[0]["cases"]["seismic"]["passes"].get<bool>());
    EXPECT_EQ(out[1]["id"], "b");
    EXPECT_FALSE(out[1]["summary"]["checks"]["sliding"]["ok"].get<bool>());
    const char* kinds[] = {"json", "control", "notANumber", "file", "blocked"};
    const int numbers[] = {4, 5, 6, 7, 8};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(out[std::size_t(i + 2)]["line"], numbers[i]);
      EXPECT_EQ(out[std::size_t(i + 2)]["error"]["kind"], kinds[i]) << lines[std::size_t(i + 2)];
    }
    EXPECT_EQ(out[7]["summary"]["loadCase"], "seismic");
    EXPECT_EQ(out[7]["summary"]["kh"], 0.2);
  }
  // Every wall ran: status 0.
  std::ofstream(batch) << "{}\n{\"set\":{\"Edit17\":0.5}}\n";
  EXPECT_EQ(runCli("--batch '" + batch + "'").status, 0);
  EXPECT_EQ(runCli("--batch '" + folder.file("none.jsonl") + "'").status, 4);
  // A FILE.dat for every wall that does not load: a file error before any.
  EXPECT_EQ(runCli("'" + folder.file("none.dat") + "' --batch '" + batch + "'").status, 4);

  // A line nested deeper than any wall needs is refused; the batch goes on.
  std::ofstream(batch) << "{\"id\":" << std::string(200000, '[') << std::string(200000, ']')
                       << "}\n{}\n";
  const auto deep = runCli("--batch '" + batch + "'");
  EXPECT_EQ(deep.status, 6) << deep.err;
  const std::vector<std::string> lines = linesOf(deep.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Json::parse(lines[0])["error"]["kind"], "json");
  EXPECT_TRUE(Json::parse(lines[1])["summary"]["passes"].get<bool>());
}

// A search that cannot start, because a condition is no number, is not one
// without result: the run's status 3, the search "invalid".
TEST(CliSize, AConditionThatIsNoNumberIsNotASearchWithoutResult) {
  const auto r = runCli("--set Edit12=abc --size --free toe --json -");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(Json::parse(r.out)["sizing"]["outcome"], "invalid");
}

TEST(CliDesign, UsageErrors) {
  for (const char* args :
       {"--cases all", "--jobs 0", "--jobs 2", "--free heel", "--size --free foo",
        "--size --free heel=3000:2000", "--size --free toe=a:b",
        "--set PageControl2=1 --size --free toe", "--batch x.jsonl --json -",
        // --jobs needs --batch even as 1; the design options calculate; a
        // batch checks what does not depend on its lines before any wall.
        "--jobs 1", "--cases both --no-calc", "--size --no-calc", "--remedies --no-calc",
        "--batch x.jsonl --free toe", "--batch x.jsonl --set NoSuch=1",
        "--batch x.jsonl --drawing-date 2026-01-15"}) {
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 64) << args << "\n" << r.err;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << args;
  }
}

TEST(CliDesign, ValueForADisabledControlWarnsNamingTheSwitch) {
  const auto r = runCli("--set CheckBox1=0 --set Edit1=20 --json -");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string warning =
      "「載荷重 ｑ (kN/m2)」は「載荷重 載荷重の有無」がオフのため、画面では入力できない欄です。";
  EXPECT_NE(r.err.find("kovrel-cli: Edit1: " + warning + "値はそのまま設定しました。"),
            std::string::npos)
      << r.err;
  const Json messages = Json::parse(r.out)["messages"];
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0]["kind"], "warn");
  EXPECT_EQ(messages[0]["text"], warning + "\n値はそのまま設定しました。");
  EXPECT_EQ(messages[0]["control"], "Edit1");
  // It still applies, as --set always has.
  EXPECT_EQ(Json::parse(r.out)["conditions"]["Edit1"], "20");
  // An enabled control, or a switch before its value: no warning.
  EXPECT_EQ(runCli("--set Edit1=20").err, "");
  EXPECT_EQ(runCli("--set RadioGroup5=1 --set Form9.RadioGroup4=1 --set Edit61=0.2").err, "");
  EXPECT_NE(
      runCli("--set Edit61=0.2").err.find("Edit61: 「設計震度 kh」は「地震設定」が「常時」のため"),
      std::string::npos);
}

}  // namespace
}  // namespace kovrel
