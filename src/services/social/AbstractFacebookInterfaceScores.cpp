/*
 * Sends the player's best scores to the server, takes the ranked lists that come back and answers
 * questions about them. fetchScores() notes who is asking and sends one query;
 * queryReplyReceived() later parses the answer, and fbScoreDataAcquired() fills a holder, switches
 * it in and raises a revision number. Readers go through copyFriendRows(), which copies the rows
 * under scoreDataLock_, so that sorting and searching need no lock.
 */
#include <algorithm>
#include <functional>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/core/Log.h"
#include "model/LevelItem.h"
#include "model/SettingsPlayer.h"
#include "platform/MD5Helper.h"
#include "services/ServerText.h"
#include "services/scores/PictureDataHolder.h"
#include "services/scores/ScoreDataHolder.h"
#include "services/scores/ScoreListParser.h"
#include "services/social/AbstractFacebookInterface.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kServerVersion = 2;
constexpr int kScoreModeGlobal = 0, kScoreModeFriends = 2;
constexpr std::size_t kMinNameLength = 2;
constexpr std::ptrdiff_t kFewScores = 3;

}  // namespace

bool AbstractFacebookInterface::fetchScores(FacebookQueryType type) {
    const bool friends = type == FB_QUERY_FRIENDS;
    fbActionState_ = FB_STATE_BUSY;
    const std::string name = nameForReplies(getFaboName());
    // A name this short is taken to mean that the user data has not come yet. Nothing is sent
    // then, and the false tells startCountedQuery() to give its place back.
    if (name.size() < kMinNameLength) {
        log::debug("Cannot refresh {} scores, still waiting for userdata...!", friends ? "friend" : "global");
        fbActionState_ = FB_STATE_FAILED;
        return false;
    }

    // Never logged: it carries the access token.
    const std::string ownId = getUniqueID();
    {
        // The id is stored before the query goes out, because the reply can arrive on another
        // thread and asks queriedPlayer() for it.
        const std::lock_guard lock(queriedIdLock_);
        queriedId_ = ownId;
    }
    // The query and its checksum must hold the same text, so it is built once and used for both.
    const std::string scores = getScoreDataString();
    sendQueryToServer(type, fmt::format("publishandfetch.php?faboid={}&faboname={}&access_token={}&version={}"
                                        "&scoremode={}&c1={}&c2={}&checksum={}&userdata={}&scores={}",
                                        queryValue(ownId), queryValue(name), queryValue(getAccessToken()),
                                        kServerVersion, friends ? kScoreModeFriends : kScoreModeGlobal, getC1String(),
                                        getC2String(), getChecksumString(ownId, scores), getUserdataString(), scores));
    return true;
}

std::string AbstractFacebookInterface::getScoreDataString() const {
    std::string scores;
    if (const Settings* hub = settings()) {
        for (const LevelItem* level : hub->getSettingsPlayer()->getPlayableLevels()) {
            scores += fmt::format("{},", level->getHighscore());
        }
    }
    // Each score ends in a comma, and the 0 closes the list: best scores of 100 and 200 give
    // "100,200,0", and no settings give "0".
    return scores + "0";
}

std::string AbstractFacebookInterface::getChecksumString(const std::string& socialId, const std::string& scores) {
    return MD5Helper::getMD5(fmt::format("{}{}{}{}{}{}", getC1String(), serverSalt(), config::kScoreQueryDigits,
                                         getC2String(), socialId, scores));
}

std::string AbstractFacebookInterface::calculateScoreChecksum(int score, const std::string& socialId) {
    // These two are failures in place of an id, and stay recognisable.
    if (socialId == "-1" || socialId == "-2") return socialId;
    // The score is widened to 64 bits before the product, which could overflow an int.
    return MD5Helper::getMD5(socialId + serverSalt() +
                             std::to_string(std::int64_t{score} * config::kScoreChecksumFactor));
}

