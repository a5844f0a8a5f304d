#include "app/cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <utility>

#include "app/batch_run.h"
#include "app/cli_design.h"
#include "app/conditions_file.h"
#include "app/drawing_outputs.h"
#include "app/json_export.h"
#include "app/metafile_export.h"
#include "app/pdf_export.h"
#include "app/reference_export.h"
#include "app/start_up.h"
#include "app/summary.h"
#include "app/svg_export.h"
#include "app/text_export.h"
#include "base/atomic_file.h"
#include "base/non_finite.h"
#include "base/shift_jis.h"
#include "base/utf8.h"
#include "conditions/control_input.h"
#include "conditions/disabled_controls.h"
#include "run/calculation.h"
#include "run/session.h"

namespace kovrel {
namespace {

const std::string kUsage =
    "usage: kovrel-cli [FILE.dat] [--set NAME=VALUE]... [--no-calc]\n"
    "                  [--json PATH|-] [--text PATH] [--pdf PATH] [--wmf DIR] [--svg DIR]\n"
    "                  [--save PATH.dat] [--reference PATH|-] [--summary] [--help] [--version]\n" +
    std::string(kDrawingUsage) + kDesignUsage;

struct Options {
  std::string datFile;
  std::vector<std::pair<std::string, std::string>> sets;
  bool calculate = true;
  std::string jsonPath;
  std::string textPath, wmfDir, svgDir;
  std::string pdfPath;
  std::string savePath;
  std::string referencePath;
  bool summary = false;
  DrawingOutputs drawing;
  // Both cases, remedies, sizing and batch runs (app/cli_design.h).
  DesignOptions design;

