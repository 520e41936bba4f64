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

// Widgets.
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class TextField;
class Toggle;

}  // namespace Tillory
