/*
 * Gathers the blocks that register themselves during static initialisation, and later runs them to
 * collect their rows.
 */
#include "frame/Comparison.h"

#include <set>
#include <stdexcept>
#include <utility>

namespace vybench {
namespace {

std::vector<Comparison> declared;

/// Filled while the program starts, in no order that could be relied on.
std::vector<void (*)()>& families() {
    // Built on first use, so a block in another file can register before this file's own statics
    // are ready.
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

void compare(std::string name, Work work, Baseline baseline, Target target) {
    declared.push_back({std::move(name), std::move(work), std::move(baseline), target});
}

bool addFamily(void (*declare)()) {
    families().push_back(declare);
    return true;
}

std::vector<Comparison> declareComparisons() {
    for (const auto declare : families()) declare();
    std::set<std::string> labels;
    for (const Comparison& comparison : declared) {
        if (!labels.insert(comparison.label()).second) {
            throw std::logic_error("two rows are labelled " + comparison.label());
        }
    }
    // Leaves the list empty for the next caller.
    return std::exchange(declared, {});
}

}  // namespace vybench
