#include "run/results_origin.h"

#include "conditions/control_changes.h"

namespace kovrel {

const char* const kOutOfDateQuestion = "設計条件が変更されています。計算してから出力しますか。";
const char* const kOutOfDateStatus = "設計条件変更後 未計算";

ResultsState resultsState(const Session& session) {
  if (session.resultsPartial) return ResultsState::OutOfDate;
  if (!session.resultsConditions) return ResultsState::Initial;
  return sameConditions(*session.resultsConditions, session.conditions) ? ResultsState::Current
                                                                        : ResultsState::OutOfDate;
}

const DesignConditions& conditionsOfResults(const Session& session) {
  return session.resultsConditions ? *session.resultsConditions : session.conditions;
}

}  // namespace kovrel
