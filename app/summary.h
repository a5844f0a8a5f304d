#pragma once
// The short human-readable summary of a run for the command line.

#include <string>

#include "run/session.h"

namespace kovrel {

std::string summaryText(const Session& session);

// Its first two lines: the wall type (with its shear key) and the load case.
std::string summaryHeader(const DesignConditions& dc);

}  // namespace kovrel
