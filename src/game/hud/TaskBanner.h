#pragma once

#include <deque>

#include "game/hud/HudLayout.h"

namespace aiora {

class Achievement;
class IPlomButtonListener;
class PlomButton;

// The strip that slides in from the top to announce a completed task, a life earned or the first pet.
// It shows one at a time and keeps the rest waiting; the news that a whole set is done stays until it is tapped.
class TaskBanner {
public:
    // The banner's button has this id only while it shows that news.
    static constexpr int kOpenTaskListButton = 895432;
    // Of the window's height.
    static constexpr float kHeightShare = 0.15f;
    // Of the window's width: the pause button and the coin counter stay clear on either side.
    static constexpr float kWidthShare = 0.66f;

    TaskBanner(const HudLayout& layout, IPlomButtonListener* listener);

    void show(Achievement& task);
    void hide();
    // Makes way for a panel: the task on show goes back to the head of the queue, to slide in again after it.
    void withdraw();
    bool isShowing() const;
    // Whether it shows the invitation to collect a finished set, which does not leave by itself.
    bool isInviting() const;

    void enqueue(Achievement* task) { queue_.push_back(task); }
    // Null while the banner is busy or nothing waits.
    Achievement* takeNextIfFree();

private:
    engine::Sprite* addEmblem(std::string_view picture, float widthShare, float heightShare);
    void layOut(const Achievement& task);
    void slideIn(bool stay);

    engine::Vec2 hiddenPosition_;
    engine::Vec2 shownPosition_;
    engine::Node* banner_;
    PlomButton* button_;
    engine::BitmapLabel* title_;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* heart_ = nullptr;
    engine::Sprite* pet_ = nullptr;
    Achievement* shown_ = nullptr;
    std::deque<Achievement*> queue_;
};

}  // namespace aiora
