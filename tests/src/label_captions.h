#pragma once
// Whether a number label says what it counts: a caption label of the given text on the number's
// line, beside it (a sibling) or on the number itself (so that it hides with it), both pivoted
// left, the caption ending just before the number begins.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_label.h"

inline ::testing::AssertionResult CaptionedBefore(rt::ui::UILabel* number, const std::string& caption) {
  if (!number) return ::testing::AssertionFailure() << "no number label";
  rt::GameObject* numberObject = number->GetGameObject();
  rt::Transform* line = numberObject->GetTransform()->Parent();
  if (!line) return ::testing::AssertionFailure() << "the number has no parent";
  auto at = [&](rt::ui::UILabel* l) { return line->InverseTransformPoint(l->GetTransform()->Position()); };
  const rt::Vector3 numberAt = at(number);
  rt::ui::UILabel* found = nullptr;
  for (auto* label : line->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(true)) {
    rt::Transform* parent = label->GetTransform()->Parent();
    if (label != number && label->text() == caption && std::abs(at(label).y - numberAt.y) < 1 &&
        (parent == line || parent == numberObject->GetTransform()))
      found = label;
  }
  if (!found) return ::testing::AssertionFailure() << "no " << caption << " on the number's line";
  if (!found->GetGameObject()->ActiveSelf()) return ::testing::AssertionFailure() << "the caption is inactive";
  if (found->pivot() != rt::ui::UIWidget::Pivot::Left || number->pivot() != rt::ui::UIWidget::Pivot::Left)
    return ::testing::AssertionFailure() << "caption and number are not both pivoted left";
  found->MarkAsChanged();
  const float captionEnd = at(found).x + found->printedSize().x;
  if (captionEnd > numberAt.x)
    return ::testing::AssertionFailure() << "the caption ends at " << captionEnd << ", after the number begins at "
                                         << numberAt.x;
  if (captionEnd < numberAt.x - 8)
    return ::testing::AssertionFailure() << "the caption ends at " << captionEnd << ", far before the number at "
                                         << numberAt.x;
  return ::testing::AssertionSuccess();
}

// Whether labels on one line read left to right without one running into the next (a count and
// its limit, say), each by the width it prints from where its pivot puts it.
inline ::testing::AssertionResult ReadInOrder(std::initializer_list<rt::ui::UILabel*> labels) {
  rt::ui::UILabel* before = nullptr;
  float end = 0;
  for (rt::ui::UILabel* label : labels) {
    if (!label) return ::testing::AssertionFailure() << "a label is missing";
    label->MarkAsChanged();
    rt::Transform* line = (*labels.begin())->GetTransform()->Parent();
    const rt::Vector3 at = label->GetTransform()->Position();
    const float width = label->printedSize().x;
    const float left = (line ? line->InverseTransformPoint(at).x : at.x) - label->pivotOffset().x * width;
    if (before && left < end)
      return ::testing::AssertionFailure() << label->text() << " begins at " << left << ", before " << before->text()
                                           << " ends at " << end;
    before = label;
    end = left + width;
  }
  return ::testing::AssertionSuccess();
}
