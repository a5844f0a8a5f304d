#pragma once
// The normal and the seismic case of one wall side by side. The case the
// conditions select is the conditions themselves; the other is derived from
// them as the user would switch it at the window: the load-case switch
// (RadioGroup5, whose rule proposes kh) and the allowable-stresses window's
// case (Form9.RadioGroup4), each through applyControlInput on a copy with the
// window's rules, then the values the switch proposed put right:
// - kh: the seismic case keeps the kh the conditions hold; when that is 0 (or
//   no number: the seismic page never filled) it takes the seismic aids'
//   proposal kh = Cz · kh0, with the conditions' regional factor Cz and the
//   standard value kh0 of their ground type (the standard value they hold, or
//   the medium-earthquake value of the ground type the soil layers' Tg gives,
//   or Ⅰ種 without layers).
// - allowable stresses: when the conditions' allowable stresses are the ones
//   the allowable-stresses window proposes for their case, the derived case
//   takes the window's values for it, as "設計条件に転記" would; values typed
//   by hand stay as they are (and the derivation says so).
// Nothing of this reaches the conditions, the report or the files.

#include <string>

#include "conditions/design_conditions.h"
#include "evaluation/evaluation.h"

namespace kovrel {

enum class KhSource {
  Conditions,  // the kh the conditions hold
  Proposal,    // the seismic aids' proposal Cz · kh0
};

// How one case came about.
struct CaseDerivation {
  int loadCase = 0;
  // Switched from the case the conditions select.
  bool derived = false;
  // A derived case took the allowable-stresses window's values for it; false
  // when it kept allowable stresses typed by hand.
  bool allowablesFromWindow = false;
  // The seismic case's coefficient as Edit61 holds it, where it came from, and
  // the conditions' own text it replaced (KhSource::Proposal).
  std::string kh;
  KhSource khSource = KhSource::Conditions;
  std::string heldKh;
  // The proposal's factors (KhSource::Proposal): standard value and regional
  // factor as the combo boxes hold them, and the ground type with the Tg it
  // was read from when the soil layers gave it ("Ⅱ種", "Tg=0.35").
  std::string kh0, cz, groundType, tg;
};

struct LoadCaseConditions {
  DesignConditions conditions;  // a copy without rule hook
  CaseDerivation derivation;
};

// The conditions of loadCase (0 normal, 1 seismic). Throws ConversionError or
// SeismicAidError only where the window would (a kh0 or Cz beyond single
// precision); a kh0 or Cz that is no number falls back to the window's own
// proposal.
LoadCaseConditions loadCaseOf(const DesignConditions& conditions, int loadCase);

// The case the conditions select: 0 normal, 1 seismic.
int selectedLoadCase(const DesignConditions& conditions);

struct BothCases {
  int selectedCase = 0;  // the case the conditions select
  Evaluation normal;
  Evaluation seismic;
  CaseDerivation normalDerivation;
  CaseDerivation seismicDerivation;

  const Evaluation& evaluation(int loadCase) const { return loadCase == 0 ? normal : seismic; }
  const CaseDerivation& derivation(int loadCase) const {
    return loadCase == 0 ? normalDerivation : seismicDerivation;
  }
};

// Both cases evaluated. A case that cannot be derived (a proposal beyond
// single precision) is reported as not a number, with the reason.
BothCases evaluateBothCases(const DesignConditions& conditions);

// What the summary says about the case, after its name: whether it is the
// conditions' case or switched from it, for the seismic case the kh with its
// origin, and for a switched case the allowable stresses it took, e.g.
// "設計条件の荷重ケース kh=0.20(設計条件の値)" or "地震時に切替 kh=0.15(提案値:
// 標準値kh0=0.15(Ⅱ種地盤 Tg=0.35 中規模地震)×補正係数Cz=1.0、設計条件のkh=0.0に代えて)
// 許容応力度=許容応力度画面の地震時の値".
std::string derivationNote(const CaseDerivation& derivation);

}  // namespace kovrel
