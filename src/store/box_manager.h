// The owner of the loose boxes. It makes every box, drops deliveries at the entrance and keeps the list in box.dat.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/cash_counter_type.h"
#include "core/electronic_equipment_type.h"
#include "core/item_type.h"
#include "core/order_type.h"
#include "core/rack_type.h"
#include "core/storage_type.h"
#include "engine/io/save_set.h"
#include "store/box_data.h"
#include "store/furniture_type.h"

namespace Tillory::Quornfield {

class BatteryBox;
class Box;
class CashCounterBox;
class ElectronicEquipmentsBox;
class ProductBox;
class ShopAsset;
class Rack;
class RackBox;

// A box template, loaded by its label on first use.
struct BoxSpawnData {
  std::string address;
  const Template* box = nullptr;
};
struct ProductBoxSpawnData : BoxSpawnData {
  StorageType storageType = StorageType::None;
};
struct FurnitureBoxSpawnData : BoxSpawnData {
  FurnitureType furnitureType = FurnitureType::Rack;
};
struct ElectronicEquipmentBoxSpawnData : BoxSpawnData {
  ElectronicEquipmentType EquipmentType = ElectronicEquipmentType::Trolley;
};
struct BattryBoxSpawnData : BoxSpawnData {};

class BoxManager : public AbstractSingleton<BoxManager> {
 public:
  // Raised once after the restore, with the boxes that were saved on the trolley.
  Event<const std::vector<Ref<Box>>&> trolleyBoxSpawned;
  // The speed of the flaps.
  float animMultiplier = 1;

  std::vector<ProductBoxSpawnData> productBoxes;
  std::vector<FurnitureBoxSpawnData> furnitureBoxes;
  std::vector<ElectronicEquipmentBoxSpawnData> electronicBoxes;
  BattryBoxSpawnData batteryBox;
  // Its children are the delivery points.
  Ref<Object> SpawnPointsHolder;

  // A box on a storage shelf is not listed: it is saved with its rack.
  std::vector<Ref<Box>> boxesWeHave;
  // The x and z of each delivery point.
  std::vector<Vec2> spawnPoints;

  void WeHaveChanged() { doWeHaveChange = true; }

  // A piece of furniture out of its crate and not yet set down is saved as that crate, at the delivery point (or at
  // `where` when there is none), until Forget.
  void KeepOnFileAsCrate(ShopAsset* piece, Vec3 where);
  void ForgetCrate(const ShopAsset* piece);
  bool IsKeptAsCrate(const ShopAsset* piece) const;

  // Deliveries. Each drops its boxes on the next point and then reports order slot `x`, or -1 for none, as arrived.
  void CreateBoxWithItem(ItemType type, int counts, int x);
  void CreateBoxWithFurniture(int index, int quantity, int x);
  // `index` is the ElectronicEquipmentType.
  void CreateBoxWithSpecialFurniture(int index, int quantity, int x);
  void CreateBoxWithCashCounter(CashCounterType cashCounterType, int quantity, int x);
  void CreateMiscellaneousBoxWithItem(int counts, int x);

  // One full, listed box for the caller to place. The index plays no part.
  Task<Box*> CreateBoxWithItem(ItemType type, int index);
  // Unlisted boxes, for storage shelves.
  Task<ProductBox*> CreateImmediateBox(ItemType type, int counts, bool isOpen);
  Task<BatteryBox*> CreateImmediateBox(int counts, bool isOpen);
  // Furniture packed into a listed crate above where it stood.
  Task<RackBox*> CreateAndReturnImmediateBox(Rack* rack, Vec3 startRackPos, Vec3 startRackRot);
  Task<ElectronicEquipmentsBox*> CreateAndReturnImmediateBox(ElectronicEquipmentType type, Vec3 startRackPos,
                                                             Vec3 startRackRot);
  Task<CashCounterBox*> CreateAndReturnImmediateBox(CashCounterType type, Vec3 startRackPos, Vec3 startRackRot);
  void CreateImmediateBox(Rack* rack, Vec3 startRackPos, Vec3 startRackRot);
  void CreateImmediateBox(CashCounterType type, Vec3 startRackPos, Vec3 startRackRot);
  // Null when there is none.
  Task<const Template*> GetBoxPrefab(OrderType orderType, int subCategory, int itemindex);
  // The bit number of a single flag.
  static int GetIndex(int value);

