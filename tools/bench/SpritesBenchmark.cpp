/*
 * Measures the time of a whole frame in which many sprites turn and are drawn off screen, and
 * reports the draw calls next to it. The scene is built once, before the timing starts, and each
 * iteration turns every sprite, runs a frame and waits for the renderer.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "engine/Engine.h"
#include "engine/render/backend/GlRenderer.h"
#include "engine/render/backend/GlWindow.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

using namespace engine;

constexpr Size kWindow{1280, 720};

Scene* scatteredSprites(std::int64_t count) {
    Texture* texture = Texture::create(Image{4, 4, std::vector<std::uint8_t>(64, 200)});
    // Left at its default seed, so that each run scatters the sprites alike.
    std::minstd_rand generator;
    std::uniform_real_distribution<float> fraction;
    Scene* scene = Scene::create();
    for (std::int64_t i = 0; i < count; ++i) {
        Sprite* sprite = scene->addChild(Sprite::create(texture));
        sprite->setPosition(fraction(generator) * kWindow.width, fraction(generator) * kWindow.height);
        sprite->setRotation(fraction(generator) * 360);
    }
    return scene;
}

// A frame of small, turning sprites of one texture, drawn to the end.
void Sprites(benchmark::State& state) {
    // Destroyed in reverse order: the engine with its renderer goes before the window and the
    // folder it uses.
    const TemporaryFolder folder;
    const GlWindow window("bench", kWindow, GlWindow::Kind::Offscreen);
    Engine engine({folder.path(), folder.path(), std::make_unique<GlRenderer>(kWindow)});
    engine.director.setWinSize(kWindow);
    Scene* scene = scatteredSprites(state.range(0));
    engine.director.runWithScene(scene);

    const auto frame = [&] {
        for (Node* sprite : scene->getChildren()) sprite->setRotation(sprite->getRotation() + 3);
        engine.director.frame(1.f / 60);
        engine.canvas.renderer().finish();
    };
    frame();  // in which the driver compiles its shaders
    for ([[maybe_unused]] auto iteration : state) frame();
    state.counters["draw_calls"] = engine.canvas.getDrawCalls();
}

// Real time also counts the waiting for the renderer, which processor time could miss.
BENCHMARK(Sprites)->Arg(2000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
