/*
 * Turns a live field object tree into ordered JSON text. WriteFieldTemplate checks the root and
 * starts Writer::Node, which goes down the tree depth first: name, layer and transform, then the
 * components in a set order, then the children. Links between objects become name paths from the
 * root, so a path is unambiguous only while siblings have different names. A failure travels up as
 * a null json, and the whole write then ends in an empty string.
 */
#include "field/sample/qm_field_template_writer.h"

#include <nlohmann/json.hpp>

#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/qm_field_shared_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/base/enum_names.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_collection.h"

using json = nlohmann::ordered_json;  // fields in the order written: a sprite's collection before its name

// The enum tables live beside the descriptions (qm_field_template_records.cpp and the sprite's).
const rt::EnumInfo& RtEnumInfo(eQmFieldAreaKind);
const rt::EnumInfo& RtEnumInfo(eQmZoneState);
const rt::EnumInfo& RtEnumInfo(eQmFieldObjectKind);
const rt::EnumInfo& RtEnumInfo(QmFieldActionCtrl::eMoveType);
const rt::EnumInfo& RtEnumInfo(QmFieldActionCtrl::eActionType);
const rt::EnumInfo& RtEnumInfo(QmFieldZone::eKind);
const rt::EnumInfo& RtEnumInfo(QmTk2dFieldSprite::eKind);
const rt::EnumInfo& RtEnumInfo(QmTk2dFieldSprite::eTileDrawOption);

namespace {

json Vec(rt::Vector3 v) { return json::array({v.x, v.y, v.z}); }
json Vec(rt::Vector2 v) { return json::array({v.x, v.y}); }
json Vec(rt::Vector4 v) { return json::array({v.x, v.y, v.z, v.w}); }
json Col(rt::Color c) { return json::array({c.r, c.g, c.b, c.a}); }
json Tile(TileCoord c) { return {{"x", c.x}, {"y", c.y}}; }
// Enum values go out by name rather than number, so a written template keeps its meaning when an
// enum's values are reordered.
template <class E>
json Name(E value) {
  return rt::EnumName(value);
}

// The path of `object` from the template's root ("" is the root itself).
std::string PathFrom(const rt::Transform* root, const rt::Transform* object) {
  std::string path;
  // Climbs from the object and puts each parent's name in front: Lamp inside Room under the root
  // gives "Lamp", then "Room/Lamp". The root's own name is left out. For an object outside the
  // root's tree the loop runs to the top of its own tree instead.
  for (const rt::Transform* t = object; t && t != root; t = t->Parent())
    path = path.empty() ? t->GetGameObject()->Name() : t->GetGameObject()->Name() + "/" + path;
  return path;
}

class Writer {
 public:
  Writer(rt::GameObject* root, const QmFieldTemplateWriteOptions& options) : root_(root->GetTransform()), options_(options) {}

