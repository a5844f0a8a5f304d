#include "sizing/sizing_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <queue>

#include "conditions/control_input.h"
#include "conditions/seismic_aids.h"
#include "sizing/concrete_area.h"

namespace kovrel {
namespace {

constexpr int kMaxOrdered = int(kDimensionCount);

// A grid point of the dimensions that order the search (all free ones but the
// key's position), with its concrete area on a 1e-9 m2 grid so that equal
// areas compare equal whatever the rounding of their sums.
struct Node {
  long long area = 0;
  std::array<int, kMaxOrdered> k{};
  int last = 0;  // its last index above 0: children step this one or later
};

struct Later {
  bool operator()(const Node& a, const Node& b) const {
    if (a.area != b.area) return a.area > b.area;
    return a.k > b.k;
  }
};

long long areaKey(double area) {
  return std::llround(area * 1e9);
}

// One case's conditions and the writer that sets candidates into them.
struct SearchCase {
  LoadCaseConditions c;
  DimensionWriter writer;
};

// How near a failing candidate came: fewer failing checks first, then fewer
// without a number, then the smaller worst utilisation.
struct Closeness {
  int failing = std::numeric_limits<int>::max();
  int uncomputable = std::numeric_limits<int>::max();
  double worst = std::numeric_limits<double>::infinity();
  bool operator<(const Closeness& o) const {
    if (failing != o.failing) return failing < o.failing;
    if (uncomputable != o.uncomputable) return uncomputable < o.uncomputable;
    return worst < o.worst;
  }
};

Closeness closenessOf(const std::vector<Evaluation>& evaluations) {
  Closeness c{0, 0, 0};
  for (const Evaluation& e : evaluations) {
    if (e.status != EvaluationStatus::Finished) return {};
    for (const CheckResult& check : e.checks) {
      if (!check.applies) continue;
      if (!check.ok) ++c.failing;
      if (!check.computable) ++c.uncomputable;
      if (check.computable) c.worst = std::max(c.worst, check.utilisation);
    }
  }
  return c;
}

class Search {
 public:
  Search(const DesignConditions& given, const SizingOptions& options, SizingResult& result)
      : given_(given), options_(options), result_(result) {}

  void run() {
    if (!prepare()) return;
    std::priority_queue<Node, std::vector<Node>, Later> open;
    Node root;
    root.area = areaKey(areaOf(root.k));
    open.push(root);
    const double least = areaOf(root.k);
    std::array<int, kMaxOrdered> top{};
    for (int i = 0; i < ordered_; ++i) top[std::size_t(i)] = count_[std::size_t(i)] - 1;
    const double most = areaOf(top);
    while (!open.empty()) {
      const Node node = open.top();
      open.pop();
      if (evaluated_ >= options_.maxCandidates) {
        finish(SizingOutcome::LimitReached);
        return;
      }
      if (options_.cancel && options_.cancel->load()) {
        finish(SizingOutcome::Cancelled);
        return;
      }
      if (tryCandidate(node.k)) {
        finish(SizingOutcome::Found);
        return;
      }
      for (int d = node.last; d < ordered_; ++d) {
        if (node.k[std::size_t(d)] + 1 >= count_[std::size_t(d)]) continue;
        Node child = node;
        ++child.k[std::size_t(d)];
        child.last = d;
        child.area = areaKey(areaOf(child.k));
        open.push(child);
      }
      if (options_.progress && evaluated_ >= nextProgress_) {
        nextProgress_ = evaluated_ + 64;
        const double area = double(node.area) * 1e-9;
        options_.progress({evaluated_, most > least ? (area - least) / (most - least) : 1.0, area});
      }
    }
    finish(SizingOutcome::NoneInBounds);
  }

 private:
  bool prepare() {
    result_.free = options_.free;
    if (result_.free.empty()) {
      for (Dimension d : defaultFreeDimensions(given_)) {
        result_.free.push_back(defaultBounds(given_, d));
      }
    }
    SizingOptions checked = options_;
    checked.free = result_.free;
    result_.problem = checked.problem(given_);
    if (!result_.problem.empty()) return false;
    // The cases to pass, each a copy as the window would switch it.
    const int selected = given_.index("RadioGroup5") == 1 ? 1 : 0;
    for (int loadCase = 0; loadCase < 2; ++loadCase) {
      if (!options_.bothCases && loadCase != selected) continue;
      LoadCaseConditions c = loadCaseOf(given_, loadCase);
      DimensionWriter writer(c.conditions);
      cases_.push_back({std::move(c), writer});
    }
    for (const FreeDimension& f : result_.free) {
      if (f.dimension == Dimension::KeyPosition) {
        inner_ = f;
        hasInner_ = true;
        continue;
      }
      dims_[std::size_t(ordered_)] = f;
      count_[std::size_t(ordered_)] = f.count();
      ++ordered_;
    }
    if (hasInner_) innerOrder();
    areaConditions_ = cases_.front().c.conditions;
    areaWriter_ = std::make_unique<DimensionWriter>(areaConditions_);
    result_.originalArea = concreteArea(given_);
    return true;
  }

  // The key positions nearest to the conditions' own first.
  void innerOrder() {
    const double own = dimensionValue(given_, Dimension::KeyPosition);
    for (int k = 0; k < inner_.count(); ++k) innerValues_.push_back(inner_.value(k));
    std::stable_sort(innerValues_.begin(), innerValues_.end(),
                     [&](double a, double b) { return std::fabs(a - own) < std::fabs(b - own); });
  }

  double areaOf(const std::array<int, kMaxOrdered>& k) {
    for (int i = 0; i < ordered_; ++i) {
      const FreeDimension& f = dims_[std::size_t(i)];
      areaWriter_->set(areaConditions_, f.dimension, f.value(k[std::size_t(i)]));
    }
    return concreteArea(areaConditions_);
  }

