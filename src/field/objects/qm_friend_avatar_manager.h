#pragma once
// The writers of the player's recent guest-book entries visit the own home: each wanders about
// with a balloon showing the start of the entry; when the guest book has been read they wave and
// leave. Who a visitor is comes from the server's record (its guest id and the profile it
// carries); the entry's body gives only its text and the look. The characters are reached
// through the visitor cast (the characters fill it).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"

struct GuestBook;

// Who a visitor is, from server fields only.
struct QmVisitorIdentity {
  std::string userId;      // the entry's guestId
  std::string nickname;    // the server's profile of that id
  std::string profileUrl;  // passed through the image-address gate; empty shows the default picture
  int32_t level = 0;
};

class IQmVisitorCharacter {
 public:
  virtual ~IQmVisitorCharacter() = default;
  virtual void SetActive(bool active) = 0;
  virtual void StopRoutines() = 0;
  // Around the current tile; false without a wandering component.
  virtual bool SetWandering(bool on) = 0;
  virtual void PlayAnimation(const std::string& animation) = 0;
  // The visitor balloon with text ready for a label (escaped), shown until replaced.
  virtual void SetBalloon(const std::string& text) = 0;
  // Back to the friend-character pool.
  virtual void Despawn() = 0;
};

class IQmVisitorCast {
 public:
  virtual ~IQmVisitorCast() = default;
  // A friend character on the tile ("VisitChar_{nickname}", the look from the entry, name title,
  // a wandering component of the guest-book kind); none when it has no body. Tapping its balloon
  // calls onBalloonClick.
  virtual std::shared_ptr<IQmVisitorCharacter> SpawnVisitor(const QmVisitorIdentity& who,
                                                            const std::string& avatarJson, TileCoord tile,
                                                            std::function<void()> onBalloonClick) = 0;
  virtual bool IsHighSpec() const = 0;
  // Begins the guest-book mode and shows its main window.
  virtual void OpenGuestBook() = 0;
};

// Without characters (tests that need none): nobody visits.
class QmNoVisitorCast : public IQmVisitorCast, public rt::SeamFallback {
 public:
  std::shared_ptr<IQmVisitorCharacter> SpawnVisitor(const QmVisitorIdentity&, const std::string&, TileCoord,
                                                    std::function<void()>) override {
    return nullptr;
  }
  bool IsHighSpec() const override { return true; }
  void OpenGuestBook() override {}
};

rt::Seam<IQmVisitorCast>& VisitorCastSeam();

class QmFriendAvatarManager : public rt::Component {
 public:
  static constexpr size_t kMaxVisitors = 3;

  struct FriendAvatarVisit {
    std::shared_ptr<IQmVisitorCharacter> handler;
    bool hasWanderer = false;
    void SetActive(bool active);
    void SetWandering(bool on);
    void DespawnImmediate();
  };

  // Made once; once destroyed, none again.
  static QmFriendAvatarManager* GET();
  static bool IsInstancing() { return sInstance != nullptr; }
  static void Reset();

  // Every visitor removed at once, then one spawn step queued per recent entry.
  void init();
  void CheckLastAvatars();
  void SpawnGuestBookAvatar(const proto::Obj<GuestBook>& book);
  void SetRecentGuestBookDatas(const std::vector<proto::Obj<GuestBook>>& books);
  void SpawnAvatar(const GuestBook& book);
  void DespawnAll();
  void DespawnAllImmediate();
  void SetActiveAll(bool active);
  void SetAllWandering(bool on);
  void OnBallonDialogClick();
  // The guest book's main window hidden in the own home: every visitor leaves.
  void OnGuestBookHidden();
  const std::map<std::string, FriendAvatarVisit>& AvatarList() const { return avatars_; }

  static inline bool RandomCharMoveProcess = true;

  // A text longer than 20 characters shows its first 17 and "...".
  static std::string CutBalloonText(const std::string& text);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  rt::Routine SpawnRoutine(proto::Obj<GuestBook> book);
  rt::Routine LeaveRoutine(std::shared_ptr<IQmVisitorCharacter> handler);

  static inline QmFriendAvatarManager* sInstance = nullptr;
  static inline bool sInstancing = false;
  std::map<std::string, FriendAvatarVisit> avatars_;
  int windowListener_ = -1;
};