  // Builds one object and calls itself for the children. It returns null as soon as the object's
  // own sprite or a descendant fails, and what was built so far is dropped, so no partial template
  // comes out.
  json Node(rt::GameObject* go, std::string* error) {
    json node = {{"name", go->Name()}};
    // By number: the template loads whether or not the game's layer names are registered.
    node["layer"] = go->Layer();
    // Written only when off, just as rotation and scale below are written only when they differ
    // from identity and one. A missing key therefore stands for the default. ActiveSelf is the
    // object's own flag, so children of an inactive parent are not marked.
    if (!go->ActiveSelf()) node["active"] = false;
    rt::Transform* t = go->GetTransform();
    // The root's own transform is left out, so where the field stood while it was authored does
    // not enter the template. The others are written relative to their parent.
    if (t != root_) {
      node["position"] = Vec(t->LocalPosition());
      const rt::Quaternion q = t->LocalRotation();
      if (!(q == rt::Quaternion::Identity())) node["rotation"] = json::array({q.x, q.y, q.z, q.w});
      if (!(t->LocalScale() == rt::Vector3::One())) node["scale"] = Vec(t->LocalScale());
    }
    json components = json::array();
    // The sprite first: the area finds its renderer when it wakes.
    if (auto* sprite = go->GetComponent<QmTk2dFieldSprite>()) {
      json c = Sprite(*sprite, error);
      // The null is passed on before anything is appended; otherwise it would sit in the
      // components array as an ordinary entry.
      if (c.is_null()) return nullptr;
      components.push_back(std::move(c));
    }
    if (auto* mgr = go->GetComponent<QmFieldTileMgr>()) components.push_back(Manager(*mgr));
    if (auto* zone = go->GetComponent<QmFieldZone>()) components.push_back(Zone(*zone));
    if (auto* group = go->GetComponent<QmFieldVisible>()) components.push_back(Visible(*group));
    if (auto* area = go->GetComponent<QmFieldArea>()) components.push_back(Area(*area));
    // Before the object: it collects its colliders when it wakes.
    if (auto* box = go->GetComponent<rt::BoxCollider>()) components.push_back(Box(*box));
    // The lookup is by the base type and the cast then keeps static objects only. A field object
    // of another type gets no entry here, though its node and children are still written.
    if (auto* object = dynamic_cast<QmFieldStaticObject*>(go->GetComponent<QmFieldObject>()))
      components.push_back(StaticObject(*object));
    if (auto* spot = go->GetComponent<QmFieldActionCtrl>()) components.push_back(Spot(*spot));
    if (!components.empty()) node["components"] = std::move(components);
    json children = json::array();
    // Inactive children are not skipped, and the sibling order is kept.
    for (int i = 0; i < t->ChildCount(); ++i) {
      json child = Node(t->GetChild(i)->GetGameObject(), error);
      if (child.is_null()) return nullptr;
      children.push_back(std::move(child));
    }
    if (!children.empty()) node["children"] = std::move(children);
    return node;
  }

 private:
  // An empty path in the result means the root itself, while null means no target. The callers
  // test their reference first and leave the key out when it is empty.
  json Ref(const rt::Transform* target) const {
    if (!target) return nullptr;
    return {{"ref", PathFrom(root_, target)}};
  }

  json Manager(const QmFieldTileMgr& m) const {
    // One entry per tile with nothing skipped, so a tile is identified by its place in the array
    // alone. Leaving out or reordering entries would shift every later status to another tile.
    json tiles = json::array();
    for (const QmFieldTileInfo& info : m.TileInfos) tiles.push_back({{"Status", info.Status}});
    json f = {{"FieldID", m.FieldID},
              {"FieldRotation", Vec(m.FieldRotation)},
              {"RealStartCoord", Tile(m.RealStartCoord)},
              {"RealEndCoord", Tile(m.RealEndCoord)},
              {"EditStartCoord", Tile(m.EditStartCoord)},
              {"EditEndCoord", Tile(m.EditEndCoord)},
              {"XMinusY_LimitMin", m.XMinusY_LimitMin},
              {"XMinusY_LimitMax", m.XMinusY_LimitMax},
              {"Field_Zoomfactor", m.Field_Zoomfactor},
              {"Field_ZoomLimit", Vec(m.Field_ZoomLimit)},
              {"Field_ZoomBuffer", Vec(m.Field_ZoomBuffer)},
              {"TileInfos", std::move(tiles)}};
    // The markers are optional. Only their paths go here; the marker objects themselves are
    // written as nodes when the walk reaches them.
    if (const rt::Transform* lt = m.mScrollAreaLeftTop.Get()) f["mScrollAreaLeftTop"] = Ref(lt);
    if (const rt::Transform* rb = m.mScrollAreaRightBottom.Get()) f["mScrollAreaRightBottom"] = Ref(rb);
    return {{"type", "QmFieldTileMgr"}, {"fields", std::move(f)}};
  }

