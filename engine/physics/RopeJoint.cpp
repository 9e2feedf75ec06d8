#include "engine/physics/RopeJoint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_time_step.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// Box2D's distance joint will not serve as a rope. It refuses limits below its slop, which turns a very short rope into
// a rigid rod, and it corrects its whole error in one iteration, so a chain of light links that carries a heavy body
// thrashes and stretches to several times its length. This one is a one-sided limit with a capped correction.
class RopeJoint : public b2DistanceJoint {
public:
    RopeJoint(const b2DistanceJoint& joint, float maxLength) : b2DistanceJoint(joint) {
        m_minLength = 0;
        m_maxLength = maxLength;
    }

protected:
    bool SolvePositionConstraints(const b2SolverData& data) override {
        const float limit = m_maxLength;
        m_maxLength = std::max(limit, lengthIn(data) - b2_maxLinearCorrection);
        const bool solved = b2DistanceJoint::SolvePositionConstraints(data);
        m_maxLength = limit;
        return solved;
    }

private:
    float lengthIn(const b2SolverData& data) const {
        return b2Distance(data.positions[m_indexA].c, data.positions[m_indexB].c);
    }
};

// The world frees a joint by the size of its type.
static_assert(sizeof(RopeJoint) == sizeof(b2DistanceJoint));

}  // namespace

b2Joint* createRopeJoint(b2Body* a, b2Body* b, float maxLength) {
    b2DistanceJointDef definition;
    definition.bodyA = a;
    definition.bodyB = b;
    definition.localAnchorA = a->GetLocalCenter();
    definition.localAnchorB = b->GetLocalCenter();
    auto* joint = static_cast<b2DistanceJoint*>(a->GetWorld()->CreateJoint(&definition));

    // A world makes only its own types of joint, so ours takes the place of one, links and all.
    const b2DistanceJoint made = *joint;
    std::destroy_at(joint);
    return std::construct_at(static_cast<RopeJoint*>(static_cast<void*>(joint)), made, maxLength);
}

}  // namespace engine
