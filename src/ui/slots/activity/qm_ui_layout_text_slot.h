#pragma once
// One date of the profile edit popup's date pickers, dimmed while the birthday is private.

#include <memory>
#include <string>

#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
}

class QmUILayoutTextSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutTextSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class TextData : public QmUILayoutItem::DrawData {
   public:
    explicit TextData(std::string text) : Text(std::move(text)) {}
    std::string Text;
  };

  rt::Ref<rt::ui::UILabel> m_TextLabel;
  rt::Ref<rt::ui::UILabel> m_TextLabel_Disable;
  // The publicity the last frame applied.
  bool CurrentState = false;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void Update() override;
  void OnClick() override;

 private:
  static bool ShowBirthday();
  void ApplyPublicity(bool shown);
};
