#pragma once
// The fast evaluation of one wall in the load case its conditions select: the
// numbers and judgements of a calculation run (input checks, stability and
// member design) without report lines, grids or charts. It computes through
// the same functions as the run (computeStability, computeMemberDesign), so
// its verdicts and governing numbers are the run's. Sizing, remedies, batch
// runs and the summary of both load cases stand on it.

#include <string>

#include "conditions/design_conditions.h"
#include "engine/calculation_state.h"
#include "engine/stability_judgement.h"
#include "evaluation/check_result.h"

namespace kovrel {

enum class EvaluationStatus {
  Finished,    // every check has its verdict (NG verdicts are results)
  Blocked,     // an input check blocked the case
  NotANumber,  // a design condition read as a number is none
  NotFinite,   // a result came out infinite or undefined
};

struct Evaluation {
  EvaluationStatus status = EvaluationStatus::Finished;
  int loadCase = 0;  // 0 normal, 1 seismic
  double kh = 0;     // design horizontal seismic coefficient of the case (0 normal)
  // The member design ran: a ground reaction exists (bearingState 0 to 2)
  // and the backfill has an earth pressure.
  bool membersDesigned = false;
  // A seismic backfill slope that cannot stand (β + θ ≥ φ): no earth
  // pressure, so no check could be made and each is NG.
  bool noEarthPressure = false;
  CheckResults checks{};
  // Concrete of the wall body (item W_A), m2 per metre of wall.
  double concreteArea = 0;
  // Why the case has no verdicts (status other than Finished): the message
  // the run would show, its lines joined with "\n"; the blocking findings one
  // after the other.
  std::string reason;

  const CheckResult& check(CheckId id) const { return checks[std::size_t(id)]; }
  // Finished, and every check that applies is OK; a case whose member design
  // could not run does not pass.
  bool passes() const;
  // The first check that applies and is NG, in the order of CheckId; null
  // when every check passes or the case did not finish.
  const CheckResult* firstFailure() const;
};

struct EvaluationOptions {
  // Skip the member design once a stability check has failed: the case
  // fails either way, and the search needs no more. The member checks then
  // do not apply.
  bool stopAtFailedStability = false;
};

// The four stability checks of a state as the stability computation left it,
// judged as the report judges them; the member checks do not apply.
CheckResults judgeStabilityChecks(const TAntei& state, const OverturningRule& rule);

// Evaluates the conditions as they stand. Like a run, the member design may
// select a bar combo's entry that its text names; nothing else changes.
// An evaluation with every check named and none applying, and why.
Evaluation noVerdicts(EvaluationStatus status, std::string reason = {});

Evaluation evaluate(DesignConditions& conditions, const EvaluationOptions& options = {});

}  // namespace kovrel
