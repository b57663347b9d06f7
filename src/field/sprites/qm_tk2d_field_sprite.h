#pragma once
// The sprite that draws the flat parts of the field (floor and wall areas, flat footprints,
// bordered frames) from four corner points on the tilted plane: a grid of repeated sprite tiles,
// one stretched quad, or a 9-sliced quad whose borders keep their size. Sprites of one footprint
// share a mesh, looked up by CommonMeshKey, and are tinted through a property block.

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "field/sprites/qm_tk2d_mesh_info.h"
#include "runtime/engine/render/material.h"
#include "runtime/sprites/base_sprite.h"

class QmTk2dFieldSprite : public rt::sprites::BaseSprite {
 public:
  RT_DESCRIBED(QmTk2dFieldSprite);
  enum class eKind : int32_t { UVTiled = 0, Default = 1, CommonRect = 2, CommonSliced = 3 };
  enum class eTileDrawOption : int32_t { LeftBottom = 0, RightBottom = 1, RightTop = 2, LeftTop = 3 };
  using Corners = std::array<rt::Vector3, 4>;

  eKind DrawKind = eKind::UVTiled;
  bool IsWall = false;
  int32_t PlaceWidth = 0;
  int32_t PlaceHeight = 0;
  rt::Vector4 Boarder{0.1f, 0.1f, 0.1f, 0.1f};
  bool BoarderOnly = false;
  Corners RectPoints{};
  Corners OrignRectPoints{};
  eTileDrawOption TileDrawOption = eTileDrawOption::LeftBottom;
  rt::Vector3 FlipScale{1, 1, 1};
  float TileCountX = 1;
  float TileCountY = 1;

  // The corners as a template stores them.
  std::vector<rt::Vector3> RectCorners() const { return {RectPoints.begin(), RectPoints.end()}; }
  void SetRectCorners(const std::vector<rt::Vector3>& corners);
  rt::Vector2 UVScale() const { return m_UVScale; }
  void SetUVScale(rt::Vector2 scale);
  float HFlip() const { return m_HFlip; }
  void SetHFlip(float value);
  float VFlip() const { return m_VFlip; }
  void SetVFlip(float value);
  bool HasMaterialBlock() const { return matBlock.has_value(); }
  const std::optional<rt::MaterialPropertyBlock>& MaterialBlock() const { return matBlock; }

  // How a set puts the corners in order: the sprite of a floor or a wall area orders them as
  // that area's kind says (the area tells it), any other keeps them as given.
  enum class eCornerOrder : int32_t { AsGiven = 0, Floor = 1, Wall = 2 };
  void SetSpriteInfoByAreaWorldCorners(const Corners& corners, eCornerOrder order = eCornerOrder::AsGiven);
  void SetSpriteInfo(const Corners& points, rt::Vector2 uvScale, bool OnlySetting, bool IsSettingPos,
                     eCornerOrder order = eCornerOrder::AsGiven);
  // Sets the corners again in the order of the last set.
  void ChangeTileDrawOption() { SetSpriteInfo(RectPoints, m_UVScale, false, false, m_cornerOrder); }
  void SetFlatTileInfo(bool isWall, const Corners& points, rt::Vector2 uvScale, int32_t width, int32_t height);
  // The corners in the world, in one shared array (the next call overwrites it).
  const Corners& GetRectWorldCorners() const;

  // Build hooks
  void Build() override;
  void UpdateGeometry() override { Build(); }
  void UpdateVertices() override { Build(); }
  void UpdateColors() override;
  int GetCurrentVertexCount() const override { return 16; }
  // Grows the size by the two corner moves and moves the object to the new minimum corner; the
  // geometry itself follows the corners, not the size.
  void ReshapeBounds(rt::Vector3 deltaMin, rt::Vector3 deltaMax) override;
  rt::Vector2 dimensions{1, 1};

  // ---- Geometry on the caller's arrays
  static void GetCustomSpriteGeomDesc(float numTilesX, float numTilesY, int& numVertices, int& numIndices);
  static void SetCustomRectSpriteGeom(const Corners& rectPoints, float numTilesX, float numTilesY, rt::Vector3 flipScale,
                                      std::vector<rt::Vector3>& positions, std::vector<rt::Vector2>& uvs,
                                      const rt::sprites::SpriteDefinition& spriteDefinition);
  static void SetCustomSpriteIndices(std::vector<int>& indices, int offset, int vertexStart, float numTilesX,
                                     float numTilesY);
  static void SetCustomSlicedSpriteGeom(const Corners& rectPoints, rt::Vector4 boarder, rt::Vector3 flipScale,
                                        std::vector<rt::Vector3>& positions, std::vector<rt::Vector2>& uvs,
                                        const rt::sprites::SpriteDefinition& spriteDefinition);
  static void SetCustomSlicedSpriteIndices(std::vector<int>& indices, bool boarderOnly);
  // Into the shared scratch array: [p0, p0 + d * left, p1 - d * right, p1].
  static const Corners& SplitPosWidthBoarder(rt::Vector3 p0, rt::Vector3 p1, float left, float right);
  static bool ClosestPointsOnTwoLines(rt::Vector3& closestPointLine1, rt::Vector3& closestPointLine2, rt::Vector3 point1,
                                      rt::Vector3 direction1, rt::Vector3 point2, rt::Vector3 direction2);
  static bool LineLineIntersection(rt::Vector3& intersection, rt::Vector3 point1, rt::Vector3 direction1,
                                   rt::Vector3 point2, rt::Vector3 direction2);

  // ---- Shared-mesh caches
  static std::shared_ptr<QmTk2dMeshInfo> GetCommonRectMeshInfo(bool isWall, int32_t width, int32_t height);
  static bool AddCommonRectMeshInfo(bool isWall, int32_t width, int32_t height, std::shared_ptr<QmTk2dMeshInfo> info);
  static std::shared_ptr<QmTk2dMeshInfo> GetCommonSlicedMeshInfo(bool isWall, int32_t width, int32_t height,
                                                                 rt::Vector4 boarder, bool boarderOnly);
  static bool AddCommonSlicedMeshInfo(bool isWall, int32_t width, int32_t height, rt::Vector4 boarder, bool boarderOnly,
                                      std::shared_ptr<QmTk2dMeshInfo> info);
  static void DestroyAllCommonRectMeshInfo();
  static void DestroyAllCommonSlicedMeshInfo();
  static size_t CommonRectMeshCount();
  static size_t CommonSlicedMeshCount();

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool ShowsSharedMesh() const override { return DrawKind == eKind::CommonRect || DrawKind == eKind::CommonSliced; }

 private:
  void CalculateTileCount();
  void OrderCorners(bool wall);
  eCornerOrder m_cornerOrder = eCornerOrder::AsGiven;
  void SetRectPointByOption();
  void BuildOwn(const rt::sprites::SpriteDefinition& def);
  void BuildCommon(const rt::sprites::SpriteDefinition& def, bool sliced);
  void UpdateMaterialBlock();

  rt::Vector2 m_UVScale{1, 1};
  float m_HFlip = 1;
  float m_VFlip = 1;
  std::optional<rt::MaterialPropertyBlock> matBlock;
};
