#pragma once

#include <memory>
#include <vector>

namespace aiora {

class GameEngine;

// Recycles the objects of one class within a round, and grows when it runs dry. It owns every object that it has made
// and only lends them out, so a pointer to one stays valid for the whole round.
template <typename T>
class ObjectPool {
public:
    ObjectPool() = default;

    // Stocks objects that belong to no round yet. The arguments follow the round in T's constructor.
    template <typename... Args>
    explicit ObjectPool(int count, Args... args) {
        stock(count, nullptr, args...);
    }

    template <typename... Args>
    void stock(int count, GameEngine* engine, Args... args) {
        for (int i = 0; i < count; ++i) {
            free_.push_back(objects_.emplace_back(std::make_unique<T>(engine, args...)).get());
        }
    }

    // The object that came back last. The caller initialises it.
    template <typename... Args>
    T* getObject(GameEngine* engine, Args... args) {
        if (free_.empty()) stock(1, engine, args...);
        T* object = free_.back();
        free_.pop_back();
        object->setGameEngine(engine);
        return object;
    }

    void releaseObject(T* object) {
        object->release();
        free_.push_back(object);
    }

    bool hasFreeObject() const { return !free_.empty(); }

private:
    std::vector<std::unique_ptr<T>> objects_;
    std::vector<T*> free_;
};

}  // namespace aiora
