/*
 * Small tools for layout work: noting and restoring widget positions, filling slots with a sample
 * product, and finding a rack's main collider.
 */
#include "hub/editing_aids.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace Tillory::Quornfield {

// Has to come before SavePos(), which only fills records that exist. It drops the positions saved
// so far, so apply() before a new SavePos() would set zeros.
void temptask::getobjs() {
  records.clear();
  for (const auto& rect : rects) records.push_back({rect});
}

void temptask::SavePos() {
  for (temp& record : records) {
    record.anchoredPosition = record.rect->AnchoredPosition();
    record.localEuler = record.rect->Owner()->LocalEuler();
    record.rotation = record.rect->Owner()->Rotation();
  }
}

void temptask::apply() const {
  for (const temp& record : records) {
    record.rect->SetAnchoredPosition(record.anchoredPosition);
    record.rect->Owner()->SetLocalEuler(record.localEuler);
  }
}

void CreateEmptyItems::CreateAll() const {
  // Adds to what a slot holds, so a second call puts in a second copy.
  for (Object* slot : Owner()->Children()) Instantiate(item, slot);
}

BoxCollider* RacksSafeZoneEditor::GetTheRackLargestCol(const Object* rack) {
  const std::vector<BoxCollider*> boxes = rack->GetAll<BoxCollider>();
  if (boxes.empty()) return nullptr;
  // Pairs compare by depth first and by width only on a tie: 2 deep and 1 wide beats 1 deep and 5
  // wide. The maximum needs at least one box, hence the check above.
  return std::ranges::max(boxes, {}, [](const BoxCollider* box) { return std::pair(box->Size().z, box->Size().x); });
}

}  // namespace Tillory::Quornfield
