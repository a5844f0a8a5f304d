#include "evaluation/load_cases.h"

#include <cmath>
#include <string>

#include "conditions/allowable_stresses.h"
#include "conditions/control_input.h"
#include "conditions/design_window.h"
#include "conditions/seismic_aids.h"
#include "conditions/window_rules.h"

namespace kovrel {
namespace {

const char* const kAllowables[5] = {"Edit23", "Edit24", "Edit25", "Edit26", "Edit27"};
const char* const kWindowAllowables[5] = {"Form9.Edit1", "Form9.Edit2", "Form9.Edit3",
                                          "Form9.Edit4", "Form9.Edit5"};

// The allowable stresses were taken from the allowable-stresses window: it is
// on the conditions' load case and shows the same five numbers.
bool allowablesFromWindow(const DesignConditions& dc) {
  if (dc.index("Form9.RadioGroup4") != dc.index("RadioGroup5")) return false;
  for (int i = 0; i < 5; ++i) {
    double a = 0, b = 0;
    if (!parseDecimal(dc.text(kAllowables[i]), a) ||
        !parseDecimal(dc.text(kWindowAllowables[i]), b) || a != b) {
      return false;
    }
  }
  return true;
}

bool positive(const std::string& text) {
  double v = 0;
  return parseDecimal(text, v) && v > 0;
}

// The standard value kh0 of the medium earthquake for the ground type the soil
// layers give through Tg; empty without layers (or with a layer value the
// aid refuses).
void standardValueFromLayers(DesignConditions& dc, CaseDerivation& d, std::string& kh0) {
  const std::string shown = dc.text("Edit53");
  try {
    computeTg(dc);
  } catch (const ConversionError&) {
  } catch (const SeismicAidError&) {
  }
  const std::string tgText = dc.text("Edit53");
  dc.setText("Edit53", shown);
  double tg = 0;
  if (tgText.rfind("Tg=", 0) != 0 || !parseDecimal(tgText.substr(3), tg)) return;
  // The ground types of the aid's table: Ⅰ種 Tg < 0.2, Ⅱ種 0.2 ≦ Tg < 0.6, Ⅲ種 0.6 ≦ Tg.
  const int column = tg < 0.2 ? 1 : tg < 0.6 ? 2 : 3;
  DesignConditions scratch;
  DesignWindow aids;
  fillSeismicTables(scratch, aids);
  kh0 = aids.standardValues.cell(column, 1);
  d.groundType = aids.standardValues.cell(column, 0);
  d.tg = tgText;
}

// Edit61 of the switched seismic case: the conditions' kh, or the proposal.
void chooseKh(const DesignConditions& given, DesignConditions& dc, CaseDerivation& d) {
  const std::string& held = given.text("Edit61");
  if (positive(held)) {
    dc.setText("Edit61", held);
    dc.setText("ComboBox5", given.text("ComboBox5"));
    dc.setText("ComboBox6", given.text("ComboBox6"));
    d.kh = held;
    d.khSource = KhSource::Conditions;
    return;
  }
  // The switch proposed kh0 "0.12" and Cz "1.0"; the conditions' own factors,
  // or the ground type of their layers, come first.
  std::string kh0 = given.text("ComboBox5");
  if (!positive(kh0)) {
    kh0.clear();
    standardValueFromLayers(dc, d, kh0);
    if (kh0.empty()) kh0 = dc.text("ComboBox5");
  }
  std::string cz = given.text("ComboBox6");
  if (!positive(cz)) cz = dc.text("ComboBox6");
  dc.setText("ComboBox5", kh0);
  dc.setText("ComboBox6", cz);
  proposeKh(dc);
  d.kh = dc.text("Edit61");
  d.khSource = KhSource::Proposal;
  d.heldKh = held;
  d.kh0 = kh0;
  d.cz = cz;
}

}  // namespace

LoadCaseConditions loadCaseOf(const DesignConditions& given, int loadCase) {
  LoadCaseConditions out{given, {}};
  DesignConditions& dc = out.conditions;
  CaseDerivation& d = out.derivation;
  d.loadCase = loadCase;
  dc.setRuleHook(nullptr);
  if (given.index("RadioGroup5") == loadCase) {
    if (loadCase == 1) d.kh = dc.text("Edit61");
    return out;
  }
  // The user's two clicks, with the rules of both windows on this copy only.
  d.derived = true;
  const bool fromWindow = allowablesFromWindow(given);
  DesignWindow window;
  WindowRuleLinks links;
  links.allowableStresses = [](DesignConditions& c) { recomputeAllowableStresses(c); };
  dc.setRuleHook(windowRulesHook(window, links));
  applyControlInput(dc, "RadioGroup5", std::to_string(loadCase));
  applyControlInput(dc, "Form9.RadioGroup4", std::to_string(loadCase));
  dc.setRuleHook(nullptr);
  // "設計条件に転記" for allowable stresses that came from the window.
  if (fromWindow) {
    transferAllowableStresses(dc);
    d.allowablesFromWindow = true;
  }
  if (loadCase == 1) chooseKh(given, dc, d);
  return out;
}

int selectedLoadCase(const DesignConditions& conditions) {
  return conditions.index("RadioGroup5") == 1 ? 1 : 0;
}

BothCases evaluateBothCases(const DesignConditions& conditions) {
  BothCases both;
  both.selectedCase = selectedLoadCase(conditions);
  for (int loadCase = 0; loadCase < 2; ++loadCase) {
    Evaluation& e = loadCase == 0 ? both.normal : both.seismic;
    CaseDerivation& d = loadCase == 0 ? both.normalDerivation : both.seismicDerivation;
    try {
      LoadCaseConditions c = loadCaseOf(conditions, loadCase);
      d = c.derivation;
      e = evaluate(c.conditions);
    } catch (const ConversionError& error) {
      d.loadCase = loadCase;
      e = noVerdicts(EvaluationStatus::NotANumber, conversionMessage(error));
    } catch (const SeismicAidError& error) {
      d.loadCase = loadCase;
      e = noVerdicts(EvaluationStatus::NotANumber, error.what());
    }
  }
  return both;
}

std::string derivationNote(const CaseDerivation& d) {
  std::string note =
      d.derived ? (d.loadCase == 1 ? "地震時に切替" : "常時に切替") : "設計条件の荷重ケース";
  if (d.loadCase == 1) {
    note += " kh=" + d.kh;
    if (d.khSource == KhSource::Conditions) {
      note += "(設計条件の値)";
    } else {
      note += "(提案値: 標準値kh0=" + d.kh0;
      if (!d.groundType.empty()) note += "(" + d.groundType + "地盤 " + d.tg + " 中規模地震)";
      note += "×補正係数Cz=" + d.cz + "、設計条件のkh=" + d.heldKh + "に代えて)";
    }
  }
  if (d.derived) {
    note += d.allowablesFromWindow ? std::string(" 許容応力度=許容応力度画面の") +
                                         (d.loadCase == 1 ? "地震時" : "常時") + "の値"
                                   : std::string(" 許容応力度=設計条件の値のまま");
  }
  return note;
}

}  // namespace kovrel
