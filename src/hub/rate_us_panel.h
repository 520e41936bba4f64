// Asks for a rating: few stars lead to the support form, many to the store's own prompt.
#pragma once

#include <string>
#include <vector>

#include "hub/offer_panel.h"

namespace Tillory::Quornfield {

class RateUsPanel : public OfferPanel {
 public:
  // Both rise into place once the panel has arrived.
  Ref<RectTransform> vurirImageRt;
  Ref<RectTransform> buttonsContainer;
  std::string ratedStarSprite;
  std::string normalStarSprite;
  std::vector<Ref<Image>> starImages;

  void RateUs(int starCount);
  void SubmitRating();

  bool IsOfferBlocked() const override;
  void Initialize() override;

 private:
  void OnActivation() override;
  void AnimateVurir();

  float _vurirImageRtDefaultY = 0;
  float _buttonsContainerDefaultY = 0;
  int _starCount = 0;
};

}  // namespace Tillory::Quornfield
