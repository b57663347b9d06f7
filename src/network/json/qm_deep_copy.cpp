/*
 * Compares two objects by walking their runtime type descriptions. CompareObject settles missing
 * references and differing types; Equal then picks a comparison by kind and calls itself for
 * targets and elements, while EqualRecords calls it back for each member. The first difference
 * found ends the comparison of a record or list.
 */
#include "network/json/qm_deep_copy.h"

namespace Quenmar::Network {
namespace {

using rt::TypeInfo;
using rt::TypeKind;

bool Equal(const TypeInfo& t, const void* a, const void* b);

bool EqualRecords(const TypeInfo& t, const void* a, const void* b) {
  for (const rt::MemberInfo* m : t.Members()) {
    // A property lacking a getter or a setter is left out, so a computed one cannot make two
    // records differ.
    if (m->IsProperty() && !(m->CanRead() && m->CanWrite())) continue;
    const void* ownerA = t.UpcastTo(a, m->Owner());
    const void* ownerB = t.UpcastTo(b, m->Owner());
    const void* fa = m->FieldAddress(const_cast<void*>(ownerA));
    if (fa) {
      if (!Equal(m->Type(), fa, m->FieldAddress(const_cast<void*>(ownerB)))) return false;
      continue;
    }
    // Without a field address both values are read into temporaries; a failed read counts as a
    // difference.
    auto va = m->Type().New();
    auto vb = m->Type().New();
    if (!m->Read(ownerA, va.get()) || !m->Read(ownerB, vb.get())) return false;
    if (!Equal(m->Type(), va.get(), vb.get())) return false;
  }
  return true;
}

bool Equal(const TypeInfo& t, const void* a, const void* b) {
  switch (t.Kind()) {
    case TypeKind::Record:
      return EqualRecords(t, a, b);
    case TypeKind::Pointer: {
      rt::TypedRef ta = t.Pointer()->dynamicTarget(a);
      rt::TypedRef tb = t.Pointer()->dynamicTarget(b);
      const void* ra = t.Pointer()->get(a);
      const void* rb = t.Pointer()->get(b);
      if (!ra || !rb) return !ra && !rb;
      // The real types of the targets must match: two different derived records are unequal even
      // where their base members agree.
      if (ta && tb) return ta.type == tb.type && Equal(*ta.type, ta.ptr, tb.ptr);
      return Equal(*t.Element(), ra, rb);
    }
    case TypeKind::Nullable: {
      const void* va = t.Nullable()->get(a);
      const void* vb = t.Nullable()->get(b);
      if (!va || !vb) return !va && !vb;
      return Equal(*t.Element(), va, vb);
    }
    case TypeKind::List: {
      const rt::ListOps& ops = *t.List();
      std::size_t n = ops.size(a);
      if (n != ops.size(b)) return false;
      auto ia = t.Element()->New();
      auto ib = t.Element()->New();
      for (std::size_t i = 0; i < n; i++) {
        ops.get(a, i, ia.get());
        ops.get(b, i, ib.get());
        if (!Equal(*t.Element(), ia.get(), ib.get())) return false;
      }
      return true;
    }
    case TypeKind::Map: {
      const rt::MapOps& ops = *t.Map();
      // Starts as true because an empty `a` never runs the callback and so equals whatever `b`
      // holds.
      bool equal = true;
      ops.forEach(a, [&](const void* key, const void* value) {
        const void* other = ops.find(b, key);
        equal = other && Equal(*t.Element(), value, other);
        return equal;
      });
      return equal;
    }
    default:
      return rt::DeepEquals(rt::ConstRef{a, &t}, rt::ConstRef{b, &t});
  }
}

}  // namespace

bool CompareObject(rt::ConstRef src, rt::ConstRef des, std::string_view, std::string_view, bool,
                   std::string_view) {
  if (!src || !des) return !src && !des;
  if (src.type != des.type) return false;
  return Equal(*src.type, src.ptr, des.ptr);
}

}  // namespace Quenmar::Network