  bool anyOutput() const {
    return !jsonPath.empty() || !textPath.empty() || !wmfDir.empty() || !svgDir.empty() ||
           !pdfPath.empty() || !savePath.empty() || !referencePath.empty() || summary ||
           !drawing.dxfPath.empty() || !drawing.svgPath.empty() || !drawing.csvPath.empty();
  }
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Options parse(const std::vector<std::string>& args, std::ostream& out, bool& done) {
  Options o;
  done = false;
  // No option at all (at most a file to load): run it and print the summary.
  if (args.empty() || (args.size() == 1 && (args[0].empty() || args[0][0] != '-')))
    o.summary = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Paths and values are text; bytes that are no UTF-8 would reach the
    // JSON and the messages as they are, so they are refused here.
    if (!isValidUtf8(a)) {
      throw UsageError("argument " + std::to_string(i + 1) + " is not UTF-8 text: \"" +
                       quotedForMessage(a) + "\"");
    }
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      const std::string& v = args[++i];
      if (!isValidUtf8(v)) {
        throw UsageError(a + " takes UTF-8 text, not \"" + quotedForMessage(v) + "\"");
      }
      return v;
    };
    if (a == "--help") {
      out << kUsage;
      done = true;
      return o;
    } else if (a == "--version") {
      out << "kovrel-cli 3.1\n";
      done = true;
      return o;
    } else if (a == "--set") {
      const std::string& v = value();
      size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0)
        throw UsageError("--set needs NAME=VALUE, not \"" + quotedForMessage(v) + "\"");
      o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (a == "--no-calc") {
      o.calculate = false;
    } else if (a == "--json") {
      o.jsonPath = value();
    } else if (a == "--text") {
      o.textPath = value();
    } else if (a == "--wmf") {
      o.wmfDir = value();
    } else if (a == "--svg") {
      o.svgDir = value();
    } else if (a == "--pdf") {
      o.pdfPath = value();
    } else if (a == "--save") {
      o.savePath = value();
    } else if (a == "--reference") {
      o.referencePath = value();
    } else if (a == "--summary") {
      o.summary = true;
    } else if (takeDrawingOption(a, value, o.drawing)) {
      // a drawing option (app/drawing_outputs.h)
    } else if (takeDesignOption(a, value, o.design)) {
      // both cases, remedies, sizing, batch (app/cli_design.h)
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      throw UsageError("unknown option " + quotedForMessage(a));
    } else if (o.datFile.empty()) {
      o.datFile = a;
    } else {
      throw UsageError("more than one design-conditions file: " + quotedForMessage(a));
    }
  }
  // Both cases and remedies alone show themselves in the summary.
  if (designSummaryAsked(o.design) && !o.anyOutput() && !o.design.size &&
      o.design.batchPath.empty()) {
    o.summary = true;
  }
  return o;
}

void writeOutput(const std::string& path, const std::string& bytes, std::ostream& out) {
  if (path == "-") {
    out << bytes;
  } else {
    writeFileAtomically(path, bytes);
  }
}

// The folder a figure option names, made when it does not exist yet.
void makeFolder(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw FileError(dir + ": cannot create the folder (" + ec.message() + ")");
}

// --save after --size writes the sized wall; the session keeps the
// conditions its other outputs come from.
bool save(Session& session, const DesignResults& design, const std::string& path) {
  if (!design.sizing || design.sizing->outcome != SizingOutcome::Found) {
    return saveConditions(session, path);
  }
  DesignConditions asRun = session.conditions;
  applySizing(session.conditions, design.sizing->changes);
  const bool saved = saveConditions(session, path);
  session.conditions = std::move(asRun);
  return saved;
}

// --batch: the walls of the file, one JSON line each, on standard output.
int batch(const Options& o, std::ostream& out, std::ostream& err) {
  const bool drawingOptions = !o.drawing.options.date.empty() || o.drawing.options.nominalBars;
  if (o.anyOutput() || drawingOptions || !o.calculate) {
    throw UsageError(
        "--batch writes its JSON lines to standard output; it takes no output "
        "option and no --no-calc");
  }
  // What does not depend on a line is checked once, as without --batch: an
  // unknown control or --free that cannot search is a usage error, a
  // FILE.dat that does not load a file error, before any wall is run.
  Session probe;
  startUp(probe);
  if (!o.datFile.empty() && !loadConditions(probe, o.datFile)) {
    err << "kovrel-cli: " << probe.messages.back().joined("\n") << "\n";
    return kExitFile;
  }
  for (const auto& [name, value] : o.sets) {
    try {
      applyControlInput(probe.conditions, name, value);
    } catch (const ControlInputError& e) {
      throw UsageError(e.what());
    }
  }
  DesignOptions design = o.design;
  prepareDesignOptions(probe.conditions, design);
  const BatchOptions b{o.design.batchPath, o.datFile, o.sets, o.design, o.design.jobs};
  if (b.batchPath == "-") return runBatch(b, std::cin, out, err);
  std::ifstream in(b.batchPath, std::ios::binary);
  if (!in) {
    err << "kovrel-cli: " << b.batchPath << ": cannot be read\n";
    return kExitFile;
  }
  return runBatch(b, in, out, err);
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options o;
  Session session;
  bool loaded = true;
  try {
    bool done = false;
    o = parse(args, out, done);
    if (done) return kExitOk;
    if (!o.design.batchPath.empty()) return batch(o, out, err);
    startUp(session);
    // A file that does not load leaves the start-up state; the run stops
    // short of the calculation but still writes what was asked for.
    if (!o.datFile.empty()) {
      loaded = loadConditions(session, o.datFile);
      if (!loaded) err << "kovrel-cli: " << session.messages.back().joined("\n") << "\n";
    }
    for (const auto& [name, value] : o.sets) {
      // A value the window could not have taken still applies, with a warning.
      const std::optional<Message> warning = disabledInputWarning(session.conditions, name);
      try {
        applyControlInput(session.conditions, name, value);
      } catch (const ControlInputError& e) {
        throw UsageError(e.what());
      }
      if (warning) {
        err << "kovrel-cli: " << warning->withControl("") << "\n";
        session.messages.push_back(*warning);
      }
    }
    if (!o.calculate && (o.design.bothCases || o.design.remedies || o.design.size)) {
      throw UsageError("--cases both, --remedies and --size calculate; they take no --no-calc");
    }
    prepareDesignOptions(session.conditions, o.design);
  } catch (const UsageError& e) {
    err << "kovrel-cli: " << e.what() << "\n" << kUsage;
    return kExitUsage;
  } catch (const DesignOptionError& e) {
    err << "kovrel-cli: " << e.what() << "\n" << kUsage;
    return kExitUsage;
  } catch (const DrawingError& e) {
    err << "kovrel-cli: " << e.what() << "\n" << kUsage;
    return kExitUsage;
  }

  int status = loaded ? kExitOk : kExitFile;
  if (o.calculate && loaded) {
    switch (runCalculation(session)) {
      case RunStatus::Finished:
        break;
      case RunStatus::Blocked:
        status = kExitBlocked;
        for (const Message& m : session.messages) {
          if (m.kind == MessageKind::Block) err << m.withControl("\n") << "\n";
        }
        break;
      case RunStatus::ConversionFailed:
        status = kExitNotANumber;
        err << session.messages.back().withControl("\n") << "\n";
        break;
      case RunStatus::NotFinite:
        // Like a blocked run: the message says why, the outputs show what
        // was there before the run.
        status = kExitBlocked;
        err << session.messages.back().joined("\n") << "\n";
        break;
    }
  }

  // What the design options compute, from the conditions the run had.
  DesignResults design;
  if (loaded) design = designResults(session.conditions, o.design);
  const bool sized = design.sizing && design.sizing->outcome == SizingOutcome::Found;
  if (design.sizing && !sized && status == kExitOk) {
    // A search that could not start (a condition that is no number) is not a
    // search without result.
    status =
        design.sizing->outcome == SizingOutcome::Invalid ? kExitNotANumber : kExitSizingNotFound;
  }

  if (!o.savePath.empty() && design.sizing && !sized) {
    err << "kovrel-cli: " << design.sizing->briefReport() << "\n"
        << "kovrel-cli: " << o.savePath << ": not written, no sized wall\n";
  } else if (!o.savePath.empty() && !save(session, design, o.savePath)) {
    err << "kovrel-cli: " << session.messages.back().joined("\n") << "\n";
    status = kExitFile;
  }
  // Each output on its own: one that cannot be written is reported and the
  // others are still written.
  auto attempt = [&](auto&& write) {
    try {
      write();
    } catch (const EncodingError& e) {
      err << "kovrel-cli: " << e.what() << "\n";
      status = kExitFile;
    } catch (const FileError& e) {
      err << "kovrel-cli: " << e.what() << "\n";
      status = kExitFile;
    } catch (const DrawingError& e) {
      err << "kovrel-cli: " << (e.control().empty() ? "" : e.control() + ": ") << e.what() << "\n";
      status = kExitFile;
    } catch (const NonFiniteValue& e) {
      // The run's own checks keep these out; should one slip through, the
      // output is not written rather than written with a hole.
      err << "kovrel-cli: " << e.what() << "\n";
      status = kExitBlocked;
    }
  };
  const WallChoice choice = wallChoiceOf(session.conditions);
  if (!o.referencePath.empty()) {
    attempt([&] { writeOutput(o.referencePath, referenceTablesAsJson(session.conditions), out); });
  }
  if (!o.jsonPath.empty()) {
    attempt([&] {
      writeOutput(o.jsonPath,
                  resultsAsJson(session, o.drawing.options,
                                [&](JsonWriter& j) { writeDesignJson(j, design); }),
                  out);
    });
  }
  attempt([&] { writeDrawingOutputs(session, o.drawing); });
  if (!o.textPath.empty()) attempt([&] { writeTextReport(session.results, choice, o.textPath); });
  if (!o.wmfDir.empty()) {
    attempt([&] {
      makeFolder(o.wmfDir);
      writeMetafiles(session.results, choice, o.wmfDir);
    });
  }
  if (!o.svgDir.empty()) {
    attempt([&] {
      makeFolder(o.svgDir);
      writeSvgFigures(session.results, o.svgDir);
    });
  }
  if (!o.pdfPath.empty()) attempt([&] { exportPdf(session, o.pdfPath); });
  if (o.summary) {
    attempt([&] {
      out << (designSummaryAsked(o.design) ? designSummaryText(session, design)
                                           : summaryText(session));
    });
  }
  // The sizing report, unless standard output carries JSON.
  if (design.sizing && o.jsonPath != "-" && o.referencePath != "-") {
    out << design.sizing->fullReport();
  }
  return status;
}

}  // namespace kovrel