  json Zone(const QmFieldZone& z) const {
    return {{"type", "QmFieldZone"},
            {"fields",
             {{"ZoneID", z.ZoneID},
              {"PresetState", Name(z.PresetState)},
              {"DefaultFieldObject_VisibleKind", Name(z.DefaultFieldObject_VisibleKind)},
              {"DefaultFieldObject_VisibleColorTrue", Col(z.DefaultFieldObject_VisibleColorTrue)},
              {"DefaultFieldObject_VisibleColorFalse", Col(z.DefaultFieldObject_VisibleColorFalse)}}}};
  }

  json Visible(const QmFieldVisible& v) const {
    // Two nested lists, both in their original order: each condition has its own zone states, and
    // a condition without any is still written, with an empty list.
    json conditions = json::array();
    for (const QmFieldConditionData& c : v.ConditionList) {
      json states = json::array();
      for (const QmFieldConditionZoneState& s : c.ZoneStateList)
        states.push_back({{"ZoneID", s.ZoneID}, {"ZoneState", Name(s.ZoneState)}});
      conditions.push_back({{"ZoneStateList", std::move(states)}});
    }
    return {{"type", "QmFieldVisible"},
            {"fields",
             {{"ConditionList", std::move(conditions)},
              {"DisplayKind", Name(v.DisplayKind)},
              {"ColorTrue", Col(v.ColorTrue)},
              {"ColorFalse", Col(v.ColorFalse)}}}};
  }

  json Area(const QmFieldArea& a) const {
    json f = {{"Info",
               {{"AreaKind", Name(a.Info.AreaKind)},
                {"StartCoord", Tile(a.Info.StartCoord)},
                {"EndCoord", Tile(a.Info.EndCoord)}}},
              {"TintColor", Col(a.TintColor)}};
    // Only the path of the sprite's object is stored; the sprite's values are written by Sprite as
    // a component of that object.
    if (const QmTk2dFieldSprite* sprite = a.FieldSprite.Get()) f["FieldSprite"] = Ref(sprite->GetTransform());
    return {{"type", "QmFieldArea"}, {"fields", std::move(f)}};
  }

  json StaticObject(const QmFieldStaticObject& o) const {
    json f = {{"PresetItemID", o.PresetItemID},
              {"PresetCreateIndex", o.PresetCreateIndex},
              {"ObjectKind", Name(o.ObjectKind)},
              {"PlaceWidth", o.PlaceWidth},
              {"PlaceHeight", o.PlaceHeight}};
    // The drawn parts: without them the depth sort has nothing to give the object's sorting to.
    auto refs = [this](const std::vector<rt::Ref<rt::GameObject>>& nodes) {
      // Empty references are skipped rather than written as null, so later entries move up: A,
      // none, B becomes two refs, A and B.
      json list = json::array();
      for (const auto& node : nodes)
        if (node) list.push_back(Ref(node->GetTransform()));
      return list;
    };
    // The test looks at the list's size, not its references, so a list holding only empty ones is
    // written as an empty array.
    if (!o.underDrawObjects.empty()) f["underDrawObjects"] = refs(o.underDrawObjects);
    if (o.MyDrawObject) f["MyDrawObject"] = Ref(o.MyDrawObject->GetTransform());
    if (o.MyFoodEmptyObject) f["MyFoodEmptyObject"] = Ref(o.MyFoodEmptyObject->GetTransform());
    if (!o.overDrawObjects.empty()) f["overDrawObjects"] = refs(o.overDrawObjects);
    // Shared scenery (the plaza's seats) keeps its kind, its place option and the way it faces.
    if (const auto* shared = dynamic_cast<const QmFieldSharedObject*>(&o)) {
      // The fields common to both types are already in f; a shared object adds two more and
      // changes the type name.
      f["EditorPlaceOption"] = shared->EditorPlaceOption;
      // Spelled out by hand rather than through Name: RIGHT is the one value tested, and any other
      // is written as LEFT.
      f["DefaultFrontSide"] = shared->DefaultFrontSide == eQmFrontSide::RIGHT ? "RIGHT" : "LEFT";
      return {{"type", "QmFieldSharedObject"}, {"fields", std::move(f)}};
    }
    return {{"type", "QmFieldStaticObject"}, {"fields", std::move(f)}};
  }

