#pragma once
// The sizing search: among the walls the free dimensions' grids span, the
// one with the least concrete per metre of wall (the wall body with its key)
// that passes every check (the four stability checks and every designed
// member without 不可) in the case the conditions select or in both cases.
// The dimensions not set free stay as they are.
//
// The concrete area grows with every searchable dimension but the key's
// position, so the candidates are tried in the order of their area (a
// best-first walk over the grid, each candidate reached from the one with
// one step less): the first that passes is the least, and nothing above it
// is evaluated. A candidate that fails a stability check is not designed
// further. The key's position leaves the area as it is and is tried, nearest
// to the conditions' own first, for each candidate.
//
// A pure function of its options: Options in, Result out. Progress and
// cancelling work from another thread; the search works on its own copies.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "conditions/design_conditions.h"
#include "evaluation/evaluation.h"
#include "evaluation/load_cases.h"
#include "sizing/dimensions.h"

namespace kovrel {

struct SizingProgress {
  std::size_t evaluated = 0;  // candidates evaluated so far
  // How far the search has come through the concrete areas of the grid, from
  // its least (0) to its largest (1): it only grows.
  double fraction = 0;
  double area = 0;  // m2 per metre, of the candidates being tried
};

struct SizingOptions {
  // The dimensions to vary; empty: defaultFreeDimensions with default bounds.
  std::vector<FreeDimension> free;
  // Pass in the normal and the seismic case (evaluateBothCases' derivation);
  // otherwise in the case the conditions select.
  bool bothCases = false;
  // Evaluations the search may spend before it gives up.
  std::size_t maxCandidates = 200'000;
  // Called on the searching thread about every 64 evaluations and at the end.
  std::function<void(const SizingProgress&)> progress;
  // Set from any thread; the search stops before its next evaluation.
  const std::atomic<bool>* cancel = nullptr;

  // Why these options cannot size the conditions (a dimension the wall does
  // not have, bounds reversed, no step, a dimension twice); empty when they
  // can.
  std::string problem(const DesignConditions& conditions) const;
};

enum class SizingOutcome {
  Found,         // the least wall that passes
  NoneInBounds,  // every candidate of the grid fails
  LimitReached,  // maxCandidates spent before one passed
  Cancelled,
  Invalid,  // the options or the conditions cannot be searched
};

// One control the sized wall holds otherwise than the conditions.
struct DimensionChange {
  std::string control;
  std::string label;
  std::string before, after;  // texts as the controls hold them
};

struct SizingResult {
  SizingOutcome outcome = SizingOutcome::Invalid;
  std::string problem;  // Invalid: the reason
  std::vector<FreeDimension> free;
  // The sized wall (Found) or, otherwise, the candidate whose checks came
  // closest to passing: its value of each free dimension (mm, in the order
  // of `free`), every control it changes, and its conditions.
  bool hasCandidate = false;
  std::vector<double> values;
  std::vector<DimensionChange> changes;
  DesignConditions conditions;
  double area = 0;          // its concrete, m2 per metre of wall
  double originalArea = 0;  // the conditions' own wall
  // Its evaluation in each case searched (normal, seismic or the selected one).
  std::vector<Evaluation> evaluations;
  std::vector<CaseDerivation> derivations;
  std::size_t evaluated = 0;
  double seconds = 0;

  // One line: what was found, its concrete, the candidates and the time.
  std::string briefReport() const;
  // The brief line, the searched bounds, each changed control, and each
  // check of each case with its number, required value and margin; for a
  // search without result the checks that fail in its best candidate.
  std::string fullReport() const;
};

// The conditions are copied at the start; a caller that keeps changing its
// own while the search runs passes a copy.
SizingResult sizeWall(const DesignConditions& conditions, const SizingOptions& options = {});

// The sized wall's changes applied to `conditions` through the one input
// path, with the window's rules, as a user would type them.
void applySizing(DesignConditions& conditions, const std::vector<DimensionChange>& changes);

}  // namespace kovrel
