/*
 * Plays a round through the touch input and steps in only to carry the character over long
 * distances. One of the two begin calls has to come first, as it sets `scene` and `round`, which
 * the rest reads. Waiting is done by running frames until a condition holds or a limit is reached.
 */
#include "support/RoundFixture.h"

#include <algorithm>

#include "app/Settings.h"
#include "engine/text/Label.h"
#include "game/player/Player.h"
#include "game/player/PlayerLimb.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "ui/Localization.h"

namespace testing_support {

using namespace aiora;

void RoundFixture::begin(Level level) {
    skipTutorial();
    if (!settings()->getMenuScene()) launchMenu();
    settings()->setCurrentLevel(level);
    beginTutorial();
}

void RoundFixture::beginTutorial() {
    scene = startRound();
    round = scene->getGameEngine();
}

void RoundFixture::launch() {
    tap({engine::winSize().width / 2, engine::winSize().height / 2});
    frames(10);
    tapWorld({27, 52});
    ASSERT_EQ(round->getGameState(), GAME_STATE_RUNNING);
    // The rope has to arrive before it can be let go of.
    frames(12);
}

void RoundFixture::moveTo(b2Vec2 position, b2Vec2 velocity) {
    // A rope still held would pull the character back from its new place.
    character()->removeRope(true);
    const b2Vec2 shift = position - character()->getPosition();
    const auto carry = [shift](b2Body* body) { body->SetTransform(body->GetPosition() + shift, body->GetAngle()); };
    carry(character()->getBody());
    for (const auto& limb : character()->getLimbs()) carry(limb->getBody());
    character()->setVelocityToBodyAndLimbs(velocity);
    frames();
}

void RoundFixture::fallAt(float x) {
    moveTo({x, 6}, {0, -10});
    // The airbag is asked for separately, so a rescue ends the wait even while the state is still
    // running.
    EXPECT_TRUE(
        runUntil([this] { return round->getGameState() != GAME_STATE_RUNNING || character()->isAirbagBoosting(); }));
}

void RoundFixture::tapWorld(b2Vec2 point) {
    tap(round->getCamera()->transform(point));
}

bool RoundFixture::runUntil(const std::function<bool()>& done, int mostFrames) {
    // A condition that holds already costs no frame. It is asked once more at the end, so it must
    // not change what it looks at.
    for (int i = 0; i < mostFrames && !done(); ++i) frames();
    return done();
}

bool RoundFixture::shows(std::string_view text) const {
    return std::ranges::any_of(scene->listFrontToBack(), [text](const engine::Node* node) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        // A label faded to nothing counts as not shown here, though showsText would accept it.
        return label && label->getString() == text && label->isVisibleWithAncestors() && label->getOpacity() > 0;
    });
}

bool RoundFixture::showsKey(std::string_view textKey) const {
    return shows(Localization::getStr(textKey));
}

Player* RoundFixture::character() const {
    return round->getPlayer();
}

}  // namespace testing_support
