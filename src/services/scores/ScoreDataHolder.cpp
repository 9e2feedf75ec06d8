/*
 * Fills a fixed array of rows from the front, in the order of the calls, and finds rows by id.
 */
#include "services/scores/ScoreDataHolder.h"

#include <algorithm>

namespace aiora {

ScoreDataModel* ScoreDataHolder::getScoreDataForId(const std::string& socialId) const {
    const auto slot = std::ranges::find_if(slots_, [&](const auto& row) { return row && row->socialId == socialId; });
    return slot == slots_.end() ? nullptr : slot->get();
}

void ScoreDataHolder::addScoreEntry(const std::string& name, const std::string& socialId, const std::string& score,
                                    const std::string& rank, const std::string& level,
                                    const std::vector<std::string>& levelScores) {
    if (containsId(socialId)) return;
    auto slot = std::find(slots_.begin(), slots_.end(), nullptr) - slots_.begin();
    // The first free slot is 0 to 49 for a plain row. At 50 the "..." row goes in and the new one
    // lands in 51; after that find() gives 52 and further rows are ignored.
    if (slot > kSeparatorSlot) return;
    if (slot == kSeparatorSlot) {
        slots_[slot++] = std::make_unique<ScoreDataModel>(ScoreDataModel{"...", "...", "...", "...", "...", {}});
    }
    slots_[slot] = std::make_unique<ScoreDataModel>(ScoreDataModel{name, socialId, score, rank, level, levelScores});
}

void ScoreDataHolder::clearModel() {
    for (auto& row : slots_) row.reset();
}

}  // namespace aiora
