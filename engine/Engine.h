#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/SaveWriter.h"
#include "engine/storage/UserDefaults.h"

namespace engine {

// What a host supplies. With the null devices the engine runs with no display and no sound.
struct Platform {
    std::string resourceFolder;
    std::string writableFolder;
    std::unique_ptr<Renderer> renderer = std::make_unique<NullRenderer>();
    std::unique_ptr<AudioDevice> audio = std::make_unique<NullAudioDevice>();
};

// Owns the engine's parts, which answer their `get()` for as long as it exists. There is one at a time.
class Engine {
public:
    explicit Engine(Platform platform);
    ~Engine();

    // Null while there is none.
    static Engine* current();

    Canvas canvas;
    AudioEngine audio;
    SaveWriter writer;
    UserDefaults defaults;
    TextureCache textures;
    SpriteFrameCache frames;
    Director director;
};

}  // namespace engine
