/*
 * Cuts textures into named rectangles read from XML, and falls back on whole pictures. The
 * textures come from TextureCache, and a frame handed out is a copy that holds its texture, so it
 * outlasts the removal of its file.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"

namespace engine {

SpriteFrame SpriteFrame::ofFile(std::string_view file) {
    Texture* texture = TextureCache::get().load(file);
    return {texture, {{}, texture->getContentSize()}};
}

void SpriteFrameCache::addFramesFromFile(std::string_view file) {
    if (files_.contains(file)) return;
    const auto document = XmlDocument::parse(readResource(file).value_or(""));
    if (!document) return reportMissing(file);

    Texture* sheet = TextureCache::get().load(pathBeside(file, document->root().attribute("image").value_or("")));
    // Made only once the document has parsed, so that a later call can try a failed file again.
    Frames& frames = files_[std::string(file)];
    for (const XmlElement& frame : document->root().children()) {
        frames[frame.attribute("name").value_or("")] = {
            sheet, {frame.number("x"), frame.number("y"), frame.number("width"), frame.number("height")}};
    }
}

void SpriteFrameCache::removeFramesFromFile(std::string_view file) {
    files_.erase(std::string(file));
}

SpriteFrame SpriteFrameCache::getFrame(std::string_view name) const {
    // Files are searched in the order of their names, not of loading, and the first that has the
    // frame wins.
    for (const auto& [file, frames] : files_) {
        if (const auto found = frames.find(name); found != frames.end()) return found->second;
    }
    return SpriteFrame::ofFile(name);
}

}  // namespace engine
