/*
 * Holds a pointer to the one living engine and answers each part's `get()` through it. The pointer
 * is set after the parts are built and cleared before they are destroyed, so their own
 * constructors and destructors cannot rely on `get()`.
 */
#include "engine/Engine.h"

#include <cassert>

#include "engine/storage/Files.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

// Runs while `defaults` is being initialised, because its path can be asked for once the folders
// are set.
std::string prepareFolders(const Platform& platform) {
    setFolders(platform.resourceFolder, platform.writableFolder);
    return writablePath() + UserDefaults::kFileName;
}

}  // namespace

Engine::Engine(Platform platform)
    : canvas(std::move(platform.renderer)),
      audio(std::move(platform.audio)),
      defaults(prepareFolders(platform), writer) {
    assert(!currentEngine);
    currentEngine = this;
}

Engine::~Engine() {
    // The director shuts down first, while `get()` still answers for whatever it tears down.
    director.shutDown();
    currentEngine = nullptr;
}

Engine* Engine::current() {
    return currentEngine;
}

Canvas& Canvas::get() {
    return currentEngine->canvas;
}
AudioEngine& AudioEngine::get() {
    return currentEngine->audio;
}
UserDefaults& UserDefaults::get() {
    return currentEngine->defaults;
}
TextureCache& TextureCache::get() {
    return currentEngine->textures;
}
SpriteFrameCache& SpriteFrameCache::get() {
    return currentEngine->frames;
}
Director& Director::get() {
    return currentEngine->director;
}

}  // namespace engine
