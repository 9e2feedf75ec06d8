#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<RefCounted>> frameObjects;

}  // namespace

void RefCounted::addReference() {
    ++references_;
}

void RefCounted::dropReference() {
    if (--references_ == 0) delete this;
}

void keepForFrame(RefCounted* object) {
    frameObjects.emplace_back(object);
}

void releaseFrameObjects() {
    // A destructor may remove further nodes, which are then kept in their turn.
    while (!frameObjects.empty()) std::exchange(frameObjects, {}).clear();
}

}  // namespace engine
