/*
 * Shapes the separate body parts of a person out of stacked rings, coloured by the outfit.
 * `bodyMeshes` makes one `Tailor` for a look and a level of detail and asks it for each part. The
 * parts list their rings from the bottom up and pass them to `trunk` or `limb`, which choose the
 * number of sides; `trim` lays flat motifs and belts over the torso instead. Coarse figures have
 * fewer sides and rings, and leave out some end caps.
 */
#include "scenes/people/body.hpp"

#include "engine/render/mesh_builder.hpp"
#include "scenes/people/sculpt.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::MeshPtr;
using engine::Vec2;

const Color kLinen = engine::rgb(0xFFFBF2);
const Vec2 kWaist{0.175f, 0.135f}, kChest{0.19f, 0.14f};

// Keeps a reference to the look, which must outlive it.
class Tailor {
 public:
  Tailor(const Look& look, Detail detail) : look_(look), fine_(detail == Detail::Full) {}

  MeshPtr hips() const {
    const Color cloth = skirted() ? look_.top : look_.bottom;
    // The skirt flares to an open hem. Trousers, below, are closed by a ring of radius 0.
    if (skirted()) return trunk({{-0.19f, {0.27f, 0.23f}, cloth}, {0.07f, kWaist * 0.95f}});
    return trunk({{-0.11f, 0, cloth}, {-0.06f, kWaist, cloth}, {0.06f, kWaist * 0.97f}});
  }

  MeshPtr torso() const {
    const Color cloth = look_.top;
    // A shirt hem of 1.06 hangs outside the trousers, whose top is 0.97 of the waist. A dress or
    // coat uses 0.95, the same as the top of its skirt, so the two run on without a step.
    std::vector<Ring> rings{{0, kWaist * (skirted() ? 0.95f : 1.06f), cloth}};
    if (look_.outfit == Outfit::Jumper) {
      // Changing to the accent at 0.15 and back at 0.23 makes a stripe 0.08 tall. This is the
      // jumper's accent, which is why `trim` adds nothing for it.
      rings.emplace_back(0.15f, kChest, look_.accent);
      rings.emplace_back(0.23f, kChest, cloth);
    }
    rings.emplace_back(0.33f, kChest, cloth);
    rings.emplace_back(kTorsoLength + 0.01f, 0.07f);
    return trunk(rings);
  }

  MeshPtr trim() const {
    MeshBuilder model;
    switch (look_.outfit) {
      // Half a diamond, completed by its mirror image: 0.13 wide and 0.16 tall.
      case Outfit::Tee: front(model, {{0, 0.12f}, {0.065f, 0.2f}, {0, 0.28f}}, look_.accent); break;
      case Outfit::Jumper: break;
      case Outfit::Jacket:
        front(model, {{0, 0.02f}, {0.1f, 0.34f}, {0, 0.34f}}, kLinen);
        // The lift keeps the accent in front of the linen it lies on.
        front(model, {{0, 0.1f}, {0.035f, 0.16f}, {0, 0.35f}}, look_.accent, 0.008f);
        break;
      case Outfit::Waistcoat:
        front(model, {{0, 0.12f}, {0.11f, 0.34f}, {0, 0.34f}}, kLinen);
        front(model, {{0, 0.305f}, {0.075f, 0.26f}, {0.075f, 0.35f}}, look_.accent, 0.016f);
        break;
      case Outfit::Dress: belt(model, look_.accent); break;
      case Outfit::Coat:
        belt(model, look_.bottom);
        front(model, {{0, 0.08f}, {0.04f, 0.08f}, {0.04f, 0.34f}, {0, 0.34f}}, kLinen);
        break;
    }
    return model.build();
  }

  MeshPtr upperArm() const {
    const Color sleeve = sleeveColor();
    // A fine arm gets a closed tip below the elbow, for when it bends. A coarse one stays open and
    // reaches 0.02 further, over the top of the forearm.
    const float elbow = fine_ ? -kUpperArmLength : -kUpperArmLength - 0.02f;
    std::vector<Ring> rings{{elbow, 0.056f, sleeve}, {0, 0.068f, sleeve}, {0.05f, 0}};
    if (fine_) rings.insert(rings.begin(), Ring(elbow - 0.05f, 0, sleeve));
    return limb(rings);
  }

