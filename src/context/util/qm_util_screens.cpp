#include "context/util/qm_util_screens.h"
#include "assets/qm_reset_stage.h"

std::function<bool()> QmUtilScreens::IsCashShopShown;
std::function<void(Quenmar::GameData::Type_ShopTapType, bool)> QmUtilScreens::SetCashShopTab;
std::function<void(const std::string&)> QmUtilScreens::ShowInventoryExtendWindow;
std::function<void()> QmUtilScreens::ShowDressRoomExtendWindow;
std::function<bool(Quenmar::GameData::Ref_UiLinkType)> QmUtilScreens::IsPlaceByUILinkTypeObject;
std::function<void(Quenmar::GameData::Ref_UiLinkType)> QmUtilScreens::OpenLinkScreen;
std::function<void(eQmUIMode)> QmUtilScreens::RefreshItemWindow;

void QmUtilScreens::Reset() {
  IsCashShopShown = nullptr;
  SetCashShopTab = nullptr;
  ShowInventoryExtendWindow = nullptr;
  ShowDressRoomExtendWindow = nullptr;
  IsPlaceByUILinkTypeObject = nullptr;
  OpenLinkScreen = nullptr;
  RefreshItemWindow = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageContext, "QmUtilScreens::Reset", &QmUtilScreens::Reset)
