#pragma once
// The guest-book writers who visit the own home, as characters: each in the writer's look and
// name, wandering the home's floors with the start of the entry in a visitor balloon. The
// option that allows wandering and the opening of the guest book come from above (the flow).

#include <functional>
#include <memory>
#include <string>

#include "field/objects/qm_friend_avatar_manager.h"

class QmVisitorCharacters final : public IQmVisitorCast {
 public:
  QmVisitorCharacters(std::function<bool()> isHighSpec, std::function<void()> openGuestBook)
      : isHighSpec_(std::move(isHighSpec)), openGuestBook_(std::move(openGuestBook)) {}

  std::shared_ptr<IQmVisitorCharacter> SpawnVisitor(const QmVisitorIdentity& who, const std::string& avatarJson,
                                                    TileCoord tile, std::function<void()> onBalloonClick) override;
  bool IsHighSpec() const override { return !isHighSpec_ || isHighSpec_(); }
  void OpenGuestBook() override {
    if (openGuestBook_) openGuestBook_();
  }

 private:
  std::function<bool()> isHighSpec_;
  std::function<void()> openGuestBook_;
};
