// The kept fits of a folder found by specimen at once, so that a folder of thousands of
// specimens is matched with its interpretation file in one pass.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sites/interpretation.h"

namespace sites {

class InterpretationIndex {
  public:
    // The records must outlive the index.
    explicit InterpretationIndex(std::span<const Interpretation> records);

    // The records of a specimen, its name's letter case ignored, in the order of the file.
    std::span<const Interpretation* const> of(std::string_view specimen) const;
    // The first record of a specimen's component, or nothing.
    const Interpretation* find(std::string_view specimen, std::string_view component) const;

  private:
    std::unordered_map<std::string, std::vector<const Interpretation*>> bySpecimen_;
};

}  // namespace sites
