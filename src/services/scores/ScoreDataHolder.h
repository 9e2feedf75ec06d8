#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "services/scores/ScoreDataModel.h"

namespace aiora {

// One score list: up to fifty rows, then a "..." row and one more. It is filled on a Java thread, so a reader holds
// the social bridge's scoreDataLock() from asking Settings for the holder until it is done with the rows.
class ScoreDataHolder {
public:
    static constexpr int kSlotCount = 52;
    static constexpr int kSeparatorSlot = 50;

    // Null for an empty slot.
    ScoreDataModel* getRow(int slot) const { return slots_.at(slot).get(); }
    ScoreDataModel* getScoreDataForId(const std::string& socialId) const;
    bool containsId(const std::string& socialId) const { return getScoreDataForId(socialId) != nullptr; }

    void addScoreEntry(const std::string& name, const std::string& socialId, const std::string& score,
                       const std::string& rank, const std::string& level, const std::vector<std::string>& levelScores);
    void clearModel();

private:
    std::array<std::unique_ptr<ScoreDataModel>, kSlotCount> slots_;
};

}  // namespace aiora
