/*
 * Handles the money and item counts of a planting drag, and gives the field seam a fallback that
 * leaves the field as it is. A drag spends from a working wallet kept on the edit mode, so seed
 * prices are not deducted from the player's own profile here. ResetEditProfile fills that wallet
 * from the profile, and PaySeedPrice then draws it down purchase by purchase.
 */
#include "requests/qm_farming_select_field.h"

#include <memory>

#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/profile/cd_profile.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/user/cd_user.h"

namespace {
class KeepFarmingSelectField final : public IQmFarmingSelectField {
 public:
  rt::Object* RebuildForRecord(rt::Object* placed) override { return placed; }
  void PlayFarmingStart(rt::Object*) override {}
  void MarkAmpoule(rt::Object*) override {}
  void UnmarkAmpoule(rt::Object*) override {}
  void RebuildAmpouleBalloons() override {}
  void RestoreEmptyPlot(rt::Object*) override {}
};
}  // namespace

rt::Seam<IQmFarmingSelectField>& FarmingSelectFieldSeam() {
  static rt::Seam<IQmFarmingSelectField> seam("IQmFarmingSelectField", "", [] {
    return std::shared_ptr<IQmFarmingSelectField>(std::make_shared<KeepFarmingSelectField>());
  });
  return seam;
}
RT_SEAM_AT_START(FarmingSelectFieldSeam);

namespace QmFarmingDrag {

CDEditModeProfile* EditProfile() {
  CDEditMode* edit = CDEditMode::Get();
  if (!edit) return nullptr;
  // A wallet made here is not yet filled from the player; ResetEditProfile does that.
  if (!edit->EditProfile) edit->EditProfile = std::make_shared<CDEditModeProfile>();
  return edit->EditProfile.get();
}

void ResetEditProfile() {
  CDUser* user = ClientData::MyUser();
  if (CDEditModeProfile* edit = EditProfile(); edit && user && user->Profile) edit->Init(*user->Profile);
}

int32_t OwnedInInventory(int32_t itemId) {
  const CDUser* user = ClientData::MyUser();
  return user ? user->GetItemCurrentCount(itemId, true, true, false) : 0;
}

bool PaySeedPrice(Quenmar::GameData::Ref_PriceType type, int32_t price) {
  CDEditModeProfile* wallet = EditProfile();
  CDUser* user = ClientData::MyUser();
  CDProfile* pay = wallet ? static_cast<CDProfile*>(wallet) : (user ? user->Profile.get() : nullptr);
  // Passing true only checks the price; the call below passes false to spend it. Without an edit
  // mode the player's wallet is checked but nothing is deducted.
  if (!pay || !pay->PaymentPrice(type, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(type);
    return false;
  }
  if (wallet) wallet->PaymentPrice(type, price, false);
  return true;
}

}  // namespace QmFarmingDrag
