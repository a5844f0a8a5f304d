#include "app/cli_design.h"

#include <charconv>

#include "app/design_json.h"
#include "app/summary.h"
#include "base/utf8.h"
#include "evaluation/check_text.h"

namespace kovrel {

const char* const kDesignUsage =
    "                  [--cases both] [--remedies] [--size [--free NAME[=MIN:MAX[:STEP]]]...]\n"
    "                  [--batch FILE.jsonl [--jobs N]]\n";

bool takeDesignOption(const std::string& arg, const std::function<const std::string&()>& value,
                      DesignOptions& o) {
  if (arg == "--cases") {
    const std::string& v = value();
    if (v != "both" && v != "selected") {
      throw DesignOptionError("--cases takes both or selected, not \"" + quotedForMessage(v) +
                              "\"");
    }
    o.bothCases = v == "both";
  } else if (arg == "--remedies") {
    o.remedies = true;
  } else if (arg == "--size") {
    o.size = true;
  } else if (arg == "--free") {
    o.free.push_back(value());
  } else if (arg == "--batch") {
    o.batchPath = value();
  } else if (arg == "--jobs") {
    const std::string& v = value();
    int jobs = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), jobs);
    if (ec != std::errc() || end != v.data() + v.size() || jobs < 1 || jobs > 256) {
      throw DesignOptionError("--jobs takes a number of threads from 1 to 256, not \"" +
                              quotedForMessage(v) + "\"");
    }
    o.jobs = jobs;
    o.jobsGiven = true;
  } else {
    return false;
  }
  return true;
}

void prepareDesignOptions(const DesignConditions& conditions, DesignOptions& o) {
  if (!o.free.empty() && !o.size) throw DesignOptionError("--free needs --size");
  if (o.jobsGiven && o.batchPath.empty()) throw DesignOptionError("--jobs needs --batch");
  o.freeDimensions.clear();
  for (const std::string& text : o.free) {
    FreeDimension f;
    std::string reason;
    try {
      if (!parseFreeDimension(conditions, text, f, reason))
        throw DesignOptionError("--free " + reason);
    } catch (const ConversionError&) {
      // Default bounds need the wall's height: a condition that is no number
      // is the run's to report (status 3), and the search's ("invalid").
      o.freeDimensions.clear();
      return;
    }
    o.freeDimensions.push_back(f);
  }
  if (!o.size) return;
  SizingOptions sizing;
  sizing.free = o.freeDimensions;
  try {
    const std::string problem = sizing.problem(conditions);
    if (!problem.empty()) throw DesignOptionError("--free " + problem);
  } catch (const ConversionError&) {
    // As above: the run and the search say which condition is no number.
  }
}

bool designSummaryAsked(const DesignOptions& o) {
  return o.bothCases || o.remedies;
}

DesignResults designResults(const DesignConditions& conditions, const DesignOptions& o) {
  DesignResults r;
  if (o.bothCases) {
    r.cases = evaluateBothCases(conditions);
  } else if (o.remedies) {
    DesignConditions copy = conditions;
    copy.setRuleHook(nullptr);
    r.selected = evaluate(copy);
  }
  if (o.remedies) {
    RemedyOptions remedies;
    remedies.bothCases = o.bothCases;
    r.remedies = findRemedies(conditions, remedies);
  }
  if (o.size) {
    SizingOptions sizing;
    sizing.free = o.freeDimensions;
    sizing.bothCases = o.bothCases;
    r.sizing = sizeWall(conditions, sizing);
  }
  return r;
}

namespace {

std::string caseLines(const Evaluation& e, const DesignResults& r) {
  if (e.status != EvaluationStatus::Finished) return "計算不可: " + e.reason + "\n";
  std::string out;
  for (const CheckResult& c : e.checks) {
    if (c.id > CheckId::UltimateBearing && !c.applies) continue;
    out += checkLine(e, c) + "\n";
    if (c.ok || !r.remedies) continue;
    for (const Remedy& remedy : *r.remedies) {
      if (remedy.check == c.id && remedy.loadCase == e.loadCase) {
        out += "    対策: " + remedy.hint() + "\n";
      }
    }
  }
  return out;
}

}  // namespace

std::string designSummaryText(const Session& session, const DesignResults& r) {
  std::string out = summaryHeader(session.conditions);
  if (r.cases) {
    for (int loadCase = 0; loadCase < 2; ++loadCase) {
      out += std::string("[") + (loadCase == 0 ? "常時" : "地震時") + "] " +
             derivationNote(r.cases->derivation(loadCase)) + "\n";
      out += caseLines(r.cases->evaluation(loadCase), r);
    }
  } else if (r.selected) {
    out += caseLines(*r.selected, r);
  }
  return out;
}

void writeDesignJson(JsonWriter& j, const DesignResults& r) {
  if (r.cases) {
    j.key("cases");
    writeJsonValue(j, bothCasesJson(*r.cases));
  }
  if (r.remedies) {
    j.key("remedies");
    writeJsonValue(j, remediesJson(*r.remedies));
  }
  if (r.sizing) {
    j.key("sizing");
    writeJsonValue(j, sizingJson(*r.sizing));
  }
}

}  // namespace kovrel