  void setCandidate(const std::array<int, kMaxOrdered>& k) {
    for (SearchCase& sc : cases_) {
      for (int i = 0; i < ordered_; ++i) {
        const FreeDimension& f = dims_[std::size_t(i)];
        sc.writer.set(sc.c.conditions, f.dimension, f.value(k[std::size_t(i)]));
      }
    }
  }

  // Every case in turn, the next only when the one before passed.
  bool passesEveryCase() {
    EvaluationOptions fast;
    fast.stopAtFailedStability = true;
    for (SearchCase& sc : cases_) {
      ++evaluated_;
      scratch_.push_back(evaluate(sc.c.conditions, fast));
      if (!scratch_.back().passes()) return false;
    }
    return true;
  }

  bool tryCandidate(const std::array<int, kMaxOrdered>& k) {
    setCandidate(k);
    const std::size_t positions = hasInner_ ? innerValues_.size() : 1;
    for (std::size_t p = 0; p < positions; ++p) {
      if (hasInner_) {
        for (SearchCase& sc : cases_) {
          sc.writer.set(sc.c.conditions, Dimension::KeyPosition, innerValues_[p]);
        }
      }
      scratch_.clear();
      const bool passed = passesEveryCase();
      if (passed || !hasBest_ || closenessOf(scratch_) < best_) {
        best_ = closenessOf(scratch_);
        hasBest_ = true;
        bestK_ = k;
        bestInner_ = hasInner_ ? innerValues_[p] : 0.0;
      }
      if (passed) return true;
      if (options_.cancel && options_.cancel->load()) break;
    }
    return false;
  }

  // The chosen (or closest) candidate into the result, with its full
  // evaluation in each case and every control it changes.
  void finish(SizingOutcome outcome) {
    result_.outcome = outcome;
    result_.evaluated = evaluated_;
    if (hasBest_) {
      result_.hasCandidate = true;
      DesignConditions sized = given_;
      sized.setRuleHook(nullptr);
      DimensionWriter writer(sized);
      for (int i = 0; i < ordered_; ++i) {
        const FreeDimension& f = dims_[std::size_t(i)];
        writer.set(sized, f.dimension, f.value(bestK_[std::size_t(i)]));
      }
      if (hasInner_) writer.set(sized, Dimension::KeyPosition, bestInner_);
      for (const FreeDimension& f : result_.free) {
        result_.values.push_back(dimensionValue(sized, f.dimension));
      }
      // Each free dimension's own control first, then what follows from them.
      std::vector<std::string> controls;
      for (const FreeDimension& f : result_.free)
        controls.push_back(writer.controls(f.dimension)[0]);
      for (const FreeDimension& f : result_.free) {
        const std::vector<std::string> own = writer.controls(f.dimension);
        controls.insert(controls.end(), own.begin() + 1, own.end());
      }
      for (const std::string& control : controls) {
        const bool listed =
            std::any_of(result_.changes.begin(), result_.changes.end(),
                        [&](const DimensionChange& c) { return c.control == control; });
        if (listed || sized.text(control) == given_.text(control)) continue;
        result_.changes.push_back(
            {control, given_.control(control).label, given_.text(control), sized.text(control)});
      }
      result_.area = concreteArea(sized);
      for (const SearchCase& sc : cases_) {
        LoadCaseConditions c = loadCaseOf(sized, sc.c.derivation.loadCase);
        result_.derivations.push_back(c.derivation);
        result_.evaluations.push_back(evaluate(c.conditions));
      }
      result_.conditions = std::move(sized);
    }
    if (options_.progress) {
      options_.progress({evaluated_, 1.0, result_.area});
    }
  }

  const DesignConditions& given_;
  const SizingOptions& options_;
  SizingResult& result_;
  std::vector<SearchCase> cases_;
  std::array<FreeDimension, kMaxOrdered> dims_{};
  std::array<int, kMaxOrdered> count_{};
  int ordered_ = 0;
  FreeDimension inner_;
  bool hasInner_ = false;
  std::vector<double> innerValues_;
  DesignConditions areaConditions_;
  std::unique_ptr<DimensionWriter> areaWriter_;
  std::size_t evaluated_ = 0, nextProgress_ = 64;
  std::vector<Evaluation> scratch_;
  bool hasBest_ = false;
  Closeness best_;
  std::array<int, kMaxOrdered> bestK_{};
  double bestInner_ = 0;
};

}  // namespace

std::string SizingOptions::problem(const DesignConditions& conditions) const {
  std::array<bool, kDimensionCount> seen{};
  for (const FreeDimension& f : free) {
    if (seen[std::size_t(f.dimension)]) {
      return std::string(dimensionName(f.dimension)) + ": 同じ寸法が二度指定されています";
    }
    seen[std::size_t(f.dimension)] = true;
    std::string why = freeDimensionProblem(conditions, f);
    if (!why.empty()) return why;
  }
  if (maxCandidates == 0) return "評価数の上限が0です";
  return "";
}

SizingResult sizeWall(const DesignConditions& conditions, const SizingOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  SizingResult result;
  try {
    Search(conditions, options, result).run();
  } catch (const ConversionError& e) {
    result = SizingResult{};
    result.problem = conversionMessage(e);
  } catch (const SeismicAidError& e) {
    result = SizingResult{};
    result.problem = e.what();
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

void applySizing(DesignConditions& conditions, const std::vector<DimensionChange>& changes) {
  for (const DimensionChange& c : changes) applyControlInput(conditions, c.control, c.after);
}

}  // namespace kovrel
