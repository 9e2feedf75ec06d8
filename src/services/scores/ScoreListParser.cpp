/*
 * Cuts a reply into records at ';' and each record into parts at '_', then sorts the parts into
 * ScoreData fields. The two server forms drop records with fewer than five parts, while the Java
 * form fills them up. Only the friends' form is ordered by score here; the other two keep the
 * order in which they came. All three end in truncated(), which sets the limit of 51.
 */
#include "services/scores/ScoreListParser.h"

#include <algorithm>
#include <functional>

#include "services/ServerText.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

using Parts = std::vector<std::string>;

// ScoreDataHolder has room for this many: fifty rows and the one after the "..." row.
constexpr std::size_t kMaxRecords = 51;
constexpr std::size_t kRecordParts = 5;
constexpr std::size_t kLevelCount = 6;

std::vector<Parts> completeRecords(std::string_view reply) {
    std::vector<Parts> records;
    for (const std::string& record : Localization::split(reply, ';')) {
        Parts parts = Localization::split(record, '_');
        if (parts.size() >= kRecordParts) records.push_back(std::move(parts));
    }
    return records;
}

std::vector<std::string> parseLevelScores(std::string_view text) {
    std::vector<std::string> scores = Localization::split(text, ',');
    // Pads a short list and never cuts a long one; the loop then turns blanks into zeros, so
    // "10,20" becomes 10, 20, 0, 0, 0, 0.
    if (scores.size() < kLevelCount) scores.resize(kLevelCount);
    for (std::string& score : scores) {
        if (score.empty()) score += '0';
    }
    return scores;
}

std::vector<ScoreData> truncated(std::vector<ScoreData> records) {
    if (records.size() > kMaxRecords) records.resize(kMaxRecords);
    return records;
}

// Below the 51 best, the player's own record takes the place of the 51st, as the server's own list gives it.
std::vector<ScoreData> truncatedKeeping(std::vector<ScoreData> records, std::string_view ownId) {
    const auto own = std::ranges::find(records, ownId, &ScoreData::socialId);
    // An absent player gives end(), whose distance can also be 51 or more, hence the second test.
    // With 80 records and the player at index 70, that record moves to index 50 and the cut leaves
    // it last.
    if (own - records.begin() >= static_cast<std::ptrdiff_t>(kMaxRecords) && own != records.end()) {
        records[kMaxRecords - 1] = std::move(*own);
    }
    return truncated(std::move(records));
}

}  // namespace

std::vector<ScoreData> parseFriendsReply(std::string_view reply, std::string_view ownId) {
    std::vector<ScoreData> records;
    for (const Parts& parts : completeRecords(reply)) {
        records.push_back({.name = parts[0],
                           .score = parts[2],
                           .socialId = parts[1],
                           .rank = "",
                           .level = parts[3],
                           .levelScores = parseLevelScores(parts[4])});
    }
    // Scores are compared as numbers, since as text "900" would come before "1000". Equal scores
    // keep the order of the reply.
    std::ranges::stable_sort(records, std::greater(),
                             [](const ScoreData& record) { return Localization::stringToInteger(record.score); });
    return truncatedKeeping(std::move(records), ownId);
}

std::vector<ScoreData> parseGlobalReply(std::string_view reply) {
    std::vector<ScoreData> records;
    for (const Parts& parts : completeRecords(reply)) {
        records.push_back({.name = parts[0],
                           .score = parts[2],
                           .socialId = parts[1],
                           .rank = parts[4],
                           .level = parts[3],
                           .levelScores = {}});
    }
    return truncated(std::move(records));
}

std::vector<ScoreData> parseJavaScoreList(std::string_view list) {
    std::vector<ScoreData> records;
    for (const std::string& record : cutTerminated(list, ';')) {
        Parts parts = cutTerminated(record, '_');
        // Missing parts become empty strings, so the indexes below are valid for a short record.
        parts.resize(kRecordParts);
        records.push_back({.name = parts[0],
                           .score = parts[2],
                           .socialId = parts[1],
                           .rank = parts[3],
                           .level = parts[4],
                           .levelScores = {}});
    }
    return truncated(std::move(records));
}

}  // namespace aiora
