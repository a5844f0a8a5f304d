#include "evaluation/evaluation.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "base/messages.h"
#include "base/non_finite.h"
#include "engine/design_loader.h"
#include "engine/input_checks.h"
#include "engine/load_items.h"
#include "engine/stability_judgement.h"
#include "run/calculation.h"
#include "run/member_design.h"
#include "run/stability_pipeline.h"

namespace kovrel {
namespace {

// A utilisation beyond any margin: no capacity left to share the demand.
constexpr double kNoCapacity = 1000.0;

double share(double demand, double capacity) {
  if (capacity > 0) return std::fmin(demand / capacity, kNoCapacity);
  return demand > 0 ? kNoCapacity : 0.0;
}

CheckResult stabilityCheck(CheckId id, CheckSense sense) {
  CheckResult c;
  c.id = id;
  c.applies = true;
  c.sense = sense;
  return c;
}

}  // namespace

CheckResults judgeStabilityChecks(const TAntei& s, const OverturningRule& rule) {
  CheckResults checks{};
  for (std::size_t i = 0; i < kCheckCount; ++i) checks[i].id = CheckId(i);
  CheckResult sliding = stabilityCheck(CheckId::Sliding, CheckSense::AtLeast);
  CheckResult overturning = stabilityCheck(CheckId::Overturning, CheckSense::AtLeast);
  CheckResult bearing = stabilityCheck(CheckId::Bearing, CheckSense::AtMost);
  CheckResult ultimate = stabilityCheck(CheckId::UltimateBearing, CheckSense::AtMost);
  // A backfill slope that cannot stand in the earthquake has no earth
  // pressure: no check can be made, and each is NG, as the report says.
  if (!s.backfillUnstable) {
    const SlidingVerdict sv = judgeSliding(s);
    sliding.computable = sv.computable;
    sliding.ok = sv.ok;
    sliding.value = sv.fs;
    sliding.required = sv.required;
    sliding.infinite = sv.computable && sv.infinite;
    if (sv.computable && !sv.infinite) sliding.utilisation = share(sv.required, sv.fs);

    const OverturningVerdict ov = judgeOverturning(s, rule);
    overturning.computable = ov.resultant;
    overturning.ok = ov.ok;
    overturning.value = ov.value;
    overturning.required = ov.required;
    overturning.infinite = ov.infinite;
    if (ov.safetyFactor) {
      if (!ov.infinite) overturning.utilisation = share(ov.required, ov.value);
    } else {
      overturning.sense = CheckSense::AtMost;
      if (ov.resultant) overturning.utilisation = share(ov.value, ov.required);
    }

    const BearingVerdict bv = judgeBearing(s);
    bearing.computable = bv.computable;
    bearing.ok = bv.ok;
    bearing.q1 = bv.q1;
    bearing.q2 = bv.q2;
    bearing.value = std::fmax(bv.q1, bv.q2);
    bearing.required = bv.qa;
    if (bv.computable) bearing.utilisation = share(bearing.value, bv.qa);

    const UltimateBearingVerdict uv = judgeUltimateBearing(s);
    ultimate.computable = uv.computable;
    ultimate.ok = uv.ok;
    ultimate.value = uv.pressure;
    ultimate.required = uv.allowed;
    if (uv.computable) ultimate.utilisation = share(uv.pressure, uv.allowed);
  }
  checks[std::size_t(CheckId::Sliding)] = sliding;
  checks[std::size_t(CheckId::Overturning)] = overturning;
  checks[std::size_t(CheckId::Bearing)] = bearing;
  checks[std::size_t(CheckId::UltimateBearing)] = ultimate;
  return checks;
}

namespace {

// The run's pages refuse a number that is not finite; without pages the
// evaluation looks at the same numbers as each member is designed.
void requireFinite(const char* member, std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) throw NonFiniteValue(std::string(member));
  }
}

void requireFinite(const char* member, const BarSelection& b, const SectionStresses& st) {
  requireFinite(member, {b.requiredAs, b.x, b.providedAs, st.x, st.sigmaC, st.sigmaS, st.tau});
}

void requireFinite(const char* member, const StemForces& f) {
  requireFinite(member, {f.depth, f.thickness, f.earthH, f.earthArm, f.earthMoment, f.weight,
                         f.inertia, f.inertiaArm, f.inertiaMoment, f.waterH, f.waterArm,
                         f.waterMoment, f.waterDepth, f.moment, f.shear, f.shearSh});
}

// The member verdicts into the checks, in the order the design reaches them.
class MemberVerdicts final : public MemberDesignSteps {
 public:
  explicit MemberVerdicts(CheckResults& checks) : checks_(checks) {}

