/*
 * Forwards Box2D's callbacks to the round: begin and pre-solve only while the shapes really touch,
 * the end of a contact without that test.
 */
#include "game/round/ContactListener.h"

#include <box2d/b2_contact.h>

#include "game/round/GameEngine.h"

namespace aiora {

void ContactListener::BeginContact(b2Contact* contact) {
    if (contact->IsTouching()) engine_->contactEvent(contact, true);
}

void ContactListener::EndContact(b2Contact* contact) {
    engine_->contactEvent(contact, false);
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (contact->IsTouching()) engine_->preSolveContact(contact);
}

}  // namespace aiora