  MeshPtr forearm() const {
    const bool bare = look_.outfit == Outfit::Tee || look_.outfit == Outfit::Dress;
    const Color arm = bare ? look_.skin : sleeveColor();
    std::vector<Ring> rings{{-kForearmLength - 0.06f, 0, look_.skin}};
    // A fine hand is widest at -0.22 and narrows to a wrist at -0.16. A coarse one makes do with a
    // single ring at -0.19, almost as wide as the hand.
    if (fine_) rings.emplace_back(-kForearmLength, 0.068f, look_.skin);
    rings.emplace_back(-kForearmLength + (fine_ ? 0.06f : 0.03f), fine_ ? 0.045f : 0.066f, arm);
    rings.emplace_back(0.01f, 0.046f);
    return limb(rings);
  }

  MeshPtr thigh() const {
    const Color cloth = look_.bottom;
    std::vector<Ring> rings{{-kThighLength - 0.05f, 0, cloth}, {-kThighLength, 0.075f, cloth}};
    // A skirt is stiff, so the lap of one who sits is painted on.
    if (skirted() && fine_) rings.emplace_back(-0.16f, 0.083f, look_.top);
    rings.emplace_back(0.03f, 0.08f);
    return limb(rings);
  }

  MeshPtr shin() const {
    const Color shoe =
        look_.outfit == Outfit::Jacket || look_.outfit == Outfit::Waistcoat ? engine::rgb(0x4A2A24) : kLinen;
    std::vector<Ring> rings{{-kShinLength, {0.08f, 0.135f}, shoe, 0.045f}};
    // A ring of radius 0 at the height of the first makes a flat sole. It must come before the
    // others, since the rings go upwards.
    if (fine_) rings.insert(rings.begin(), Ring(-kShinLength, 0, shoe, 0.045f));
    if (fine_) rings.emplace_back(-kShinLength + 0.06f, Vec2(0.075f, 0.125f), shoe, 0.04f);
    rings.emplace_back(-kShinLength + 0.1f, 0.06f, look_.bottom);
    rings.emplace_back(0.01f, 0.072f);
    return limb(rings);
  }

 private:
  bool skirted() const { return look_.outfit == Outfit::Dress || look_.outfit == Outfit::Coat; }
  Color sleeveColor() const { return look_.outfit == Outfit::Waistcoat ? kLinen : look_.top; }
  int trunkSides() const { return fine_ ? 8 : 6; }

  MeshPtr trunk(const std::vector<Ring>& rings) const {
    return std::make_shared<engine::Mesh>(loft(rings, trunkSides()));
  }
  MeshPtr limb(const std::vector<Ring>& rings) const {
    return std::make_shared<engine::Mesh>(loft(rings, fine_ ? 5 : 4));
  }

  void belt(MeshBuilder& model, Color color) const {
    // Has as many sides as the torso, so their corners line up, and at 1.05 of the waist it stands
    // clear of the cloth at 0.95.
    model.add(loft({{0.01f, kWaist * 1.05f, color}, {0.08f, kWaist * 1.05f}}, trunkSides()));
  }

  /// Lays the right half of a motif, and its mirror image, on the ridge of the chest.
  static void front(MeshBuilder& model, const std::vector<Vec2>& half, Color color, float lift = 0) {
    std::vector<engine::Vec3> corners;
    // The motif falls back from the ridge by 0.28 of its distance from the middle: a corner at x
    // 0.1 without lift gets a depth of 0.148 - 0.028 = 0.12. Halves must begin and end at x 0, or
    // a gap opens between them.
    for (const Vec2 corner : half) corners.emplace_back(corner, kChest.y + 0.008f + lift - 0.28f * corner.x);
    model.face(corners, color);
    model.face(corners, color).scaled({-1, 1, 1});
  }

  const Look& look_;
  bool fine_;
};

}  // namespace

BodyMeshes bodyMeshes(const Look& look, Detail detail) {
  const Tailor tailor(look, detail);
  // The order must match the fields of `BodyMeshes`. All have the same type, so the compiler won't
  // notice a swap.
  return {tailor.hips(),    tailor.torso(), tailor.trim(), tailor.upperArm(),
          tailor.forearm(), tailor.thigh(), tailor.shin()};
}

}  // namespace scenes