  void stemChecked(const TAntei&, const StemDesign& d) override {
    const char* m = "たて壁";
    requireFinite(m, d.fixedEnd);
    requireFinite(m, d.bars, d.stresses);
    requireFinite(m, {d.ce, d.pt, d.cpt, d.tauA, d.anchorage.l1, d.anchorage.l2, d.anchorage.lo,
                      d.shear.sh, d.shear.tau, d.wedgePa, d.wedgePv, d.wedgeKh, d.wedgeKv, d.wedgeW,
                      d.wedgeOmega, d.wedgeDelta, d.wedgeL, d.wedgeZc, d.wedgeHc});
    for (const StemColumn& c : d.columns) {
      requireFinite(m, c.forces);
      requireFinite(m,
                    {c.requiredAs, c.providedAs, c.stresses.x, c.stresses.sigmaC, c.stresses.sigmaS,
                     c.stresses.tau, c.shear.sh, c.shear.tau, c.ce, c.pt, c.cpt, c.tauA});
    }
  }
  void toeDesigned(const TAntei&, const ToeDesign& d) override {
    const char* m = "つま先版";
    requireFinite(m, d.bars, d.stresses);
    requireFinite(
        m, {d.s, d.v, d.mr, d.ms, d.m, d.d, d.dh, d.tauM, d.ce, d.pt, d.cpt, d.a, d.cdc, d.tauCa});
  }
  void heelDesigned(const TAntei&, const HeelDesign& d) override {
    const char* m = "かかと版";
    requireFinite(m, d.bars, d.stresses);
    for (const HeelLoads& l : {d.root, d.outer}) {
      requireFinite(m, {l.wc, l.ws, l.wq, l.pv, l.q, l.wf, l.sf});
    }
    requireFinite(m, {d.length, d.lh,    d.tc,  d.x1, d.x2,  d.x3,     d.x4, d.x5,  d.x6,
                      d.x7,     d.pvEnd, d.pvH, d.v,  d.mr,  d.ms,     d.m,  d.s,   d.d,
                      d.dh,     d.tauM,  d.ce,  d.pt, d.cpt, d.lPrime, d.a,  d.cdc, d.tauCa});
  }
  void keyDesigned(const TAntei&, const KeyDesign& d) override {
    if (!d.present) return;
    const char* m = "突起";
    requireFinite(m, d.bars, d.stresses);
    requireFinite(m, {d.ht, d.m, d.height, d.width, d.dk, d.pt, d.a, d.ce, d.cpt, d.cdc, d.tauCa});
  }
  void judged(const MemberJudgement& j) override {
    if (!std::isfinite(j.ratio)) throw NonFiniteValue(j.member + " 応力度比");
    CheckResult& c = checks_[std::size_t(memberCheck(j.member))];
    c.applies = true;
    c.computable = true;
    c.ok = j.ok;
    c.value = j.ratio;
    c.required = 1.0;
    c.sense = CheckSense::AtMost;
    c.utilisation = std::fmin(j.ratio, kNoCapacity);
  }

 private:
  static CheckId memberCheck(std::string_view member) {
    if (member == "つま先版") return CheckId::Toe;
    if (member == "かかと版") return CheckId::Heel;
    if (member == "突起") return CheckId::Key;
    return CheckId::Stem;
  }
  CheckResults& checks_;
};

std::string blockingFindings(const MessageLog& log) {
  std::string text;
  for (const Message& m : log) {
    if (m.kind != MessageKind::Block) continue;
    if (!text.empty()) text += "\n";
    text += m.joined("\n");
  }
  return text;
}

}  // namespace

bool Evaluation::passes() const {
  return status == EvaluationStatus::Finished && membersDesigned && firstFailure() == nullptr;
}

const CheckResult* Evaluation::firstFailure() const {
  if (status != EvaluationStatus::Finished) return nullptr;
  for (const CheckResult& c : checks) {
    if (c.applies && !c.ok) return &c;
  }
  return nullptr;
}

Evaluation noVerdicts(EvaluationStatus status, std::string reason) {
  Evaluation e;
  e.status = status;
  for (std::size_t i = 0; i < kCheckCount; ++i) e.checks[i].id = CheckId(i);
  e.reason = std::move(reason);
  return e;
}

Evaluation evaluate(DesignConditions& dc, const EvaluationOptions& options) {
  Evaluation e = noVerdicts(EvaluationStatus::Finished);
  try {
    // The input checks first, as the run makes them.
    MessageLog findings;
    if (checkDesignConditions(dc, findings)) {
      e = noVerdicts(EvaluationStatus::Blocked);
      e.reason = blockingFindings(findings);
      return e;
    }
    TAntei s;
    loadDesignConditions(s, dc);
    e.loadCase = s.loadCase;
    e.kh = s.kh;
    WedgeRecord backFaceWedge;
    computeStability(s, dc, backFaceWedge);
    e.checks = judgeStabilityChecks(s, overturningRule(dc, s.loadCase));
    e.noEarthPressure = s.backfillUnstable != 0;

    // The member-design gate of the run.
    const bool gate = s.bearingState != 3 && !s.backfillUnstable;
    bool stable = true;
    for (std::size_t i = 0; i < 4; ++i) stable = stable && e.checks[i].ok;
    if (gate && (stable || !options.stopAtFailedStability)) {
      MemberVerdicts verdicts(e.checks);
      computeMemberDesign(s, dc, backFaceWedge, verdicts);
      e.membersDesigned = true;
    }
    e.concreteArea = itemProperties(s, "W_A").area;
  } catch (const ConversionError& error) {
    e = noVerdicts(EvaluationStatus::NotANumber);
    e.reason = conversionMessage(error);
  } catch (const NonFiniteValue& error) {
    e = noVerdicts(EvaluationStatus::NotFinite);
    e.reason = nonFiniteMessage(error).joined("\n");
  }
  return e;
}

}  // namespace kovrel
