/*
 * Forwards the own avatar's moves to the shared spaces' channel, turning tile and path types into
 * the channel's own on the way.
 */
#include "characters/movement/qm_shared_space_moves.h"

#include <optional>

#include "characters/movement/qm_move_services.h"
#include "context/chat/qm_shared_spaces.h"

namespace {

// The own avatar's walks and spot check-outs in a shared space go to its channel.
class SocialSpaceMoves final : public IQmSharedSpaceMoves {
 public:
  void SendActionCheckOut(FieldType field, int32_t spotIndex) override {
    // The false reports the spot as left rather than taken.
    SharedSpacesSeam().Get().SendActionCheck(field, spotIndex, false);
  }
  void SendActionMove(FieldType field, TileCoord target, const QmSegmentMap& path,
                      const std::optional<QmSegmentMap>& petPath) override {
    // A missing pet path is sent as empty segments, the same as a path with no nodes.
    SharedSpacesSeam().Get().SendActionMove(field, QmSpaceTile{target.x, target.y}, Segments(path),
                                            petPath ? Segments(*petPath) : QmPathSegments{});
  }

 private:
  static QmPathSegments Segments(const QmSegmentMap& path) {
    QmPathSegments segments;
    // try_emplace keeps the first run stored under a node and never overwrites it.
    for (const auto& [node, run] : path) segments.try_emplace(node, run);
    return segments;
  }
};

}  // namespace

std::shared_ptr<IQmSharedSpaceMoves> MakeQmSharedSpaceMoves() { return std::make_shared<SocialSpaceMoves>(); }
