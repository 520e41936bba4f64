#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace Tillory {

namespace {
// Solid things touch across the gap that the solver leaves; triggers that only meet edge to edge do not.
constexpr float kCollisionReach = 0.02f;
constexpr float kTriggerReach = -0.001f;

bool IsDynamic(const RigidBody* body) { return body && !body->IsKinematic(); }

}  // namespace

bool PhysicsWorld::CanTouch(const Collider& a, const Collider& b) const {
  const Detail::ColliderProxy& first = *a.proxy;
  const Detail::ColliderProxy& second = *b.proxy;
  if (!first.leaf || !second.leaf || !LayersCollide(first.layer, second.layer)) return false;
  if (a.Owner() == b.Owner() || (first.body && first.body == second.body)) return false;
  if (a.IsTrigger() || b.IsTrigger()) return first.body || second.body || first.isCharacter || second.isCharacter;
  return IsDynamic(first.body) || IsDynamic(second.body);
}

bool PhysicsWorld::Touches(Contact& contact) {
  contact.gap = GapBetween(VolumeOf(contact.first), VolumeOf(contact.second));
  return contact.gap.distance < (contact.trigger ? kTriggerReach : kCollisionReach);
}

void PhysicsWorld::FindContacts() {
  for (Contact& contact : contacts) {
    const Collider* const a = contact.first;
    const Collider* const b = contact.second;
    if (!a || !b || !a->proxy->leaf || !b->proxy->leaf) {
      contact.ended = true;
      stirred = true;
    } else if (a->proxy->moved || b->proxy->moved) {
      contact.ended = !CanTouch(*a, *b) || contact.trigger != (a->IsTrigger() || b->IsTrigger()) || !Touches(contact);
      stirred = true;
    }
  }
  if (!movedColliders.empty()) stirred = true;

  for (Collider* collider : movedColliders) {
    if (!collider) continue;
    collider->proxy->moved = false;
    if (!collider->proxy->leaf || meets[collider->proxy->layer].bits == 0) continue;
    for (Collider* other : CollidersIn(VolumeOf(collider).WorldBounds())) {
      const std::pair<int, int> key = std::minmax(collider->proxy->serial, other->proxy->serial);
      if (!CanTouch(*collider, *other)) continue;
      const auto place = std::ranges::lower_bound(contacts, key, {}, &Contact::key);
      if (place != contacts.end() && place->key == key) continue;
      Contact contact{key, collider, other, collider->IsTrigger() || other->IsTrigger()};
      if (Touches(contact)) contacts.insert(place, std::move(contact));
    }
  }
  movedColliders.clear();
}

// Ends come first, so a listener that clears a flag on any exit has it set again by the contacts that last.
void PhysicsWorld::ReportContacts() {
  const auto tellBoth = [this](const Contact& contact, ContactPhase phase) {
    if (phase != ContactPhase::Stay) stirred = true;
    Report(contact.first, contact.second, contact, phase);
    Report(contact.second, contact.first, contact, phase);
  };
  // In order, keeping those that last: listeners never reach the contacts.
  size_t kept = 0;
  for (size_t i = 0; i < contacts.size(); ++i) {
    Contact& contact = contacts[i];
    if (!contact.ended) {
      if (kept != i) contacts[kept] = std::move(contact);
      ++kept;
      continue;
    }
    tellBoth(contact, ContactPhase::Exit);
    // It may have ended only by changing its kind.
    for (Collider* collider : {contact.first.Get(), contact.second.Get()}) {
      if (collider && collider->proxy->leaf && !std::exchange(collider->proxy->moved, true)) {
        movedColliders.emplace_back(collider);
      }
    }
  }
  contacts.resize(kept);

  const auto rests = [](const Collider* collider) {
    const RigidBody* const body = collider->proxy->body;
    return !IsDynamic(body) || (body->proxy->simulated && !body->proxy->moving);
  };
  lasting.clear();
  lastingUnheard = true;
  stayListenersSeen = ComponentMessages::StayListenersAdded();
  for (size_t i = 0; i < contacts.size(); ++i) {
    Contact& contact = contacts[i];
    if (!std::exchange(contact.entered, true)) tellBoth(contact, ContactPhase::Enter);
    if (contact.trigger || !rests(contact.first) || !rests(contact.second)) {
      lasting.push_back(i);
      tellBoth(contact, ContactPhase::Stay);
      lastingUnheard = lastingUnheard && StayUnheard(contact);
    }
  }
}

// What the last step reported as lasting, in the same order, in a step that can have changed none of it.
void PhysicsWorld::ReportLasting() {
  if (lastingUnheard && stayListenersSeen == ComponentMessages::StayListenersAdded()) return;
  lastingUnheard = true;
  stayListenersSeen = ComponentMessages::StayListenersAdded();
  for (const size_t i : lasting) {
    const Contact& contact = contacts[i];
    Report(contact.first, contact.second, contact, ContactPhase::Stay);
    Report(contact.second, contact.first, contact, ContactPhase::Stay);
    lastingUnheard = lastingUnheard && StayUnheard(contact);
  }
}

// Triggers are told of every Stay; a collision's Stay reaches the collider's object and its body's.
bool PhysicsWorld::StayUnheard(const Contact& contact) {
  const auto unheard = [](const Collider* collider) {
    const RigidBody* const body = collider ? collider->proxy->body.Get() : nullptr;
    return !collider || (!ComponentMessages::HearsStays(collider->Owner()) &&
                         (!body || !ComponentMessages::HearsStays(body->Owner())));
  };
  return !contact.trigger && unheard(contact.first) && unheard(contact.second);
}

// The other collider is null in the exit of a contact that ended by its destruction.
void PhysicsWorld::Report(Collider* to, Collider* other, const Contact& contact, ContactPhase phase) {
  if (!to) return;
  const auto velocity = [](const Collider* collider) {
    const RigidBody* const body = collider ? collider->proxy->body.Get() : nullptr;
    return body && body->proxy->simulated ? body->proxy->velocityBeforeStep : Vec3();
  };
  const Vec3 normal = to == contact.first ? contact.gap.normal : -contact.gap.normal;
  const Collision collision{other, contact.gap.point, normal, glm::distance(velocity(to), velocity(other))};
  const auto tell = [&](Object* object) {
    if (contact.trigger) {
      ComponentMessages::Trigger(object, phase, other);
    } else {
      ComponentMessages::Collide(object, phase, collision);
    }
  };
  const RigidBody* const body = to->proxy->body;
  tell(to->Owner());
  if (body && body->Owner() != to->Owner()) tell(body->Owner());
}

}  // namespace Tillory
