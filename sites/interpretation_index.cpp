/*
 * Files pointers to the caller's records under upper-cased specimen names once, so each later
 * lookup is a hash probe and a short scan.
 */
#include "sites/interpretation_index.h"

#include "platform/dos_names.h"

namespace sites {

InterpretationIndex::InterpretationIndex(std::span<const Interpretation> records) {
    bySpecimen_.reserve(records.size());
    for (const Interpretation& record : records) {
        // `of` folds its argument the same way, so "12a" and "12A" reach one list.
        bySpecimen_[platform::upperAscii(record.specimen)].push_back(&record);
    }
}

std::span<const Interpretation* const> InterpretationIndex::of(std::string_view specimen) const {
    const auto found = bySpecimen_.find(platform::upperAscii(specimen));
    if (found == bySpecimen_.end()) {
        return {};
    }
    return found->second;
}

const Interpretation* InterpretationIndex::find(std::string_view specimen,
                                                std::string_view component) const {
    // An unknown specimen gives an empty span; components must match exactly, letter case
    // included.
    for (const Interpretation* record : of(specimen)) {
        if (record->component == component) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace sites
