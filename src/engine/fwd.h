// Forward declarations of the engine types that game headers refer to without using.
#pragma once

namespace Tillory {

class Animator;
class BoxCollider;
class CharacterController;
class Collider;
class Component;
class NavAgent;
class Object;
class RigidBody;
struct Collision;
struct ControllerHit;
struct Template;

}  // namespace Tillory
