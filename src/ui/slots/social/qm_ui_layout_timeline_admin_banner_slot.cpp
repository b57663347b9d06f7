/*
 * Shows the picture of an operator article in its row and decides on a tap where it leads. A
 * non-empty link wins; only without one is the article handed to the row's owner. Spawn and tap
 * both read the draw data afresh and check its type and article first.
 */
#include "ui/slots/social/qm_ui_layout_timeline_admin_banner_slot.h"

#include "foundation/util/qm_open_url_gate.h"
#include "requests/qm_deep_link_url.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_photo.h"

RT_RECORD(QmUILayoutTimelineAdminBannerSlot, QmUILayoutDrawItem)
RT_COMPONENT(QmUILayoutTimelineAdminBannerSlot)

namespace {
std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
}  // namespace

eQmLayoutSpawnResult QmUILayoutTimelineAdminBannerSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmSlotPhoto::ChildLoader(AdminBannerImage, *GetGameObject(), "AdminBannerImage");
  auto data = OwnerDrawData();
  // The exact dynamic type is compared, so the static cast below is reached only for an
  // AdminBannerSlot itself; a class derived from it would be passed over.
  if (data && typeid(*data) == typeid(AdminBannerSlot))
    if (auto& a = std::static_pointer_cast<AdminBannerSlot>(data)->mArticle) UpdateSlotInfo(*a);
  return eQmLayoutSpawnResult::UpdateRect;
}

void QmUILayoutTimelineAdminBannerSlot::UpdateSlotInfo(const Article& article) {
  QmUtil::SetProfileImage(Str(article.imageUrl), AdminBannerImage.Get(), nullptr, false, true, nullptr, false);
}

void QmUILayoutTimelineAdminBannerSlot::OnClick() {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(AdminBannerSlot)) return;
  auto rec = std::static_pointer_cast<AdminBannerSlot>(data);
  if (!rec->mArticle) return;
  const std::string link = Str(rec->mArticle->linkUrl);
  if (!link.empty()) {
    // Web addresses leave only through the link gate (https on an allowed host); anything else
    // must pass the strict deep-link parser, which refuses what it does not know.
    if (link.rfind("http", 0) == 0)
      QmOpenUrlGate::Open(link);
    else
      QmDeepLinkUrl::DovrelDeppLinkUrl(link);
    return;
  }
  // Owner and callback are both optional, and a banner listed under another window type does not
  // open its article.
  if (rec->mWindowType == eQmWindowType::TimeLine_main && rec->mOwner && rec->mOwner->openPost)
    rec->mOwner->openPost(rec->mArticle);
}
