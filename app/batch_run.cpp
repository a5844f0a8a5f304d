#include "app/batch_run.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <istream>
#include <mutex>
#include <ostream>
#include <thread>

#include "app/cli.h"
#include "app/conditions_file.h"
#include "app/design_json.h"
#include "app/json_values.h"
#include "app/start_up.h"
#include "base/non_finite.h"
#include "base/utf8.h"
#include "conditions/control_input.h"
#include "conditions/disabled_controls.h"

namespace kovrel {
namespace {

// A wall of the batch that cannot give results: what went wrong and why.
struct LineError {
  const char* kind;  // "json", "input", "control", "file", "blocked", "notANumber", "notFinite"
  std::string message;
};

// Each thread's session, started once; every wall starts from a copy of the
// start-up conditions with the rules on this session.
struct Worker {
  Session session;
  DesignConditions startUpConditions;
  Worker() {
    startUp(session);
    startUpConditions = session.conditions;
  }
  void reset() {
    session.conditions = startUpConditions;
    installWindowRules(session);
    session.messages.clear();
    session.currentFileName.clear();
  }
};

Worker& threadWorker() {
  thread_local Worker worker;
  return worker;
}

// A value of "set" as --set would take it.
bool valueText(const JsonValue& v, std::string& text) {
  if (v.is_string()) {
    text = v.get<std::string>();
  } else if (v.is_boolean()) {
    text = v.get<bool>() ? "1" : "0";
  } else if (v.is_number()) {
    text = jsonText(v);
  } else {
    return false;
  }
  return true;
}

void apply(Session& session, const std::string& name, const std::string& value,
           JsonValue& warnings) {
  const std::optional<Message> warning = disabledInputWarning(session.conditions, name);
  try {
    applyControlInput(session.conditions, name, value);
  } catch (const ControlInputError& e) {
    throw LineError{"control", e.what()};
  }
  if (warning) {
    session.messages.push_back(*warning);
    warnings.push_back(warning->withControl("\n"));
  }
}

std::string fileOf(const std::string& folder, const std::string& name) {
  const std::filesystem::path path(name);
  if (path.is_absolute() || folder.empty()) return name;
  return (std::filesystem::path(folder) / path).string();
}

JsonValue wallJson(const BatchOptions& o, const std::string& folder, const JsonValue& line,
                   JsonValue& warnings) {
  if (!line.is_object()) throw LineError{"input", "a line is one JSON object"};
  for (const auto& [key, value] : line.items()) {
    if (key != "id" && key != "file" && key != "set") {
      throw LineError{"input", "unknown key \"" + quotedForMessage(key) + "\" (id, file, set)"};
    }
  }
  Worker& worker = threadWorker();
  worker.reset();
  Session& session = worker.session;
  std::string file = o.startFile;
  if (line.contains("file")) {
    if (!line["file"].is_string()) throw LineError{"input", "\"file\" is the path of a .dat file"};
    file = fileOf(folder, line["file"].get<std::string>());
  }
  if (!file.empty() && !loadConditions(session, file)) {
    throw LineError{"file", session.messages.back().joined("\n")};
  }
  for (const auto& [name, value] : o.sets) apply(session, name, value, warnings);
  if (line.contains("set")) {
    const JsonValue& set = line["set"];
    if (!set.is_object())
      throw LineError{"input", "\"set\" is an object of control names to values"};
    for (const auto& [name, value] : set.items()) {
      std::string text;
      if (!valueText(value, text)) {
        throw LineError{"control", name + " takes a text, a number or true/false"};
      }
      apply(session, name, text, warnings);
    }
  }
  DesignOptions design = o.design;
  try {
    prepareDesignOptions(session.conditions, design);
  } catch (const DesignOptionError& e) {
    throw LineError{"input", e.what()};
  }
  const DesignResults r = designResults(session.conditions, design);
  JsonValue out = JsonValue::object();
  Evaluation selected;
  if (r.cases) {
    selected = r.cases->evaluation(r.cases->selectedCase);
  } else if (r.selected) {
    selected = *r.selected;
  } else {
    // The session is this wall's alone: no copy needed.
    selected = evaluate(session.conditions);
  }
  switch (selected.status) {
    case EvaluationStatus::Finished:
      break;
    case EvaluationStatus::Blocked:
      throw LineError{"blocked", selected.reason};
    case EvaluationStatus::NotANumber:
      throw LineError{"notANumber", selected.reason};
    case EvaluationStatus::NotFinite:
      throw LineError{"notFinite", selected.reason};
  }
  out["summary"] = evaluationJson(selected);
  if (r.cases) out["cases"] = bothCasesJson(*r.cases);
  if (r.remedies) out["remedies"] = remediesJson(*r.remedies);
  if (r.sizing) out["sizing"] = sizingJson(*r.sizing);
  return out;
}

}  // namespace

// Deeper than any line of walls needs ({"set": {...}} is two levels).
constexpr int kMaxLineDepth = 32;

std::string batchLine(const BatchOptions& o, const std::string& folder, const std::string& text,
                      std::size_t lineNumber, bool& failed) {
  JsonValue out = JsonValue::object();
  out["line"] = lineNumber;
  JsonValue warnings = JsonValue::array();
  failed = false;
  try {
    if (!isValidUtf8(text)) throw LineError{"json", "the line is not UTF-8 text"};
    // The parser keeps its own stack, but copying and writing a value
    // recurse: a line nested deeper than any wall needs is refused.
    bool tooDeep = false;
    const JsonValue line = JsonValue::parse(
        text,
        [&tooDeep](int depth, JsonValue::parse_event_t, JsonValue&) {
          if (depth > kMaxLineDepth) tooDeep = true;
          return true;
        },
        false);
    if (line.is_discarded()) throw LineError{"json", "the line is not JSON"};
    if (tooDeep) {
      throw LineError{"json",
                      "the line nests deeper than " + std::to_string(kMaxLineDepth) + " levels"};
    }
    if (line.is_object() && line.contains("id")) out["id"] = line["id"];
    out.update(wallJson(o, folder, line, warnings));
  } catch (const LineError& e) {
    failed = true;
    out["error"] = {{"kind", e.kind}, {"message", e.message}};
  }
  if (!warnings.empty()) out["warnings"] = std::move(warnings);
  try {
    return jsonText(out);
  } catch (const NonFiniteValue& e) {
    // The evaluation keeps every number finite; should one slip through, the
    // line says so instead of writing a hole.
    failed = true;
    JsonValue error = {{"line", lineNumber},
                       {"error", {{"kind", "notFinite"}, {"message", e.what()}}}};
    return jsonText(error);
  }
}

int runBatch(const BatchOptions& o, std::istream& in, std::ostream& out, std::ostream& err) {
  // Every line first, so that the workers can take them in any order.
  std::vector<std::string> lines;
  std::vector<std::size_t> numbers;
  std::string text;
  for (std::size_t n = 1; std::getline(in, text); ++n) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    lines.push_back(text);
    numbers.push_back(n);
  }
  if (in.bad()) {
    err << "kovrel-cli: " << o.batchPath << ": cannot be read\n";
    return kExitFile;
  }
  const std::string folder = o.batchPath == "-"
                                 ? std::string()
                                 : std::filesystem::path(o.batchPath).parent_path().string();
  bool anyFailed = false;
  if (o.jobs <= 1) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      bool lineFailed = false;
      out << batchLine(o, folder, lines[i], numbers[i], lineFailed) << '\n';
      anyFailed = anyFailed || lineFailed;
    }
    out.flush();
    return anyFailed ? kExitBatchFailures : kExitOk;
  }
  // Workers take the lines in turn; this thread writes them in input order,
  // each as soon as it and those before it are done.
  std::vector<std::string> results(lines.size());
  std::vector<char> done(lines.size(), 0), failed(lines.size(), 0);
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < lines.size(); i = next++) {
      bool lineFailed = false;
      std::string result = batchLine(o, folder, lines[i], numbers[i], lineFailed);
      std::lock_guard<std::mutex> lock(mutex);
      results[i] = std::move(result);
      failed[i] = lineFailed;
      done[i] = 1;
      ready.notify_all();
    }
  };
  std::vector<std::thread> threads;
  const std::size_t workers = std::min<std::size_t>(std::size_t(o.jobs), lines.size());
  for (std::size_t t = 0; t < workers; ++t) threads.emplace_back(work);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string result;
    {
      std::unique_lock<std::mutex> lock(mutex);
      ready.wait(lock, [&] { return done[i] != 0; });
      result = std::move(results[i]);
      anyFailed = anyFailed || failed[i];
    }
    out << result << '\n';
  }
  for (std::thread& t : threads) t.join();
  out.flush();
  return anyFailed ? kExitBatchFailures : kExitOk;
}

}  // namespace kovrel
