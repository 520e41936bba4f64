// The one place that knows what the player looks at and holds. Every button and tap is decided here; the hands, the
// HUD and the furniture hear of the outcome through the events, and call back while those are being raised.
#pragma once

#include <array>
#include <vector>

#include "core/abstract_singleton.h"
#include "engine/base/color.h"
#include "engine/render/fwd.h"
#include "player/interactable.h"
#include "player/interaction_properties.h"
#include "player/shop_interact_area.h"

namespace Tillory::Quornfield {

class AlertSystem;
class BatteryBox;
class BatteryConsumer;
class Box;
class ProductBox;
class ShelfProduct;
class ShelfStorage;
class StockBox;
class UIVirtualActionButton;
enum class LocalizationType;

class InteractionSystem : public AbstractSingleton<InteractionSystem> {
 public:
  // A piece placed, its placement cancelled, a piece sold; a box stored whole.
  using AssetBuild = Event<>;
  using DropHandler = Event<>;

  // For the HUD.
  Event<InteractionProperties> OnInteractionChange;
  Event<bool> onUITrolleyClickedAction;  // Whether the trolley is now in hand.

  // Carrying.
  Event<> OnInteractionPicked;
  Event<> OnInteractionDroped;
  DropHandler OnInteractionPlaced;  // A whole box went onto a storage shelf.
  Event<bool> OnBoxOpenClose;
  Event<> OnBoxDelete;  // The bin began to swallow a box.

  // The trolley. A listener of the first two sets the flag when the box found room.
  Event<bool&> OnBoxClickedWithTrolley;
  Event<bool&> OnTrolleyClickedWithBox;
  Event<> OnTrolleyStandClickedWithTrolley;
  Event<> exitTrolley;

  // Building.
  Event<ShopInteractArea, bool> OnFurnitureBuildHandler;  // The carried piece's area; whether building goes on.
  Event<float> OnRackRotated;                             // Degrees.
  Event<bool> OnRackCollision;
  Event<> OnCancelAssetBuild;
  Event<> OnUnpackFailed;  // The crate in the hands could not make its piece.
  Event<> OnRackInteractionDelete;
  AssetBuild OnAssetPlaceClick;
  AssetBuild OnAssetPlaceCancel;
  AssetBuild OnAssetSellClick;

  // Setting a box down by hand.
  Event<> OnBoxPlace;
  Event<> OnBoxPlaced;
  Event<> OnBoxCancel;
  Event<bool, int> OnBoxInCollision;  // Whether it touches something, and the layer of that, or -1.

  Ref<Interactable> InteractionPicked;
  Ref<Interactable> InteractionInView;
  Ref<Interactable> tempPicked;  // The box last thrown, which the bin accepts.
  // The game opened the price panel by itself, and tempInView is what the player was looking at then.
  bool isForceOpen = false;
  Ref<Interactable> tempInView;

  // What the player is doing.
  bool canInteract = true;
  bool isBoxInHold = false;
  bool isBuildAssetInHold = false;
  bool isBallInHold = false;
  bool isTrolleyInHold = false;
  bool ballInHand = false;  // It has arrived and can be thrown.
  bool boxInPlacement = false;
  bool picked = false;
  bool isArcadeMachineActivated = false;
  bool isPlayerInShop = false;
  bool isPositiveInteraction = true;
  bool isMouseOverLookArea = false;  // A finger is on the look zone or on the action button.
  bool isMouseOverButton = false;

  // What is in the way.
  bool isRackColliding = false;
  bool isBoxCollidingWall = false;
  bool isTrollyPlayerCollidingWall = false;
  bool isTrollyCollidingWall = false;

  // The duration and height of the arc that goods fly along.
  float PlaceItemSpeedTime = 0.2f;
  float tempHeight = 2;

  Color RighInteractionColor;
  Color WrongInteractionColor;
  MaterialPtr RackGreenMat;
  MaterialPtr RackRedMat;
  MaterialPtr RackMat;
  std::array<Ref<Object>, 4> shopCorners;
  std::array<Ref<Object>, 4> storageCorners;

  Ref<UIVirtualActionButton> _UIVirtualActionButton;
  // While one of these is active, taps on the world do nothing and a desktop's pointer is free.
  std::vector<Ref<Object>> ExtraPanels;
  Ref<Object> ActionTutorialHand;
  Ref<Object> PriceSliderTutorialHand;
  Vec2 itemOffset{0, -50};  // Of the checkout tutorial's hands.
  Ref<AlertSystem> AlertSyetemInstance;

  // State.
  void TriggerInteractionInView(Interactable* interaction);
  void TriggerInteractionOutView();
  void OnFurnitureBoxOpen();
  bool IsPointWithinShop(Vec3 point) const;
  bool IsPointWithinStorage(Vec3 point) const;
  bool IsAnyExtraGUIPanelOn() const;
  Color CurrentInteractionColor() const;
  void HideActionTutorialHand();
  void ShowHandIconAccordingToItem();
  void ShowHandIconAccordingToCash();

  // The action button, and the buttons for what is carried.
  void ActionClicked();
  void ActionClickedUp(float timer);
  void BoxClicked(Interactable* tapped);
  void PickUpClicked();
  void DropClicked();
  void OpenClicked();
  void CloseClicked();
  void ExitTrolley();

  // Fixed things. With checkUI, a tap that is really a press of the action button is ignored.
  void PriceTagClicked(Interactable* tag, bool forceOpen);
  void ShopOpenCloseClicked(Interactable* door, bool checkUI);
  void StoreLaptopClicked(Interactable* laptop, bool checkUI);
  void CashCounterClicked(Interactable* counter, bool checkUI);
  void CashierClicked(Interactable* candidate, bool checkUI);
  void ArcadeMachineClicked(Interactable* cabinet, bool checkUI);

  // Goods.
  void PlaceClicked();
  void PlaceBackClicked();
  void TrashClicked();
  void TrashClickedFromTrolley();

  // The long press that lifts the furniture with this root.
  void RackMouseDown(Object* mainTransform);
  void RackMouseUp();

  // The build panels.
  void RackPlaceClicked();
  void PlaceRackClicked();
  void BoxPlaceClicked();
  void PlaceBoxClicked();
  void RackCancelPlaceClicked();
  void BoxCancelPlaceClicked();
  void RotateLeftClicked();
  void RotateRightClicked();
  void DeleteRackShowPanelClicked();
  void OnRackInteractionDeleteClicked();

 private:
  void Start() override;

  InteractionType HeldType() const;
  InteractionType ViewedType() const;
  bool IsHeldMoving() const;
  InteractionProperties HandsReport() const;

  void ActWithEmptyHands();
  void ActWithTrolley();
  void ActWithBox();
  void ActIntoTheOpen();
  bool PreparePickUp(Interactable* target);
  bool CanUse(const Interactable* target, bool checkUI) const;

  bool CanLiftViewed() const;
  Routine FillHoldToMove();

  Object* TakeFrom(StockBox* box);
  void Refuse(LocalizationType reason);
  void FitBattery(BatteryBox* box, BatteryConsumer* slot);
  void StockShelf(ProductBox* box, ShelfProduct* shelf);
  template <class StoredBox, class Layout>
  void StoreBox(StoredBox* box, Layout layout, ShelfStorage* shelf);
  bool CanDump() const;
  void Dump(Box* box);

  Rect shopBounds;  // X and Z.
  Rect storageBounds;
  float lastClickTime = 0;
  RoutineHandle holdToMove;
};

}  // namespace Tillory::Quornfield
