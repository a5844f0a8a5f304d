#pragma once
// Whether the results window still belongs to the design conditions: a run
// records the conditions it computed from, and any change after it (a file
// load, a typed value, a click, an undo) is seen by comparing the two, so an
// undo back to the computed conditions makes the results current again.
// Outputs of the results (text, metafiles, PDF, print, preview) ask before
// they write results that are out of date; the command line always computes
// before it writes.

#include "run/session.h"

namespace kovrel {

enum class ResultsState {
  Initial,    // no run has filled the results window yet
  Current,    // the last run computed from the conditions as they stand
  OutOfDate,  // the conditions changed after the run, or it stopped part-way
};

ResultsState resultsState(const Session& session);

inline bool resultsOutOfDate(const Session& session) {
  return resultsState(session) == ResultsState::OutOfDate;
}

// The conditions the results window shows results of: those of the last
// run, or the conditions as they stand before any run. Outputs take the wall
// type and the shear key (which pages exist) from here, never from
// conditions changed after the run.
const DesignConditions& conditionsOfResults(const Session& session);

// The question an output of out-of-date results asks; Yes runs the
// calculation first, No outputs nothing.
extern const char* const kOutOfDateQuestion;
// What the status bar and the panel of both cases say of results that are
// out of date.
extern const char* const kOutOfDateStatus;

}  // namespace kovrel
