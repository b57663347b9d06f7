#pragma once
// What the comment rows of the article windows and the guild board fill alike: the live record,
// the author line, age, text, count and photo, and the author's profile.

#include <memory>
#include <string>
#include <typeinfo>

#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

namespace QmCommentRowFill {

// The row's record when it is exactly that kind and holds a comment.
template <class Rec>
std::shared_ptr<Rec> LiveRecord(const QmUILayoutDrawItem& row) {
  auto data = row.OwnerDrawData();
  if (!data || typeid(*data) != typeid(Rec)) return nullptr;
  auto rec = std::static_pointer_cast<Rec>(data);
  return rec->mComment ? rec : nullptr;
}

struct Widgets {
  rt::ui::UILabel *level, *name, *date, *content, *likeCount;
  rt::ui::UISprite* friendIcon;
  QmUIUrlImageLoader* photo;
};

// The photo loader on the row's "photo" child, added the first time.
void EnsurePhoto(rt::Ref<QmUIUrlImageLoader>& photo, rt::GameObject* row);
// Everything but the love toggle; the own comment shows the current own picture.
void Show(const Widgets& w, ::Comment& com);
// The own profile window for the own player, else the player's profile.
void OpenAuthorProfile(const std::string& playerId, const std::string& nickname);

template <class Row>
void Show(Row& row, ::Comment& com) {
  Show(Widgets{row.UserLevel.Get(), row.UserName.Get(), row.WriteDate.Get(), row.Content.Get(), row.LikeCount.Get(),
               row.FriendIcon.Get(), row.photo.Get()},
       com);
}

}  // namespace QmCommentRowFill
