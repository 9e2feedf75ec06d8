#include "engine/core/Notifications.h"

#include <vector>

namespace engine::notifications {
namespace {

struct Observer {
    std::string name;
    std::function<void()> function;
};

std::vector<std::weak_ptr<Observer>> observers;

}  // namespace

Subscription observe(std::string name, std::function<void()> observer) {
    std::erase_if(observers, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<Observer>(Observer{std::move(name), std::move(observer)});
    observers.push_back(subscription);
    return subscription;
}

void post(std::string_view name) {
    for (const auto& entry : std::vector(observers)) {
        if (const auto observer = entry.lock(); observer && observer->name == name) observer->function();
    }
}

}  // namespace engine::notifications
