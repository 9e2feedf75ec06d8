#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Named notices between parts that do not know each other. Main thread only.
namespace engine::notifications {

// The observer is called for as long as somebody holds this.
using Subscription = std::shared_ptr<void>;

[[nodiscard]] Subscription observe(std::string name, std::function<void()> observer);
void post(std::string_view name);

}  // namespace engine::notifications
