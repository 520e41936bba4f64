// The shop's standing state: the working day, the door, the rooms that have been opened, and what the player can
// afford.
#pragma once

#include <vector>

#include "core/abstract_singleton.h"
#include "core/item_type.h"
#include "core/purchase_type.h"
#include "engine/render/fwd.h"

namespace Tillory::Brackwen {
class FirstPersonController;
}  // namespace Tillory::Brackwen

namespace Tillory::Quornfield {

class Box;
class CustomizationManagement;
class Gate;
class OutOffResourceHandler;

// The walls that go when one expansion is bought.
struct ExpensionBlock {
  std::vector<Ref<Object>> walls;
};

class ShopManager : public AbstractSingleton<ShopManager> {
 public:
  Ref<Gate> shopGate;
  Ref<Brackwen::FirstPersonController> playerFPS;
  Ref<VirtualCamera> virtualCam;
  Ref<Camera> HoldingCam;
  Ref<CustomizationManagement> customizationManagement;
  Ref<OutOffResourceHandler> outOfCashPanel;
  Ref<OutOffResourceHandler> outOfEneryPanel;
  std::vector<Ref<Collider>> LaptopInteration;

  // The rooms. Blocks are in purchase order.
  std::vector<Ref<Object>> StorageRoomLockedContent;
  std::vector<Ref<Object>> StorageRoomUnLockedContent;
  std::vector<ExpensionBlock> ShopExpensionBlocks;
  std::vector<ExpensionBlock> StorageRoomExpensionBlocks;

  // The working day.
  int totalWorkGameHours = 12;
  int openShopAtGameHour = 9;
  int startSunSetAfterHour = 9;
  float dayWorkDurationInRealMins = 7;
  bool isOpened = false;
  bool isDayTime = false;

  Event<Box*, ItemType> OnBoxDropAction;

  // In seconds.
  float GameMinuteDurationInRealTime() const {
    return dayWorkDurationInRealMins / static_cast<float>(totalWorkGameHours);
  }

  // These tell the player of a shortage. They never deduct.
  bool HasEnoughCash(float cost);
  bool HasEnoughEnergy(int cost);
  bool HasEnoughDynamicCurrency(float dynamicCost, PurchaseType purchaseSourceType);

  void ExpandShop();
  void ExpandShop(int unlockedExpensions);
  void ExpandStorageRoom();
  void ExpandStorageRoom(int unlockedExpensions);
  void StorageUnlock();
  void UpdateCashCounter();
  void CustomizationDataLoaded();

  void SetCamFOV();
  void EnableLaptop();
  // Hands freed memory back to the system. For moments when a hitch goes unseen.
  void CollectGarbage();

 protected:
  void Start() override;

 private:
  void CheckVersion();
};

}  // namespace Tillory::Quornfield
