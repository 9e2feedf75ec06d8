#include "screens/common/SaveNotice.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/storage/UserDefaults.h"
#include "engine/text/BitmapLabel.h"
#include "screens/common/Palette.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

struct Reason {
    std::errc error;
    const char* textKey;
};

// What the player can do something about; anything else is the disk's own error.
constexpr std::array kReasons{
    Reason{std::errc::no_space_on_device, "savefailed_full"},
    Reason{std::errc::file_too_large, "savefailed_full"},
    Reason{std::errc::read_only_file_system, "savefailed_readonly"},
    Reason{std::errc::permission_denied, "savefailed_readonly"},
    Reason{std::errc::operation_not_permitted, "savefailed_readonly"},
    Reason{std::errc::is_a_directory, "savefailed_blocked"},
    Reason{std::errc::not_a_directory, "savefailed_blocked"},
    Reason{std::errc::file_exists, "savefailed_blocked"},
    Reason{std::errc::directory_not_empty, "savefailed_blocked"},
};
constexpr const char* kOtherReasonKey = "savefailed_error";

const char* reasonKey(std::error_code problem) {
    const auto found =
        std::ranges::find_if(kReasons, [problem](const Reason& reason) { return problem == reason.error; });
    return found == kReasons.end() ? kOtherReasonKey : found->textKey;
}

// In fractions of the window. The notice slides along the bottom edge, then the top, to where it hides least; of
// places that hide as little, the first is taken. The first is the strip that the menu's round buttons and play
// button and the round's rope counter and progress bar leave free at 16:9.
constexpr float kWidth = 0.34f, kHeight = 0.1f, kEdgeGap = 0.012f;
constexpr std::array kRows{kEdgeGap + kHeight / 2, 1 - kEdgeGap - kHeight / 2};
constexpr float kFirstX = 0.455f, kStepX = 0.025f;
constexpr int kStepsAside = 8;
// Hiding a control costs this many times as much as hiding the same area of text.
constexpr float kControlWeight = 8;
// It moves only to hide less by more than this much of the window, so that a text that flies by does not chase it.
constexpr float kLeastGainToMove = 0.003f;
constexpr float kPadding = 0.1f;  // of the height, above and below the lines
constexpr int kBackgroundCap = 56;
constexpr float kSmallFontBelowHeight = 380;

// What the notice had better not hide, in the window's points.
struct Obstacle {
    Rect box;
    float weight;
};

// A button's box has its centre at the button's origin.
std::optional<Rect> controlBox(const Node* node) {
    const Size size = node->getContentSize();
    if (dynamic_cast<const PlomButton*>(node)) return Rect(-size.width / 2, -size.height / 2, size.width, size.height);
    if (dynamic_cast<const MenuItemImage*>(node)) return Rect({}, size);
    return {};
}

std::vector<Obstacle> obstaclesOnStage() {
    std::vector<Obstacle> obstacles;
    Scene* scene = Director::get().getRunningScene();
    for (const Node* node : scene ? scene->listFrontToBack() : std::vector<Node*>()) {
        const std::optional<Rect> control = controlBox(node);
        const bool text = dynamic_cast<const Label*>(node) != nullptr;
        if ((!control && !text) || node->getOpacity() == 0 || !node->isVisibleWithAncestors()) continue;
        const Rect box = node->getTransformToWorld().apply(control.value_or(Rect({}, node->getContentSize())));
        obstacles.push_back({box, control ? kControlWeight : 1});
    }
    return obstacles;
}

float costOfHiding(const Rect& area, const std::vector<Obstacle>& obstacles) {
    float cost = 0;
    for (const auto& [box, weight] : obstacles) {
        const Size hidden = area.intersection(box).size;
        cost += std::max(hidden.width, 0.0f) * std::max(hidden.height, 0.0f) * weight;
    }
    return cost;
}

}  // namespace

void SaveNotice::refresh() {
    Director& director = Director::get();
    const std::error_code problem = UserDefaults::get().saveProblem();
    const auto* shown = dynamic_cast<const SaveNotice*>(director.getOverlay());
    if (!problem) {
        if (shown) director.setOverlay(nullptr);
    } else if (!shown || shown->problem_ != problem) {
        director.setOverlay(make<SaveNotice>(problem));
    }
}

SaveNotice::SaveNotice(std::error_code problem) : problem_(problem) {}

void SaveNotice::visit(Canvas& canvas) {
    if (!built_ || Localization::getLanguage() != language_) build();
    standClear();
    Node::visit(canvas);
}

void SaveNotice::build() {
    removeAllChildren();
    built_ = true;
    language_ = Localization::getLanguage();
    const auto [windowW, windowH] = winSize();
    const float width = kWidth * windowW, height = kHeight * windowH, padding = kPadding * height;
    setContentSize({width, height});
    PU::addCappedXBg(this, "titlebg.png", kBackgroundCap, 0, 0, width, height, 0, 0);

    // The caps of the background take about half its height each.
    const float lineW = width - height, lineH = (height - 2 * padding) / 2;
    const std::string font = windowH < kSmallFontBelowHeight ? "font_small.fnt" : "font_normal.fnt";
    const std::array lines{Localization::getStr("savefailed"), Localization::getStr(reasonKey(problem_))};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        BitmapLabel* label = addChild(BitmapLabel::create(lines[i], font));
        PU::scaleNodeMaxSize(label, lineW, lineH);
        label->setPosition(width / 2, height - padding - (static_cast<float>(i) + 0.5f) * lineH);
        if (i == 0) label->setColor(kHighlightYellow);
    }
}

void SaveNotice::standClear() {
    const std::vector<Obstacle> obstacles = obstaclesOnStage();
    const Size window = winSize(), size = getContentSize();
    const auto costAt = [&](Vec2 corner) { return costOfHiding(Rect(corner, size), obstacles); };
    Vec2 best;
    float leastCost = std::numeric_limits<float>::infinity();
    for (const float row : kRows) {
        // Outwards from the first place: left, right, further left...
        for (int step = 0; step <= 2 * kStepsAside; ++step) {
            const float x = kFirstX + kStepX * static_cast<float>(step % 2 == 0 ? step / 2 : -(step + 1) / 2);
            const Vec2 corner{x * window.width - size.width / 2, row * window.height - size.height / 2};
            if (const float cost = costAt(corner); cost < leastCost) {
                leastCost = cost;
                best = corner;
            }
        }
    }
    const float stayCost = placed_ ? costAt(getPosition()) : std::numeric_limits<float>::infinity();
    if (stayCost - leastCost > kLeastGainToMove * window.width * window.height) setPosition(best);
    placed_ = true;
}

}  // namespace aiora
