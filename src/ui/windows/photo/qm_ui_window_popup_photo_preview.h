#pragma once
// One photo shown large (window type Profile_Photo_Preview). Own mode: the selected slot of the
// player's profile (1 to 5, 6 the guild mark) with its buttons: make it the main photo, delete
// it, replace it through the photo source popup and the crop, step to the previous or next slot
// holding a photo. A cropped picture comes back through UploadImage and is uploaded into the slot
// that was selected when the replacement began. Friend mode: another player's photo, arrows only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class Texture2D;
}
namespace rt::ui {
class UITexture;
}
class QmUIUrlImageLoader;

// The screens that show the player's main photo or the guild mark beside this window, until
// their windows are in. The fallback changes nothing.
class IQmPhotoPreviewNeighbours {
 public:
  virtual ~IQmPhotoPreviewNeighbours() = default;
  // The home top bar's picture (empty: none).
  virtual void SetRoomTopProfileUrl(const std::string& url) = 0;
  // The off-screen balloon of the player's own avatar.
  virtual void SetOwnBalloonProfileUrl(const std::string& url) = 0;
  // The player's own rows in the timeline main, article and hashtag result windows that show.
  virtual void UpdateTimelineProfileUrl(const std::string& url) = 0;
  // The guild office redraws its mark.
  virtual void UpdateGuildOfficeUI() = 0;
  // The own profile popup redraws its slots.
  virtual void UpdateProfilePopup() = 0;
  // Another player's profile popup pages to its previous or next photo.
  virtual void MoveProfileFriendButton(bool next) = 0;
};
rt::Seam<IQmPhotoPreviewNeighbours>& PhotoPreviewNeighboursSeam();

class QmUIWindowPopupPhotoPreview : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupPhotoPreview);
  QmUIWindowPopupPhotoPreview();

  static constexpr int32_t kGuildSlot = 6;
  static constexpr int32_t kMainChangedBox = 7104;
  static constexpr int32_t kDeletedBox = 7105;
  // A loader that declines the address reports nothing: the friend wait gives up after this
  // many frames (about ten seconds).
  static constexpr int32_t kFriendWaitFrames = 600;

  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::ui::UITexture> image;
  std::shared_ptr<rt::Texture2D> CurrentTex;
  std::string CurrentUrl;
  bool IsFriendPopUp = false;
  bool IsFinish = false;
  std::shared_ptr<rt::Texture2D> ResultTexture;

  // Loads the picture; the own profile's slot choices come from its context (CDPopupProfile's
  // preview address, heard for the window's whole life).
  void SetPreviewUrl(const std::string& url);
  void ShowFriendPhotoPreview(const std::string& url);
  void ShowPhotoPreview(const std::string& imgPath, std::shared_ptr<rt::Texture2D> tex, bool IsShowWindow);
  void UploadImage(const std::string& imgPath, std::shared_ptr<rt::Texture2D> tex);
  void UpdateByChangeUrl(int32_t Idx, const std::string& Url, bool IsMain);
  void UpdateBySetMainProfileUrlByOrvik(const std::string& MainProfileUrl);
  void UpdateByDeleteUrlByOrvik(int32_t CurrentMainProfileUrlIdx);
  void OnFinishProfileLoader(const std::shared_ptr<rt::Texture2D>& tex);

  void OnButton_SetMainProfile();
  void OnButton_DeletePicture();
  void OnButton_ChangePicture();
  void OnButton_MoveLeft();
  void OnButton_MoveRight();

  void DeleteTempImage(bool isApplicationQuit);

  void OnApplicationQuit() override;

 protected:
  void OnAwakeUI() override;
  void OnHideAfter() override;

 private:
  static rt::Routine UploadRoutine(rt::Ref<QmUIWindowPopupPhotoPreview> self, std::string imgPath,
                                   std::shared_ptr<rt::Texture2D> tex);
  static rt::Routine WaitSetProfileUrl(rt::Ref<QmUIWindowPopupPhotoPreview> self);
  void ShowOwnMainPhoto(const std::string& url);
  void BindProfile();
  rt::ScopedConnection m_PreviewUrl;
  std::vector<rt::ScopedConnection> m_PhotoReplies;
};
