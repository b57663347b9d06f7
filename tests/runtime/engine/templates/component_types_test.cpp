#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/engine/templates/described.h"

namespace component_types_test {

// Components whose descriptions count how often they are asked for, so a test sees when the
// registry makes them.
int g_describedA = 0;
int g_describedB = 0;

struct ProbeA : rt::Cloneable<ProbeA> {
  RT_DESCRIBED(ProbeA);
  int level = 0;
};
const rt::TypeInfo& ProbeA::StaticTypeInfo() {
  using RtSelf_ [[maybe_unused]] = ProbeA;
  ++g_describedA;
  static const rt::TypeInfo& info = rt::members_detail::MakeRecord<ProbeA, void>("CtProbeA", {RT_FIELD(level)});
  return info;
}
[[maybe_unused]] const bool g_probeARecord = rt::RegisterType("CtProbeA", &ProbeA::StaticTypeInfo);

// Its record takes the name of ProbeA's: the type registry keeps ProbeA's, so this one's name
// is known only from its description.
struct ProbeB : rt::Cloneable<ProbeB> {
  RT_DESCRIBED(ProbeB);
  int level = 0;
};
const rt::TypeInfo& ProbeB::StaticTypeInfo() {
  using RtSelf_ [[maybe_unused]] = ProbeB;
  ++g_describedB;
  static const rt::TypeInfo& info = rt::members_detail::MakeRecord<ProbeB, void>("CtProbeA", {RT_FIELD(level)});
  return info;
}
[[maybe_unused]] const bool g_probeBRecord = rt::RegisterType("CtProbeA", &ProbeB::StaticTypeInfo);

struct ProbeC : rt::Cloneable<ProbeC> {
  RT_DESCRIBED(ProbeC);
};
RT_RECORD_AS(ProbeC, "CtProbeC", void)

bool Listed(const std::string& name) {
  const std::vector<std::string> names = rt::RegisteredComponentTypeNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ComponentTypes, ARegisteredTypeIsNamedWithoutItsDescriptionAndDescribedAtItsFirstLookUp) {
  ASSERT_TRUE(g_probeARecord);
  ASSERT_FALSE(g_probeBRecord);
  EXPECT_TRUE(rt::RegisterComponentType<ProbeA>());
  EXPECT_FALSE(rt::RegisterComponentType<ProbeA>());  // the same class while it waits
  EXPECT_EQ(g_describedA, 0);

  EXPECT_TRUE(Listed("CtProbeA"));
  EXPECT_EQ(g_describedA, 0) << "naming must not make the description";

  const rt::ComponentType* found = rt::FindComponentType("CtProbeA");
  ASSERT_TRUE(found);
  EXPECT_EQ(g_describedA, 1);
  std::unique_ptr<rt::Component> made = found->create();
  ASSERT_TRUE(made);
  EXPECT_EQ(rt::ComponentTypeOf(made.get()), found);
  EXPECT_EQ(rt::FindComponentType("CtProbeA"), found);
  EXPECT_EQ(g_describedA, 1) << "a look-up describes a described type again";

  EXPECT_EQ(found->type, &ProbeA::StaticTypeInfo());
  EXPECT_EQ(found->type->Name(), "CtProbeA");
  EXPECT_EQ(found->id, std::type_index(typeid(ProbeA)));
  static_cast<ProbeA*>(made.get())->level = 7;
  const rt::TypedRef ref = found->RefTo(made.get());
  EXPECT_EQ(ref.type, found->type);
  EXPECT_EQ(static_cast<ProbeA*>(ref.ptr)->level, 7);

  EXPECT_FALSE(rt::RegisterComponentType<ProbeA>());  // the same class once named

  // A later class whose record bears the same name is left out, as before it was named.
  EXPECT_TRUE(rt::RegisterComponentType<ProbeB>());
  EXPECT_EQ(g_describedB, 0);
  EXPECT_EQ(rt::FindComponentType("CtProbeA"), found);
  EXPECT_EQ(g_describedB, 1);  // named by its description
  ProbeB other;
  EXPECT_EQ(rt::ComponentTypeOf(&other), nullptr);
}

TEST(ComponentTypes, ATypeGivenWholeIsRefusedTheNameOfOneStillWaitingToBeNamed) {
  ASSERT_TRUE(rt::RegisterComponentType<ProbeC>());
  rt::ComponentType clash;
  clash.name = "CtProbeC";
  clash.type = &ProbeC::StaticTypeInfo();
  clash.id = typeid(ProbeB);
  EXPECT_FALSE(rt::RegisterComponentType(std::move(clash)));
  const rt::ComponentType* found = rt::FindComponentType("CtProbeC");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, std::type_index(typeid(ProbeC)));
  EXPECT_EQ(found->type, &ProbeC::StaticTypeInfo());
}

}  // namespace component_types_test
