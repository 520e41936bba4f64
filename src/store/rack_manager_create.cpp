// RackManager: making furniture from its templates.
#include <algorithm>

#include "core/addressables_manager.h"
#include "core/item_manager.h"
#include "customers/cash_counter.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "player/trolley_stand.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/rack_storage.h"

namespace Tillory::Quornfield {
namespace {

// The template table's entries of the racks of a new shop.
constexpr size_t kDefaultEntries[] = {0, 2, 7};

// A default rack is matched to its template by name, not by its place in the table, so the name
// must equal the template's exactly.
struct DefaultRack {
  std::string_view name;
  Vec3 position;
  float yaw;
  // Given once for each install, when there is such a preference.
  std::string_view onceKey;
};

constexpr DefaultRack kDefaultRacks[] = {
    {"Single Dry Rack", {-3.5f, 0, 13.25f}, 270, {}},
    {"Single Fruit Rack", {-0.75f, 0, 14.5f}, 0, {}},
    {"Storage Rack Double", {9.25f, 0, 16.75f}, 180, "StorageRackSpawned"},
};

// Gives the component found within the new object, not the object itself. A null recipe is logged
// and passed on as null, so callers may hand over a failed lookup unchecked.
template <class T>
T* InstantiatePrefab(const Template* recipe, std::string_view description) {
  if (recipe) return Instantiate(*recipe)->GetInChildren<T>();
  Log::Warning("Failed to instantiate {} - prefab is null.", description);
  return nullptr;
}

}  // namespace

// Without a designType any design matches, since value_or then compares the entry's design with
// itself, and the first fitting entry in table order is taken. The result points into rackPrefabs,
// and LoadTemplate holds it across a wait, so the table must not grow or shrink while a template
// loads.
RacksData* RackManager::FindEntry(RackType rackType, VariationType variationType,
                                  std::optional<DesignType> designType) {
  const auto found = std::ranges::find_if(rackPrefabs, [&](const RacksData& entry) {
    return entry.rackType == rackType && entry.variationType == variationType &&
           entry.designType == designType.value_or(entry.designType);
  });
  return found == rackPrefabs.end() ? nullptr : &*found;
}

// The loaded template stays in the entry, so later calls return it without fetching. A null result
// is not remembered as a failure: the next call tries again. Two calls that overlap before the
// first has finished both fetch. A null entry gives null, which lets callers pass FindEntry's
// result straight in.
Task<const Template*> RackManager::LoadTemplate(RacksData* entry) {
  if (!entry) co_return nullptr;
  if (!entry->rack) entry->rack = co_await AddressablesManager::Instance()->FetchAsync(entry->reference);
  co_return entry->rack;
}

void RackManager::FetchAndUpdateRackPrefabs(RackType rackType, VariationType variationType, DesignType designType) {
  // Nobody waits for this task. Its use is the template it leaves in the entry, where a later
  // CreateRack finds it. A combination that is not in the table does nothing here.
  StartAsync(Discard(LoadTemplate(FindEntry(rackType, variationType, designType))));
}

Task<RackProduction*> RackManager::CreateRack(RackType rackType, VariationType variationType, DesignType designType) {
  const Template* recipe = co_await LoadTemplate(FindEntry(rackType, variationType, designType));
  // InstantiatePrefab can still give null here, when the template holds no RackProduction, and
  // that case is not logged.
  if (recipe) co_return InstantiatePrefab<RackProduction>(recipe, "rack");
  Log::Warning("Failed to create rack: No matching prefab found for RackType {}, VariationType {}, DesignType {}.",
               EnumName(rackType), EnumName(variationType), EnumName(designType));
  co_return nullptr;
}

Task<RackStorage*> RackManager::CreateRack(RackType rackType, StorageVariationType storageVariationType) {
  // Anything other than Double is made as Single, so a caller with a number from a file has to
  // check it first, as NamesARack does.
  const bool isDouble = storageVariationType == StorageVariationType::Double;
  return CreateStorageRack(rackType, isDouble ? VariationType::Double : VariationType::Single, "storageVariationType");
}

Task<RackStorage*> RackManager::CreateRack(RackType rackType, VariationType variationType) {
  return CreateStorageRack(rackType, variationType, "variationType");
}

// Both storage overloads end here. The design is left open, so the first entry of that type and
// variation serves. The askedAs text only tells in the warning which overload was called.
Task<RackStorage*> RackManager::CreateStorageRack(RackType rackType, VariationType variation, const char* askedAs) {
  const Template* recipe = co_await LoadTemplate(FindEntry(rackType, variation, std::nullopt));
  if (recipe) co_return InstantiatePrefab<RackStorage>(recipe, "rack");
  Log::Warning("Failed to create rack: No valid GameObject found for RackType {} and {} {}.", EnumName(rackType),
               askedAs, EnumName(variation));
  co_return nullptr;
}

TrolleyStand* RackManager::CreateSpecialFurniture(ElectronicEquipmentType type) {
  const Template* recipe = ItemManager::Instance()->GetSpecialFurnitureTemplate(static_cast<int>(type));
  return InstantiatePrefab<TrolleyStand>(recipe, "special furniture");
}

CashCounter* RackManager::CreateCashCounter(CashCounterType type) {
  const Template* recipe = Templates::Find(ItemManager::Instance()->FindMeCashCounter(type).templateLabel);
  return InstantiatePrefab<CashCounter>(recipe, "cash counter");
}

// The stand is looked for on the new object itself, not among its children as InstantiatePrefab
// does.
ElectronicStand* RackManager::OpenSpecialFurniture(ElectronicEquipmentType equipmentType) {
  const Template* recipe = ItemManager::Instance()->GetSpecialFurnitureTemplate(static_cast<int>(equipmentType));
  if (!recipe) {
    Log::Warning("No prefab found for special furniture of type {}", EnumName(equipmentType));
    return nullptr;
  }
  Object* made = Instantiate(*recipe);
  auto* stand = made->Get<ElectronicStand>();
  if (!stand) {
    Log::Error("Special furniture prefab of type {} does not contain a SpecialFurnitureInteraction component.",
               EnumName(equipmentType));
    // The object is already in the world at this point, so it has to be removed before giving up.
    made->Destroy();
    return nullptr;
  }
  AddSpecialFurniture(stand);
  Log::Info("Special furniture of type {} instantiated and opened.", EnumName(equipmentType));
  return stand;
}

// Loads the entries at 0, 2 and 7, then places whichever loaded templates have a name in
// kDefaultRacks. The at() call throws when the table has fewer than eight entries, before a rack
// is placed. The second loop covers the whole table, so a template that was loaded earlier is
// placed too if its name is listed.
Task<> RackManager::PopulateDefaultRacks() {
  // A template that cannot be had is not waited for: its rack is left out.
  for (const size_t entry : kDefaultEntries) co_await LoadTemplate(&rackPrefabs.at(entry));

  for (const RacksData& item : rackPrefabs) {
    if (!item.rack) {
      Log::Info("Rack is null for {}.", item.reference);
      continue;
    }
    const auto rack = std::ranges::find(kDefaultRacks, item.rack->name, &DefaultRack::name);
    if (rack == std::end(kDefaultRacks)) continue;
    const bool once = !rack->onceKey.empty();
    // Once the preference is set, a new shop on the same install goes without this rack: two of
    // the three defaults are placed instead of all three.
    if (once && Preferences::GetInt(rack->onceKey) != 0) continue;
    InstantiateAndAddRack(item, rack->position, {0, rack->yaw, 0});
    if (once) Preferences::SetInt(rack->onceKey, 1);
  }
}

// Needs item.rack to be loaded, which the caller has checked. Adds the single Rack that
// GetInChildren finds, where Register adds every side, and asks for no save.
void RackManager::InstantiateAndAddRack(const RacksData& item, Vec3 position, Vec3 rotation) {
  auto* rack = Instantiate(*item.rack, position, Euler(rotation))->GetInChildren<Rack>();
  if (!rack) {
    Log::Warning("Failed to find a Rack component in {}.", item.rack->name);
    return;
  }
  allRacks.emplace_back(rack);
  Log::Info("Rack {} instantiated and added at position ({}, {}, {})", item.rack->name, position.x, position.y,
            position.z);
}

}  // namespace Tillory::Quornfield
