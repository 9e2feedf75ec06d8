#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// A picture of a sprite sheet together with its collision shapes.
// Lengths are in the sheet's pixels: the rectangle from its top left, the shapes from the rectangle's centre, y up.
struct PhysicsEntry {
    enum class Motion { Static, Kinematic, Dynamic };
    struct Circle {
        Vec2 centre;
        float radius = 0;
    };

    std::string image;
    float pixelsPerPoint = 1;
    Rect rect;
    Motion motion = Motion::Dynamic;
    float density = 1, friction = 0.2f, restitution = 0;
    std::vector<std::vector<Vec2>> polygons;  // convex
    std::vector<Circle> circles;
};

// One sheet of a ".pshs" document, which keeps the artist's pictures and their shapes together:
//   <document>
//     <sheet name="" image="" scale="2">
//       <sprite name="" x="" y="" width="" height="">
//         <body type="dynamic" density="" friction="" restitution="">
//           <polygon points="x,y x,y x,y"/>
//           <circle x="" y="" radius=""/>
class PhysicsSheet {
public:
    // Read once. A document or sheet that cannot be read has no entries.
    static const PhysicsSheet& load(std::string_view document, std::string_view sheet);
    static PhysicsSheet parse(std::string_view text, std::string_view sheet);

    // A name that the sheet lacks is reported as missing, and has neither picture nor shapes.
    const PhysicsEntry& getEntry(std::string_view name) const;

private:
    std::map<std::string, PhysicsEntry, std::less<>> entries_;
};

}  // namespace engine