void AbstractFacebookInterface::queryReplyReceived(FacebookQueryType type, const std::string& reply) {
    // A leading '-' marks an error reply. Nothing here touches the request count or the state;
    // fbActionCompleted() does that.
    if (reply.empty() || reply.front() == '-') {
        log::debug("Server error: {}", reply);
        return;
    }
    log::debug("queryReplyReceived:");
    log::debug("type {}, string: {}", static_cast<int>(type), reply);
    if (type == FB_QUERY_FRIENDS) fbScoreDataAcquired(parseFriendsReply(reply, queriedPlayer()), SCORE_FRIENDS);
    if (type == FB_QUERY_GLOBAL) fbScoreDataAcquired(parseGlobalReply(reply), SCORE_GLOBAL);
}

void AbstractFacebookInterface::fbScoreDataAcquired(const std::vector<ScoreData>& records, ScoreType type) {
    Settings* hub = settings();
    if (!hub || (type != SCORE_FRIENDS && type != SCORE_GLOBAL)) return;
    // Held from the clearing to the last picture id, so a reader who takes it meets either the old
    // list or the new one. getPictureForId() takes pictureLock_ inside it; PictureDataHolder calls
    // nothing back under its own lock, which keeps that order one-way.
    const std::lock_guard lock(scoreDataLock_);
    ScoreDataHolder* spare = hub->getScoreDataToBeUpdated(type);
    if (!spare) return;

    spare->clearModel();
    for (const ScoreData& record : records) {
        std::string name = record.name;
        std::ranges::replace(name, '\\', ' ');
        spare->addScoreEntry(name, record.socialId, record.score, record.rank, record.level, record.levelScores);
    }
    hub->switchScoreDataPointers(type);
    // Raised after the switch, so whoever sees the new number and then takes the lock finds the
    // new list.
    ++(type == SCORE_FRIENDS ? friendsScoreRevision_ : globalScoreRevision_);

    if (const PictureDataHolder* pictures = hub->getPictureDataHolder()) {
        for (const ScoreData& record : records) {
            if (!pictures->getPictureForId(record.socialId)) pendingPictureIds_ += record.socialId + ';';
        }
    }
}

std::string AbstractFacebookInterface::queriedPlayer() {
    const std::lock_guard lock(queriedIdLock_);
    return queriedId_;
}

std::vector<ScoreDataModel> AbstractFacebookInterface::copyFriendRows() {
    const Settings* hub = settings();
    if (!hub || friendsScoreRevision_ == 0) return {};
    // The mutex is not recursive: a caller that already holds scoreDataLock() must not call this
    // or the three reads built on it.
    const std::lock_guard lock(scoreDataLock_);
    const ScoreDataHolder* holder = hub->getScoreData(SCORE_FRIENDS);
    std::vector<ScoreDataModel> rows;
    for (int slot = 0; holder && slot < ScoreDataHolder::kSlotCount; ++slot) {
        if (const ScoreDataModel* row = holder->getRow(slot)) rows.push_back(*row);
    }
    return rows;
}

std::optional<ScoreDataModel> AbstractFacebookInterface::getPlayerScoreData() {
    const std::vector<ScoreDataModel> rows = copyFriendRows();
    const auto own = std::ranges::find(rows, getUniqueID(), &ScoreDataModel::socialId);
    return own == rows.end() ? std::nullopt : std::optional(*own);
}

std::vector<ScoreDataModel> AbstractFacebookInterface::getScoreDataForLevel(Level level) {
    std::vector<ScoreDataModel> rows = copyFriendRows();
    std::ranges::stable_sort(rows, std::greater(),
                             [level](const ScoreDataModel& row) { return row.getScoreForLevel(level); });
    return rows;
}

std::vector<ScoreDataModel> AbstractFacebookInterface::getFewScoresForLevel(Level level) {
    const std::vector<ScoreDataModel> rows = getScoreDataForLevel(level);
    const auto own = std::ranges::find(rows, getUniqueID(), &ScoreDataModel::socialId);
    if (own == rows.end()) return {};

    // The player stands in the middle, unless that would reach past an end of the list.
    const std::ptrdiff_t count = std::min(kFewScores, std::ssize(rows));
    // The window starts one row above the player and is held between 0 and size minus count. With
    // 10 rows, a player at index 9 asks for 8 and gets 7, so rows 7 to 9 come back; one at index 0
    // asks for -1 and gets 0.
    const auto first = rows.begin() + std::clamp<std::ptrdiff_t>(own - rows.begin() - 1, 0, std::ssize(rows) - count);
    return {first, first + count};
}

}  // namespace aiora
