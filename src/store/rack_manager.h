// The registry of placed furniture. It makes racks from their templates and keeps the layout in rack.json.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/cash_counter_type.h"
#include "core/electronic_equipment_type.h"
#include "core/rack_type.h"
#include "engine/io/file_queue.h"
#include "engine/io/save_set.h"
#include "store/furniture_type.h"
#include "store/rack_data.h"

namespace Tillory::Quornfield {

class CashCounter;
class ElectronicStand;
class Rack;
class RackProduction;
class RackStorage;
class Trolley;
class TrolleyStand;

// One entry of the template table.
struct RacksData {
  RackType rackType = RackType::VegetableRack;
  VariationType variationType = VariationType::Single;
  DesignType designType = DesignType::Default;
  // Null until it has been loaded by its label.
  const Template* rack = nullptr;
  std::string reference;
};

class RackManager : public AbstractSingleton<RackManager> {
 public:
  // The saved layout has brought the trolley back.
  Event<Trolley*> trolleySpawned;
  Event<> OnRackDeleted;
  // The saved layout is that of a new shop: three racks and no stock.
  Event<> OnRackPopulated;

  std::vector<RacksData> rackPrefabs;
  // One entry for each side of a composite rack.
  std::vector<Ref<Rack>> allRacks;
  std::vector<Ref<ElectronicStand>> allSpecialFurnitures;
  std::vector<Ref<CashCounter>> allCashCounters;
  // The sales racks that hold stock.
  std::vector<Ref<RackProduction>> availableRacks;

  // Registration.
  void AddRack(RackProduction* rack);
  void RemoveRack(RackProduction* rack);
  void AddRackData(Object* mainTransform);
  void DeleteRackData(Object* mainTransform);
  void AddSpecialFurniture(ElectronicStand* specialFurniture);
  void RemoveSpecialFurniture(ElectronicStand* specialFurniture);
  void AddCashCounterData(CashCounter* cashCounter, bool save);

  // Queries.
  int RackCount() const { return static_cast<int>(allRacks.size()); }
  std::vector<RackProduction*> GetNonEmptyRacks() const;
  const std::vector<Ref<RackProduction>>& GetRacks() const { return availableRacks; }
  ElectronicStand* GetSpecialFurniture(ElectronicEquipmentType equipmentType) const;

  // Creation. Each logs a failure and gives null. Only OpenSpecialFurniture registers what it makes.
  Task<RackProduction*> CreateRack(RackType rackType, VariationType variationType, DesignType designType);
  Task<RackStorage*> CreateRack(RackType rackType, StorageVariationType storageVariationType);
  Task<RackStorage*> CreateRack(RackType rackType, VariationType variationType);
  TrolleyStand* CreateSpecialFurniture(ElectronicEquipmentType type);
  CashCounter* CreateCashCounter(CashCounterType type);
  ElectronicStand* OpenSpecialFurniture(ElectronicEquipmentType equipmentType);
  // Starts loading a template, so that its crate opens without a wait.
  void FetchAndUpdateRackPrefabs(RackType rackType, VariationType variationType, DesignType designType);

  // For developers: fills every sales shelf with a random product.
  void FillRacks();

  // Saving. There is nothing to save while a registered rack has been destroyed, as when the world is torn down.
  std::optional<RackData> GetDataToSave() const;
  std::optional<std::string> GetDataJsonStringToSave() const;
  void SaveData() const;
  // Replaces the main file of that name with the text, once the writer makes it. Nothing to write is logged.
  // Writes rack.json and then box.dat. The flags name the caller's case (skipOnPause before an interstitial, forced
  // when a box has been emptied); what is saved, and when, is the same for all.
  void SaveRack(bool skipOnPause, bool forced) const;
  void UploadRackDataToFirebase();
  // A placed piece in the hands is saved where it stood until it is set down again, and sold or set down pieces are
  // forgotten. None forgets.
  void KeepOnFileAt(Object* root, Vec3 position, Quat rotation);
  void ForgetMove(const Object* root);

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  RacksData* FindEntry(RackType rackType, VariationType variationType, std::optional<DesignType> designType);
  Task<const Template*> LoadTemplate(RacksData* entry);
  Task<RackStorage*> CreateStorageRack(RackType rackType, VariationType variation, const char* askedAs);
  void Register(Object* mainTransform);
  Task<> PopulateDefaultRacks();
  void InstantiateAndAddRack(const RacksData& item, Vec3 position, Vec3 rotation);

  // The load: the local file, then with an account the cloud copy, then the backup; then the layout is made.
  Routine LoadRackAsync();
  Task<> LoadDataFromLocalAsync();
  Task<> LoadRackDataFromFirebaseAsync();
  void SelectAppropriateRackData();
  Task<> LoadDataFromLocalBackUpAsync();
  // Nothing for a missing file, and an error logged for one that cannot be read.
  template <class T>
  static Task<std::optional<T>> LoadJsonFileAsync(std::filesystem::path filePath, std::string description);
  template <class T>
  static std::optional<T> DeserializeFromStream(std::string_view stream, std::string_view description);
  void OnApplicationPause(bool paused) override;
  // Without data, the racks of a new shop.
  Task<> PopulateData(std::optional<RackData> data);
  Task<> PopulateRacks(std::vector<ObjectData> data);
  Task<Rack*> CreateAndPositionRack(ObjectData objData);
  static void PositionRack(Rack* rack, const ObjectData& data);
  void PopulateSpecialFurniture(const std::vector<SpecialFurnitureData>& data);
  void PopulateCashCounters(const std::vector<CashCounterObjectData>& data);
  Routine SaveBackUpDataAsync() const;
  Routine AutoSaveBackUpRoutine();
  void JoinSaveSet();
  SaveSet::Part TakeForSaveSet() const;

  struct Moved {
    Ref<Object> root;
    Vec3 position;
    Quat rotation;
  };
  std::optional<Moved> moved;
  mutable bool savable = false;

  // Saved racks whose template could not be had. They are written back as they were read.
  std::vector<ObjectData> unbuiltRacks;

  bool pause = false;
  // A load that finished while the app was paused waits for the resume.
  bool dataLoadedOnPause = false;
  std::optional<RackData> tempData;
  // The local, then the chosen data; and the cloud copy, with whether the account may hold one.
  std::optional<RackData> rackData;
  std::optional<RackData> rackDataFromServer;
  bool cloudMayExist = false;
};

}  // namespace Tillory::Quornfield
