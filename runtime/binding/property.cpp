#include "runtime/binding/property.h"

#include <algorithm>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/number_format.h"

namespace rt::binding {

namespace property_detail {

// The subscriber list of one property. Kept by shared pointer so that a delivery can finish
// safely even when a subscriber destroys the property's context. Iterates by index without a
// copy (a delivered set is the hot path); entries removed during a delivery are only marked and
// swept afterwards, entries added during it are past the count taken at its start.
struct Subscribers {
  struct Entry {
    std::function<void()> handler;
    std::shared_ptr<signal_detail::SlotState> state;
  };
  std::vector<std::unique_ptr<Entry>> entries;
  bool delivering = false;
  bool needsSweep = false;

  void Remove(signal_detail::SlotState* raw) {
    if (delivering) {
      needsSweep = true;
      return;
    }
    auto it = std::find_if(entries.begin(), entries.end(),
                           [raw](const auto& e) { return e->state.get() == raw; });
    if (it != entries.end()) entries.erase(it);
  }
  void Sweep() {
    std::erase_if(entries, [](const auto& e) { return !e->state->connected; });
    needsSweep = false;
  }
};

}  // namespace property_detail

RT_ROOT_RECORD(PropertyBase)

PropertyBase::PropertyBase() : subscribers_(std::make_shared<property_detail::Subscribers>()) {}

PropertyBase::~PropertyBase() {
  // Subscriptions outliving the property end quietly.
  for (auto& e : subscribers_->entries) {
    e->state->connected = false;
    e->state->detach = nullptr;
  }
  if (!subscribers_->delivering) subscribers_->entries.clear();
}

std::string PropertyBase::GetValueToString() const {
  Value v = GetValueToObject();
  switch (v.GetKind()) {
    case Value::Kind::None:
      return {};
    case Value::Kind::Bool:
      return *v.AsBool() ? "True" : "False";
    case Value::Kind::String:
      return *v.AsString();
    case Value::Kind::Enum: {
      const EnumInfo* info = v.EnumType() ? v.EnumType()->Enum() : nullptr;
      return info ? info->ToString(*v.AsInt64()) : std::to_string(*v.AsInt64());
    }
    case Value::Kind::Int32:
    case Value::Kind::Int64:
      return std::to_string(*v.AsInt64());
    case Value::Kind::UInt64:
      return std::to_string(*v.AsUInt64());
    case Value::Kind::Float:
      return FloatToString(static_cast<float>(*v.AsDouble()));
    case Value::Kind::Double:
      return Format("{0}", {*v.AsDouble()});
    case Value::Kind::Object:
      break;
  }
  return {};
}

Value PropertyBase::GetValueToObject() const { return {}; }

std::optional<int64_t> PropertyBase::GetEnumValue() const { return std::nullopt; }

const TypeInfo* PropertyBase::GetValueType() const { return nullptr; }

Connection PropertyBase::Subscribe(std::function<void()> handler) {
  auto state = std::make_shared<signal_detail::SlotState>();
  std::weak_ptr<property_detail::Subscribers> weak = subscribers_;
  signal_detail::SlotState* raw = state.get();
  state->detach = [weak, raw] {
    if (auto s = weak.lock()) s->Remove(raw);
  };
  auto entry = std::make_unique<property_detail::Subscribers::Entry>();
  entry->handler = std::move(handler);
  entry->state = state;
  subscribers_->entries.push_back(std::move(entry));
  return Connection(state);
}

int PropertyBase::SubscriberCount() const {
  int n = 0;
  for (const auto& e : subscribers_->entries) n += e->state->connected ? 1 : 0;
  return n;
}

bool PropertyBase::IsDelivering() const { return subscribers_->delivering; }

void PropertyBase::DeliverChange() {
  std::shared_ptr<property_detail::Subscribers> s = subscribers_;
  s->delivering = true;
  const std::size_t count = s->entries.size();
  for (std::size_t i = 0; i < count && i < s->entries.size(); ++i) {
    property_detail::Subscribers::Entry* e = s->entries[i].get();
    if (e->state->connected) e->handler();
  }
  s->delivering = false;
  if (s->needsSweep) s->Sweep();
}

PropertyBase* AsProperty(TypedRef member) {
  if (!member || !member.type->IsRecord()) return nullptr;
  const TypeInfo& base = PropertyBase::StaticTypeInfo();
  if (!member.type->DerivesFrom(base)) return nullptr;
  return static_cast<PropertyBase*>(member.type->UpcastTo(member.ptr, base));
}

std::optional<double> ReadAsDouble(const PropertyBase& property) {
  Value v = property.GetValueToObject();
  if (auto b = v.AsBool()) return *b ? 1.0 : 0.0;
  if (v.GetKind() == Value::Kind::Enum) return static_cast<double>(*v.AsInt64());
  return v.AsDouble();
}

}  // namespace rt::binding
