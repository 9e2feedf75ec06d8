#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Base of everything that several owners share on the main thread: nodes, textures, sprite frames.
// Only Ref touches the count, so a reference can be neither forgotten nor dropped twice.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    int getReferenceCount() const { return references_; }

private:
    template <class T>
    friend class Ref;

    void addReference();
    void dropReference();

    int references_ = 0;
};

// A share in a RefCounted object. It converts to and from a plain pointer, which borrows.
// T may be merely declared where a Ref<T> is a member; it must be complete where the Ref is given a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { share(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { share(); }
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref() {
        if (counted_) counted_->dropReference();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = nullptr; }

private:
    void share() {
        if (counted_) counted_->addReference();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    RefCounted* counted_ = nullptr;
};

// Holds the object until the current frame is over.
void keepForFrame(RefCounted* object);

// Lets go of everything that was kept; the director calls it between frames.
void releaseFrameObjects();

// A new object that lives to the end of the frame, and beyond it for as long as a parent or a Ref holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return object;
}

}  // namespace engine
