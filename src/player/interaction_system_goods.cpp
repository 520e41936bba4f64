// Moving goods: from a box to a shelf and back, whole boxes into storage, and boxes into the bin.
#include "core/item_manager.h"
#include "core/layers.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "player/battery_box.h"
#include "player/battery_consumer.h"
#include "player/interaction_system.h"
#include "player/trolley.h"
#include "player/trolley_battery_tutorial.h"
#include "player/ui_virtual_action_button.h"
#include "store/box_manager.h"
#include "store/price_tag.h"
#include "store/product_box.h"
#include "store/shelf_product.h"
#include "store/shelf_storage.h"
#include "store/trash_bin.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kDoublePressSeconds = 0.3f;

// Tells the player where the product belongs.
LocalizationType WrongRackTerm(RackType rightRack) {
  switch (rightRack) {
    case RackType::VegetableRack:
      return LocalizationType::PlacementErrorFruit;
    case RackType::DryRack:
      return LocalizationType::PlacementErrorDry;
    case RackType::Fridge:
      return LocalizationType::PlacementErrorFridge;
    case RackType::Freezer:
      return LocalizationType::PlacementProductFreezer;
    // Rack types without a message of their own get the general one.
    default:
      return LocalizationType::ItemPlacementError;
  }
}

// Lack of space and mixed products are named by the result itself. Any other refusal is taken as
// the wrong rack, and the product's own rack type picks the message: a Fridge product gives
// PlacementErrorFridge.
LocalizationType RefusalTerm(PlacementResult result, ItemType product) {
  if (result == PlacementResult::NoSpaceAvailable) return LocalizationType::NoSpace;
  if (result == PlacementResult::ProductNotSame) return LocalizationType::SameProductsShelf;
  return WrongRackTerm(ItemManager::Instance()->FindMeItem(product).rackType);
}

// Call this after the item has gone onto the shelf, because an empty box is what counts as
// progress. With PickUpDelivery active, a box of three items completes it on the third and not
// before.
void NoteItemStocked(const ProductBox& box) {
  const auto& tutorial = AlertSystem::Instance();
  const bool emptied = !box.ItemsAvailable();
  if (tutorial->IsActive(AlertName::PickUpDelivery)) {
    if (emptied) tutorial->OnAlertStepCompleted();
  } else if (tutorial->IsStepCompleted(AlertName::ProductPlace)) {
    tutorial->CompleteOrMarkDone(AlertName::PickUpDelivery);
  }
  // ProductPlace is completed last, so that the check above still sees the state from before this
  // item.
  if (emptied) tutorial->CompleteIfActive(AlertName::ProductPlace);
}

void NoteBatteryFitted() {
  const auto& tutorial = TrolleyBatteryTutorial::Instance();
  // A battery fitted at the expected step completes that step. Fitted at another point of a
  // started tutorial, it shows that the player needs no guidance, and the rest is skipped.
  if (tutorial->IsAt(TrolleyBatteryTutStep::PlaceBattery)) {
    tutorial->CompleteStepVisual();
  } else if (tutorial->isTrolleyBatteryTutInitiated()) {
    tutorial->SkipTutorial();
  }
}

}  // namespace

// The pair of held thing and viewed thing decides the action, and a pair without a branch does
// nothing. Products take their storage layout from their item data, batteries from the shared
// battery data, which is why StoreBox receives the layout from here.
void InteractionSystem::PlaceClicked() {
  auto* storage = InteractionInView.As<ShelfStorage>();
  if (auto* products = InteractionPicked.As<ProductBox>()) {
    if (auto* shelf = InteractionInView.As<ShelfProduct>()) return StockShelf(products, shelf);
    if (storage) StoreBox(products, ItemManager::Instance()->FindMeItem(products->type).storageType, storage);
  } else if (auto* batteries = InteractionPicked.As<BatteryBox>()) {
    if (auto* slot = InteractionInView.As<BatteryConsumer>()) return FitBattery(batteries, slot);
    if (storage) StoreBox(batteries, ItemManager::Instance()->GetBatteryData().storageType, storage);
  }
}

// The next item of an open box. A closed box opens on a double press.
Object* InteractionSystem::TakeFrom(StockBox* box) {
  if (!box->isOpen) {
    // The exchange stores this press and yields the one before it. Presses at 10.0 and 10.2 are
    // 0.2 seconds apart and open the box; at 10.0 and 10.4 the second shows the toast again, but
    // counts as the first of a new pair.
    if (Time::Now() - std::exchange(lastClickTime, Time::Now()) < kDoublePressSeconds) {
      OpenClicked();
    } else {
      UIManager::Instance()->ShowToast(LocalizationType::OpenBoxFirst, true);
    }
    return nullptr;
  }
  // The caller must either place this item or give it back with ReturnObject, or the box and the
  // shelf would disagree about where it is.
  Object* item = box->GetNextItem().item;
  if (!item) Refuse(LocalizationType::NoMoreProducts);
  return item;
}

void InteractionSystem::Refuse(LocalizationType reason) {
  // A button that is held down would otherwise repeat the refused action and its toast.
  _UIVirtualActionButton->isContinualAction = false;
  UIManager::Instance()->ShowToast(reason, false);
}

