/*
 * Checks the link between a window class and a context class, and the list of members kept for a
 * context class. CDSample stands in for a real context, and QM_CONTEXT_LINK ties it to a window
 * type. The first test puts both on one object and lets a label below it bind by context type name
 * and path, so a value travels from the property to the label's setter. The second fills a
 * ContextClassInfo by hand and reads back its names, types and error log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/context_class_info.h"
#include "context/context_link_attribute.h"
#include "context/property_types.h"
#include "engine_harness.h"
#include "engine_log_capture.h"
#include "runtime/base/members.h"
#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/value_binding.h"
#include "runtime/engine/log.h"

// A context written in the client's pattern: a private property object per value, reached as
// `XProperty`, with plain accessors that read GetValue and write through SetValue.
class CDSample : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDSample);
  PropertyInt& GoldProperty() { return _privateGoldProperty; }
  int32_t Gold() const { return _privateGoldProperty.GetValue(); }
  void SetGold(int32_t v) { _privateGoldProperty.SetValue(v); }
  PropertyString& NameProperty() { return _privateNameProperty; }

 private:
  // Starts at 100, which is the first value the bound label receives.
  PropertyInt _privateGoldProperty{100};
  PropertyString _privateNameProperty;
};
// Describes the private fields under their accessor names, so the path "Gold" used below can lead
// to the entry "GoldProperty".
RT_RECORD(CDSample, rt::binding::Context, RT_FIELD_AS("GoldProperty", _privateGoldProperty),
          RT_FIELD_AS("NameProperty", _privateNameProperty))

namespace sample_ui {
struct QmSampleWindow : rt::Component {};
struct QmSampleWindowChild : QmSampleWindow {};
QM_CONTEXT_LINK(QmSampleWindow, CDSample);
}  // namespace sample_ui

namespace {

// Keeps the values in the order received, so a repeated or missing update shows up in the
// comparison.
struct GoldLabel : rt::Component {
  std::vector<int32_t> shown;
  void SetShown(int32_t v) { shown.push_back(v); }
};

TEST(ContextLinkAttributeTest, FieldsAndDeclaredLinks) {
  ContextLinkAttribute plain(rt::TypeOf<CDSample>());
  EXPECT_EQ(&plain.Target(), &rt::TypeOf<CDSample>());
  EXPECT_FALSE(plain.IsOnlyChildLink());
  EXPECT_TRUE(ContextLinkAttribute(rt::TypeOf<CDSample>(), true).IsOnlyChildLink());

  testing_support::EngineHarness h;
  rt::GameObject* window = rt::GameObject::Create("window");
  auto* holder = window->AddComponent<rt::binding::DataContext>();
  window->AddComponent<sample_ui::QmSampleWindowChild>();  // the base class's link counts
  auto sample = std::make_shared<CDSample>();
  holder->SetContext(sample);
  rt::GameObject* label = rt::GameObject::Create("label");
  // The label holds no context of its own; being a child of the window lets the binding find the
  // one set there.
  label->SetParent(window, false);
  auto* shown = label->AddComponent<GoldLabel>();
  auto* binding = label->AddComponent<rt::binding::ValueBinding>();
  binding->SetPath("Gold");
  binding->SetContextTypeName("CDSample");
  binding->SetTarget(shown, &GoldLabel::SetShown);
  // Lets the new components run once, which delivers the starting 100. The later change to 250
  // arrives without another step.
  h.Step();
  sample->SetGold(100);  // equal: nothing
  sample->SetGold(250);
  EXPECT_EQ(shown->shown, (std::vector<int32_t>{100, 250}));
  // The link is declared on the base window alone, and the derived one reports it once.
  ASSERT_EQ(rt::binding::LinksOf(*window->GetComponent<sample_ui::QmSampleWindowChild>()).size(),
            1u);
}

TEST(ContextClassInfoTest, KeepsTheFirstTypeOfANameAndLogsTheRepeatOnce) {
  std::vector<std::string> errors;
  {
    testing_support::EngineLogCapture log;
    ContextClassInfo info(rt::TypeOf<CDSample>());
    info.AddMember("Gold", rt::TypeOf<PropertyInt>());
    info.AddMember("Name", rt::TypeOf<PropertyString>());
    // The repeat carries another type, which shows that the first entry is kept: Gold stays a
    // PropertyInt and the order stays Gold, Name.
    info.AddMember("Gold", rt::TypeOf<PropertyFloat>());
    EXPECT_EQ(&info.MyType(), &rt::TypeOf<CDSample>());
    EXPECT_EQ(info.MemberNames(), (std::vector<std::string>{"Gold", "Name"}));
    EXPECT_EQ(info.MemberTypes(), (std::vector<const rt::TypeInfo*>{
                                      &rt::TypeOf<PropertyInt>(), &rt::TypeOf<PropertyString>()}));
    // Copied out while the capture is still alive, since it ends with this block.
    errors = log.Texts(rt::LogType::Error);
  }
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "ContextClassInfo.AddMember Failed!!!  Type = CDSample Member Name = Gold"}));
}

}  // namespace