  // The list. Mind the overloads: a plain Box leaves for good, the other two only for a storage shelf.
  void AddProductionBox(Box* box);
  void RemoveBox(Box* box);
  void RemoveBox(ProductBox* box);
  void RemoveBox(BatteryBox* box);
  // Counts, and destroys, the empty boxes that are neither held nor on the trolley.
  int EmptyBoxesData() const;
  void ClearBoxesEmpty();

  // For developers.
  void BulkBoxes();
  void ClearBoxes();

  // Saving. There are no records while a listed box has been destroyed, as when the world is torn down.
  std::optional<std::vector<BoxData>> GetBoxDataArrayToSave() const;
  // Writes the order queue too.
  void SaveData();
  Routine SaveServerDataAsync() const;

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  struct Kind {
    OrderType orderType = OrderType::Product;
    int subCategory = 0;
    int itemindex = 0;

    static Kind Of(ItemType product) { return {OrderType::Product, 0, static_cast<int>(product)}; }
    static Kind Of(FurnitureType furniture) { return {OrderType::Furniture, static_cast<int>(furniture)}; }
    static Kind Of(ElectronicEquipmentType type) { return {OrderType::ElectronicEquipments, static_cast<int>(type)}; }
  };

  BoxSpawnData* FindSpawnData(Kind kind);
  // Null, with an error logged, when there is no template.
  Task<Box*> MakeBox(Kind kind);
  // These three make boxes of class T and let `fill` give each its content.
  template <class T, class Fill>
  Task<T*> Make(Kind kind, Fill fill);
  template <class T, class Fill>
  Routine Deliver(Kind kind, int count, int x, Fill fill);
  template <class T, class Fill>
  Task<T*> Pack(Kind kind, Vec3 position, Vec3 euler, Fill fill);
  Task<RackBox*> PackRack(const Rack& rack, VariationType variation, Vec3 position, Vec3 euler);
  Routine MakeBulkBoxes();
  bool Unlist(Box* box);

  // The load: the local file, then with an account the cloud copy, then the backup; held back while paused.
  Routine LoadBoxAsync();
  // None for a missing file; one that cannot be read is set aside, without a word.
  std::optional<std::vector<BoxData>> LoadDataFromDAT();
  std::optional<std::vector<BoxData>> LoadDataFromLocalBackUpAsync();
  Task<std::optional<std::vector<BoxData>>> LoadBoxDataFromFirebaseAsync();
  void OnApplicationPause(bool paused) override;
  Task<> PopulateData(std::vector<BoxData> boxes);
  Task<> RestoreBox(BoxData record);
  Routine RestoreWithDelay();
  Routine AutoSaveBackUpRoutine();
  void SaveDataToDAT();
  Routine SaveBackUpDataAsync() const;
  void JoinSaveSet();
  SaveSet::Part TakeForSaveSet() const;
  void AddUncratedFurniture(std::vector<BoxData>& records) const;

  struct Uncrated {
    Ref<ShopAsset> piece;
    Vec3 where;
  };
  std::vector<Uncrated> uncrated;
  // Deliveries whose boxes are still being made.
  int deliveriesUnderWay = 0;
  mutable bool savable = false;

  bool doWeHaveChange = false;
  bool pause = false;
  int pointindex = -1;
  // A load that finished while the app was paused waits for the resume.
  std::vector<BoxData> tempData;
  bool dataLoadedOnPause = false;
  // The account may hold a cloud copy, even one that could not be read.
  bool cloudMayExist = false;
  std::vector<Ref<Box>> trolleyBox;
};

}  // namespace Tillory::Quornfield
