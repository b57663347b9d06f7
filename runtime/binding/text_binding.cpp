/*
 * Reads the bound property as a generic Value on each change, reduces it to a bool or a text, and
 * passes that to ApplyNewValue. ToBool and ToText do the conversion from the current options
 * alone. Without a property nothing is applied, so the earlier result stays.
 */
#include "runtime/binding/text_binding.h"

#include "runtime/base/format.h"
#include "runtime/base/members_value.h"
#include "runtime/binding/property.h"
#include "runtime/engine/game_object.h"

namespace rt::binding {

namespace {

std::string EnumName(const Value& v) {
  const EnumInfo* info = v.EnumType() ? v.EnumType()->Enum() : nullptr;
  return info ? info->ToString(*v.AsInt64()) : std::to_string(*v.AsInt64());
}

FormatArg ToArg(const Value& v) {
  switch (v.GetKind()) {
    case Value::Kind::None:
      return FormatArg();
    case Value::Kind::Bool:
      return FormatArg(*v.AsBool());
    case Value::Kind::Int32:
      return FormatArg(*v.AsInt32());
    case Value::Kind::Int64:
      return FormatArg(*v.AsInt64());
    case Value::Kind::UInt64:
      return FormatArg(*v.AsUInt64());
    case Value::Kind::Float:
      return FormatArg(static_cast<float>(*v.AsDouble()));
    case Value::Kind::Double:
      return FormatArg(*v.AsDouble());
    case Value::Kind::String:
      return FormatArg(*v.AsString());
    case Value::Kind::Enum:
      return FormatArg(EnumName(v));
    case Value::Kind::Object:
      break;
  }
  return FormatArg();
}

}  // namespace

// Takes effect at the next OnChange; nothing is applied again here.
void BooleanBinding::SetReference(Value reference, Comparison comparison) {
  reference_ = std::make_shared<const Value>(std::move(reference));
  comparison_ = comparison;
}

void BooleanBinding::ClearReference() { reference_.reset(); }

bool BooleanBinding::ToBool(const Value& v) const {
  bool b = false;
  if (reference_) {
    auto a = v.AsDouble();
    auto r = reference_->AsDouble();
    // An enum against a text is compared by member name, before the numeric branch is tried.
    if (v.GetKind() == Value::Kind::Enum && reference_->AsString()) {
      b = EnumName(v) == *reference_->AsString();
      if (comparison_ == Comparison::NotEqual) b = !b;
    } else if (a && r && v.GetKind() != Value::Kind::Bool) {
      // Numbers of different kinds meet as doubles, so an int 10 equals a reference of 10.0. Bools
      // are kept out and go to == below.
      switch (comparison_) {
        case Comparison::Equal:
          b = *a == *r;
          break;
        case Comparison::NotEqual:
          b = *a != *r;
          break;
        case Comparison::Greater:
          b = *a > *r;
          break;
        case Comparison::Less:
          b = *a < *r;
          break;
        case Comparison::GreaterOrEqual:
          b = *a >= *r;
          break;
        case Comparison::LessOrEqual:
          b = *a <= *r;
          break;
      }
    } else {
      b = v == *reference_;
      if (comparison_ == Comparison::NotEqual) b = !b;
    }
  } else if (auto flag = v.AsBool()) {
    b = *flag;
  } else if (auto number = v.AsDouble()) {
    b = *number != 0;
  } else if (v.GetKind() == Value::Kind::Enum) {
    b = *v.AsInt64() != 0;
  } else if (const std::string* text = v.AsString()) {
    b = !text->empty();
  }
  // Acts as exclusive or: value 10 with reference 10 and GreaterOrEqual gives true, and false once
  // inverted. A none value without a reference is false, so inverting makes it true.
  return b != invert_;
}

void BooleanBinding::OnChange() {
  if (PropertyBase* p = GetProperty()) ApplyNewValue(ToBool(p->GetValueToObject()));
}

void VisibilityBinding::ApplyNewValue(bool value) {
  if (GameObject* o = GetGameObject()) o->SetActive(value);
}

std::string TextBinding::ToText(const Value& value) const {
  std::string format = LocalizedFormat();
  FormatArg arg = ToArg(value);
  auto text = TryFormat(format, std::span<const FormatArg>(&arg, 1));
  // When formatting fails, the format itself becomes the text.
  return text ? *text : format;
}

void TextBinding::OnChange() {
  if (PropertyBase* p = GetProperty()) ApplyNewValue(ToText(p->GetValueToObject()));
}

}  // namespace rt::binding
