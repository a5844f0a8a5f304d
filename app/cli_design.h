#pragma once
// The command line's options beyond the single run's outputs: both load
// cases side by side (--cases both), remedy hints for NG checks (--remedies),
// the sizing search (--size, --free NAME=MIN:MAX:STEP) and batch runs
// (--batch FILE.jsonl, --jobs N). They compute on the fast evaluation and
// never change the run's report, exports or file.

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/json_writer.h"
#include "evaluation/load_cases.h"
#include "run/session.h"
#include "sizing/remedies.h"
#include "sizing/sizing_search.h"

namespace kovrel {

// A value or a combination of these options the command line does not take
// (a usage error).
class DesignOptionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct DesignOptions {
  bool bothCases = false;
  bool remedies = false;
  bool size = false;
  std::vector<std::string> free;  // as given: NAME or NAME=MIN:MAX[:STEP]
  std::string batchPath;
  int jobs = 1;
  bool jobsGiven = false;  // --jobs was given (it needs --batch, even as 1)

  // Prepared by prepareDesignOptions once the conditions are known.
  std::vector<FreeDimension> freeDimensions;
};

// The usage lines of these options, for --help.
extern const char* const kDesignUsage;

// Takes `arg` (and its value, read through `value`) when it is one of these
// options. Throws DesignOptionError for a value it does not take.
bool takeDesignOption(const std::string& arg, const std::function<const std::string&()>& value,
                      DesignOptions& options);

// Once every --set is applied, before anything is computed: reads the free
// dimensions for the conditions' wall and refuses what cannot be searched.
// Throws DesignOptionError.
void prepareDesignOptions(const DesignConditions& conditions, DesignOptions& options);

// True when the options print a summary of their own: both cases or remedies.
bool designSummaryAsked(const DesignOptions& options);

// What the options add to one run, worked out once after the calculation
// from the conditions as they stand.
struct DesignResults {
  std::optional<BothCases> cases;
  std::optional<Evaluation> selected;  // the conditions' case, when both are not asked
  std::optional<std::vector<Remedy>> remedies;
  std::optional<SizingResult> sizing;
};
DesignResults designResults(const DesignConditions& conditions, const DesignOptions& options);

// The summary with the options: for each case shown (both, or the conditions'
// own) its lines as --summary prints them, and under each NG check its
// remedy hint.
std::string designSummaryText(const Session& session, const DesignResults& results);

// The members --json gains: "cases", "remedies", "sizing", each when asked.
void writeDesignJson(JsonWriter& writer, const DesignResults& results);

}  // namespace kovrel