void InteractionSystem::StockShelf(ProductBox* box, ShelfProduct* shelf) {
  Object* item = TakeFrom(box);
  if (!item) return;
  // The shelf decides by the type of the box, and a refusal puts the item back before the player
  // is told why.
  if (const PlacementResult result = shelf->PlaceItem(box->type, item); result != PlacementResult::Success) {
    box->ReturnObject();
    return Refuse(RefusalTerm(result, box->type));
  }
  // The item no longer belongs to a carried box; PlaceBackClicked makes the opposite change.
  item->SetLayerRecursively(Layers::kDefault);
  NoteItemStocked(*box);

  // The tutorial has its own moment for the first price.
  const bool unpriced = ItemManager::Instance()->FindMeItemActualSalePrice(box->type) == 0;
  // The price is asked for once the box is empty, so the panel does not interrupt the stocking.
  // With six items in a box it can open only on the sixth. NoteItemStocked has already run, so the
  // tutorial state read here includes this item.
  if (!box->ItemsAvailable() && unpriced && !AlertSyetemInstance->IsActive(AlertName::DumpEmptyBox)) {
    PriceTagClicked(shelf->priceTag, true);
  }
}

void InteractionSystem::FitBattery(BatteryBox* box, BatteryConsumer* slot) {
  Object* battery = TakeFrom(box);
  if (!battery) return;
  if (slot->PlaceItem(battery) != PlacementResult::Success) {
    box->ReturnObject();
    return Refuse(LocalizationType::NoSpace);
  }
  // One press fits one battery, whereas stocking a shelf may go on for as long as the button is
  // held.
  _UIVirtualActionButton->isContinualAction = false;
  slot->AddItem(battery);
  NoteBatteryFitted();
  battery->SetLayerRecursively(Layers::kTrolley);
}

template <class StoredBox, class Layout>
void InteractionSystem::StoreBox(StoredBox* box, Layout layout, ShelfStorage* shelf) {
  // The shelf must accept the box before anything else changes; on a refusal the box stays in the
  // hands as it was.
  if (shelf->PlaceItem(layout, box) != PlacementResult::Success) return;
  // Or the same press would go on to take the box out again.
  _UIVirtualActionButton->isContinualAction = false;
  BoxManager::Instance()->RemoveBox(box);
  box->AddShelf(shelf);
  box->ApplyHoldingLayer(Layers::kResting);
  box->CloseBox();
  InteractionPicked = nullptr;
  TriggerInteractionOutView();
  // The hands still hold their own reference to the box until this event makes them put it away.
  OnInteractionPlaced.Raise();
}

void InteractionSystem::PlaceBackClicked() {
  auto* box = InteractionPicked.As<ProductBox>();
  auto* shelf = InteractionInView.As<ShelfProduct>();
  if (!box || !shelf) return;
  if (!box->isOpen) return UIManager::Instance()->ShowToast(LocalizationType::OpenBoxFirst, true);
  Object* item = shelf->GetNextItem();
  if (!item) return;
  // The item is offered to the box while the shelf still counts it. RemoveItem follows only on
  // success, and ReturnObject undoes the take on a refusal, so the item is not lost or counted
  // twice.
  const PlacementResult result = box->PlaceItem(shelf->itemType, item);
  Log::Info("Debug :: {}", EnumName(result));
  if (result != PlacementResult::Success) return shelf->ReturnObject();
  shelf->RemoveItem();
  // The item follows its box: on the held layer if the box is being carried, otherwise on the
  // resting one.
  item->SetLayerRecursively(box->Owner()->Layer() == Layers::kHeld ? Layers::kHeld : Layers::kResting);
}

// The tutorial's only box must go onto the shelf first.
// Mends a held box lost on the next load: the bin ignores it mid-flight, after it has already left the box list.
bool InteractionSystem::CanDump() const {
  const auto* bin = InteractionInView.As<TrashBin>();
  return bin && !bin->isInTransition && !AlertSyetemInstance->IsActive(AlertName::ProductPlace);
}

// Call only after CanDump has agreed, because the bin in view is dereferenced without another
// check. The box is read again at the end, so it has to outlive both DumpItem and the drop.
void InteractionSystem::Dump(Box* box) {
  BoxManager::Instance()->RemoveBox(box);
  InteractionInView.As<TrashBin>()->DumpItem(box->Owner());
  AlertSyetemInstance->CompleteIfActive(AlertName::DumpEmptyBox);
  // A box from the trolley is not the picked thing, so the trolley stays in the hands.
  if (box == InteractionPicked) DropClicked();
  // Last, because the drop takes the bin's prompt away and would take this with it.
  if (box->ItemsAvailable()) UIManager::Instance()->ShowToast(LocalizationType::ItemsLeftInBox, false);
}

void InteractionSystem::TrashClicked() {
  auto* box = InteractionPicked.As<Box>();
  if (box && CanDump()) Dump(box);
}

void InteractionSystem::TrashClickedFromTrolley() {
  auto* trolley = InteractionPicked.As<Trolley>();
  if (!trolley || !trolley->HasBoxes() || !CanDump()) return;
  // Every condition is tested before this line, so a refused throw leaves the stack on the trolley
  // untouched.
  auto* box = trolley->GetBoxFromStack()->Get<Box>();
  box->ApplyHoldingLayer(Layers::kJustThrown);
  Dump(box);
  // The throw button goes with the last box.
  if (!trolley->HasBoxes()) OnInteractionChange.Raise(HandsReport());
}

}  // namespace Tillory::Quornfield