  json Box(const rt::BoxCollider& b) const {
    json f = {{"Center", Vec(b.Center())}, {"Size", Vec(b.Size())}};
    // A missing key stands for a collider that is not a trigger.
    if (b.IsTrigger()) f["IsTrigger"] = true;
    return {{"type", "BoxCollider"}, {"fields", std::move(f)}};
  }

  json Spot(const QmFieldActionCtrl& s) const {
    // Decides both the type name and whether Index is written. The static_cast below is valid only
    // because this test succeeded.
    const bool shared = dynamic_cast<const QmFieldSharedActionCtrl*>(&s) != nullptr;
    json f = {{"MoveType", Name(s.MoveType)},
              {"ActionType", Name(s.ActionType)},
              {"CraftingType", s.CraftingType},
              {"UIMode", s.UIMode},
              {"UIWindowType", s.UIWindowType},
              {"CraftObjItemId", s.CraftObjItemId},
              {"LuckyBoxGroupId", s.LuckyBoxGroupId},
              {"mSortingLayerName", s.mSortingLayerName},
              {"animStateName", s.animStateName},
              {"IsLookRightSide", s.IsLookRightSide},
              {"SquareObjectIcon", s.SquareObjectIcon}};
    if (shared) f["Index"] = static_cast<const QmFieldSharedActionCtrl&>(s).Index;
    return {{"type", shared ? "QmFieldSharedActionCtrl" : "QmFieldActionCtrl"}, {"fields", std::move(f)}};
  }

  json Sprite(const QmTk2dFieldSprite& s, std::string* error) const {
    const auto& collection = s.Collection();
    // The collection's name is what the template refers to, so without a collection there is
    // nothing to write. The message carries the object's path to find it by.
    if (!collection) {
      if (error) *error = "the field sprite " + PathFrom(root_, s.GetTransform()) + " has no collection";
      return nullptr;
    }
    json corners = json::array();
    for (const rt::Vector3& c : s.RectPoints) corners.push_back(Vec(c));
    // The pictures are not embedded, only named. The bundle comes from the options and is the same
    // for each sprite, so one template can use collections from one bundle only.
    json f = {{"collection", {{"asset", collection->spriteCollectionName}, {"bundle", options_.collectionBundle}}},
              {"spriteName", s.spriteName()},
              {"color", Col(s.color())},
              {"DrawKind", Name(s.DrawKind)},
              {"IsWall", s.IsWall},
              {"PlaceWidth", s.PlaceWidth},
              {"PlaceHeight", s.PlaceHeight},
              {"Boarder", Vec(s.Boarder)},
              {"BoarderOnly", s.BoarderOnly},
              {"TileDrawOption", Name(s.TileDrawOption)},
              {"FlipScale", Vec(s.FlipScale)},
              {"UVScale", Vec(s.UVScale())},
              {"RectCorners", std::move(corners)}};
    return {{"type", "QmTk2dFieldSprite"}, {"fields", std::move(f)}};
  }

  // The top of the written tree: PathFrom stops climbing here, and Node leaves out this transform.
  const rt::Transform* root_;
  // A reference, not a copy: the options must outlive the writer, as they do inside
  // WriteFieldTemplate.
  const QmFieldTemplateWriteOptions& options_;
};

}  // namespace

std::string WriteFieldTemplate(rt::GameObject* root, const QmFieldTemplateWriteOptions& options, std::string* error) {
  // Only the root is looked at, so a manager on a child does not count.
  if (!root || !root->GetComponent<QmFieldTileMgr>()) {
    if (error) *error = "the root carries no tile manager";
    return {};
  }
  Writer writer(root, options);
  json node = writer.Node(root, error);
  // The reason was already put in *error where the failure arose. On success *error is left
  // untouched, so an empty result is what tells failure.
  if (node.is_null()) return {};
  // Indented by one space per level. Names have to be valid UTF-8, because nlohmann's dump throws
  // on other bytes.
  return node.dump(1);
}
