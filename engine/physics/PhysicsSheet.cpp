#include "engine/physics/PhysicsSheet.h"

#include <box2d/b2_settings.h>

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"

namespace engine {
namespace {

std::vector<Vec2> parsePoints(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    std::vector<Vec2> points;
    for (Vec2 point; numbers >> point.x >> point.y;) points.push_back(point);
    return points;
}

PhysicsEntry::Motion parseMotion(std::string_view type) {
    if (type == "static") return PhysicsEntry::Motion::Static;
    if (type == "kinematic") return PhysicsEntry::Motion::Kinematic;
    return PhysicsEntry::Motion::Dynamic;
}

void readPolygon(const XmlElement& polygon, PhysicsEntry& entry) {
    auto points = parsePoints(polygon.attribute("points").value_or(""));
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        log::error("{}: a polygon needs 3 to {} points, not {}", entry.image, b2_maxPolygonVertices, points.size());
        return;
    }
    entry.polygons.push_back(std::move(points));
}

void readBody(const XmlElement& body, PhysicsEntry& entry) {
    entry.motion = parseMotion(body.attribute("type").value_or(""));
    entry.density = body.number("density", entry.density);
    entry.friction = body.number("friction", entry.friction);
    entry.restitution = body.number("restitution", entry.restitution);
    for (const XmlElement& shape : body.children()) {
        if (shape.name() == "polygon") readPolygon(shape, entry);
        if (shape.name() == "circle") {
            entry.circles.push_back({{shape.number("x"), shape.number("y")}, shape.number("radius")});
        }
    }
}

PhysicsEntry readEntry(const XmlElement& sheet, const XmlElement& sprite) {
    PhysicsEntry entry;
    entry.image = sheet.attribute("image").value_or("");
    entry.pixelsPerPoint = sheet.number("scale", 1);
    entry.rect = {sprite.number("x"), sprite.number("y"), sprite.number("width"), sprite.number("height")};
    if (const auto body = sprite.child("body")) readBody(*body, entry);
    return entry;
}

}  // namespace

const PhysicsSheet& PhysicsSheet::load(std::string_view document, std::string_view sheet) {
    static std::map<std::pair<std::string, std::string>, PhysicsSheet> sheets;
    const auto [place, isNew] = sheets.try_emplace({std::string(document), std::string(sheet)});
    if (isNew) place->second = parse(readResource(document).value_or(""), sheet);
    return place->second;
}

PhysicsSheet PhysicsSheet::parse(std::string_view text, std::string_view sheet) {
    PhysicsSheet result;
    const auto document = XmlDocument::parse(text);
    if (!document) return result;
    for (const XmlElement& element : document->root().children()) {
        if (element.attribute("name") != sheet) continue;
        for (const XmlElement& sprite : element.children()) {
            result.entries_[sprite.attribute("name").value_or("")] = readEntry(element, sprite);
        }
    }
    return result;
}

const PhysicsEntry& PhysicsSheet::getEntry(std::string_view name) const {
    if (const auto found = entries_.find(name); found != entries_.end()) return found->second;
    reportMissing(name);
    static const PhysicsEntry kEmpty;
    return kEmpty;
}

}  // namespace engine
