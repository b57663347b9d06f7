#pragma once
// QmGlobalCollectionMgr: holds the icon sprite collection of its template
// ("Singleton/QmGlobalCollectionMgr", bundle kind Singleton_Collection). It is made once per run:
// after a failed attempt Get keeps answering none without trying again. It lives for the whole
// run (the component teardown of a new login does not touch it).

#include <functional>
#include <memory>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt::ui {
class UIAtlas;
}

class QmGlobalCollectionMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmGlobalCollectionMgr);
  enum class eKind : int32_t { Icon = 0 };
  using Maker = std::function<QmGlobalCollectionMgr*()>;

  static QmGlobalCollectionMgr* Get();
  static bool IsInstancing() { return m_instance.Get() != nullptr; }
  // Replaces the template load (tests); Reset forgets the instance, the attempt and the maker.
  static void SetMaker(Maker maker);
  static void Reset();

  // The sprite toolkit's collection of the icons.
  std::shared_ptr<rt::ui::UIAtlas> IconCollectionData;
  std::shared_ptr<rt::ui::UIAtlas> GetCollection(eKind kind) const;

 protected:
  void OnDestroy() override;

 private:
  static inline rt::Ref<QmGlobalCollectionMgr> m_instance;
  static inline bool m_Instancing = false;
};
