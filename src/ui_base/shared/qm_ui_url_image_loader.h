#pragma once
// The widget component that shows a picture from an address: it registers with the URL image
// cache, shows its placeholder group while there is no picture, and drops the addresses it no
// longer shows once the next picture is on. Templates carry it (its picture widget, placeholder
// group, kind and options); a template's test address goes through the image gate like any other.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt {
class GameObject;
class Texture2D;
}  // namespace rt
namespace rt::ui {
class UITexture;
class UIWidget;
}  // namespace rt::ui

class QmUIUrlImageLoader : public rt::Component {
 public:
  RT_DESCRIBED(QmUIUrlImageLoader);
  using _OnLoadFinish = std::function<void(const std::shared_ptr<rt::Texture2D>&)>;
  using _OnReAlign = std::function<void()>;
  #define QM_URL_IMAGE_TYPE_MEMBERS(X) X(Profile, 0) X(TimelineField, 1)
  RT_NESTED_ENUM(eUrlImageType, int32_t, QM_URL_IMAGE_TYPE_MEMBERS);

  void SetProfileImage(const std::string& ImageURL, bool waitIsNull, _OnLoadFinish onFinish);
  // reSize has no effect.
  void SetTimelineFieldImage(const std::string& ImageURL, bool reSize);
  void ReleaseLoadedTexture();
  void SetProfileTexture(std::shared_ptr<rt::Texture2D> tex, bool IsEventExecute);
  bool isDownloadProfileImageOn() const;
  void TestProfileURL();

  const std::string& ProfileImageURL() const { return m_ProfileImageURL; }

  _OnLoadFinish OnLoadFinish;
  rt::Ref<rt::ui::UITexture> m_UITexture;
  rt::Ref<rt::GameObject> m_DefaultDrawGroup;
  std::string m_TestProfileURL;
  eUrlImageType UrlImageType = eUrlImageType::Profile;
  _OnReAlign OnReAlign;
  bool m_UseCaching = true;
  bool m_IsProfileImage = true;
  std::vector<std::string> m_ReserveUnRigstList;

 protected:
  void Awake() override;

 private:
  std::string m_ProfileImageURL;
};

// The loader of a field picture: the same loading, with one more widget the template names.
class QmUIUrlImageLoaderField : public QmUIUrlImageLoader {
 public:
  RT_DESCRIBED(QmUIUrlImageLoaderField);
  rt::Ref<rt::ui::UIWidget> m_Widget;
};
