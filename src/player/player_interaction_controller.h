// The player's hands: they find what is under the reticle, and do the physical side of whatever InteractionSystem
// decides, from carrying a box to pushing the trolley and setting furniture down.
#pragma once

#include <vector>

#include "engine/base/app_static.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace Tillory::Brackwen {
class FirstPersonController;
}  // namespace Tillory::Brackwen

namespace Tillory {
class Camera;
}

namespace Tillory::Quornfield {

class Box;
class Interactable;
class InteractionSystem;
class Rack;
class ShopAsset;
class Trolley;
class TrolleyFollower;

// On the player's object, beside the FirstPersonController.
class PlayerInteractionController : public Component {
 public:
  // For half a second the trolley cannot be taken again after it is let go, nor let go after it is taken.
  static inline AppStatic<bool> exitFromTrolley{false};
  static inline AppStatic<bool> exitTrolleyButtonDelay{false};

  Ref<Camera> cam;
  Ref<Object> CamRoot;
  Ref<Object> BoxHolder;  // Boxes and the ball.
  Ref<Object> AssetBuildHolder;
  Ref<Object> TrolleyHolder;  // Its parent has the TrolleyFollower.

  float rayDistance = 0;
  float ThrowForce = 0;
  float PickupSpeedTime = 0.5f;
  LayerMask IntractLayerMask;
  LayerMask ShelfIntractLayerMask;  // Takes its place while a box is carried.
  // What a box in placement comes to rest on while it is free, and while it touches something.
  LayerMask boxLayerMask;
  LayerMask boxCollisionLayerMask;

  Ref<Interactable> InteractionPicked;
  Ref<Interactable> InteractionInView;

  bool CanWePlaceBox() const;
  // What is set down there could not be fetched again.
  bool IsBehindWall(Vec3 point) const;
  // Each coordinate at the nearest multiple of `grid`.
  static Vec3 SnapPosition(Vec3 position, float grid);

 private:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // The view ray.
  bool IsViewRayIdle() const;
  void Engage(Collider* collider);
  void ClearInteraction();
  void ForgetView();

  // Carrying.
  void OnInteractionPicked();
  void OnInteractionDroped();
  void OnBoxOpenClose(bool isOpen);
  void OnBoxDelete();
  void Carry(Interactable* thing);
  void PutBoxAway();
  Vec3 ThrowImpulse() const;

  // The trolley.
  void TakeTrolley(Trolley* trolley);
  void ThrowTopBox(Trolley* trolley);
  void BoxClickedWithTrolley(bool& loaded);
  void TrolleyClickedWithBox(bool& loaded);
  bool LoadBox(Trolley* trolley, Box* box);
  void ExitTrolley();
  void OnTrolleyStandClickedWithTrolley();
  void ReleaseTrolley(Trolley* trolley, Object* parkingPlace);
  Routine StopTrolleyKinematic(Ref<Trolley> trolley);
  TrolleyFollower* Follower() const;

  // Building.
  void UnpackFurniture(Box* crate);
  void OnUnpackFailed();
  void TakeFurniture(ShopAsset* asset);
  void SetFurnitureDown(ShopAsset* asset);
  void OnRackRotated(float angleChange);
  void OnRackCollision(bool collided);
  void OnCancelAssetBuild();
  Routine FinishCancel(Ref<ShopAsset> asset, bool isNew);
  void ReturnFurniture(ShopAsset* asset);
  void OnRackInteractionDelete();
  void SettleFurniture(ShopAsset* asset);
  void EndBuilding();
  void TurnPlacedThing(Object* thing);

  // Setting a box down by hand.
  void OnBoxPlace();
  void OnBoxPlaced();
  void OnBoxCancel();
  void OnBoxInCollision(bool collide, int layer);
  void RestBoxOnSurface();
  void EndBoxPlacement();

  Ref<InteractionSystem> interactionSystem;
  Ref<Brackwen::FirstPersonController> controller;
  Ref<Collider> hitCollider;
  bool isGamePause = false;

  RoutineHandle trolleyCR;

  Ref<Object> buildassetTransform;
  std::vector<Ref<Rack>> racksInHold;
  Vec3 buildAssetStartPos;
  Vec3 buildAssetStartRot;
  float buildassetYRotation = 0;
  float rotChangeVal = 0;  // The part of a turn that is still to come.
  bool isNewBuildAsset = false;

  Ref<Box> boxTrans;  // The box in placement.
  bool boxInCollision = false;
  int boxCollisionLayer = -1;
};

}  // namespace Tillory::Quornfield
