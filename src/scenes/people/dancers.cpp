#include "scenes/people/dancers.hpp"

#include <map>

#include "engine/engine.hpp"
#include "game/house/character_controller.hpp"
#include "game/house/random_looks.hpp"
#include "game/house/wardrobe.hpp"
#include "scenes/people/head.hpp"
#include "scenes/people/person.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Object;
using engine::rgb;

/// The cloth is white, for a texture to colour.
Look costumeLook(Costume costume) {
  using enum HairStyle;
  switch (costume) {
    case Costume::Party:
      return {rgb(0xE9AC7E), rgb(0x74401F), kWhite, rgb(0x53307E), rgb(0xFFD94A), Buns, Outfit::Dress};
    case Costume::Santa:
      return {rgb(0xFFD0B0),       kWhite,          kWhite, rgb(0x4A2E3C), rgb(0xE8323E), Short, Outfit::Coat,
              Headwear::BobbleHat, FaceExtra::Beard};
    case Costume::Witch:
      return {rgb(0xFFD9BC), rgb(0xF07A2B), kWhite,        rgb(0x4B2F86),
              rgb(0x6C3FC4), Long,          Outfit::Dress, Headwear::WitchHat};
    case Costume::Squid: break;
  }
  return {rgb(0xB97A4E), rgb(0x2F2638), kWhite, rgb(0x2F62B8), rgb(0xFF7FA6), Short, Outfit::Tee, Headwear::SquidHat};
}

struct Cloths : std::map<std::array<float, 3>, engine::TexturePtr> {};

/// Cloth of this colour with paler dots.
engine::TexturePtr dottedCloth(Color color) {
  engine::TexturePtr& cloth = engine::perWorld<Cloths>()[{color.r, color.g, color.b}];
  if (cloth) return cloth;
  constexpr int kSize = 32, kCell = kSize / 2;
  engine::Bitmap pixels(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const engine::Vec2 inCell((x + y / kCell * kCell / 2) % kCell, y % kCell);
      const float dot = glm::clamp(3.4f - glm::distance(inCell, engine::Vec2(kCell / 2)), 0.f, 1.f);
      pixels.setPixel(x, y, engine::shaded(engine::withAlpha(color, 1), 0.6f * dot));
    }
  }
  return cloth = engine::makeTexture(std::move(pixels), true);
}

std::vector<engine::TexturePtr> cloths(const std::vector<Color>& colors) {
  std::vector<engine::TexturePtr> textures;
  for (const Color color : colors) textures.push_back(dottedCloth(color));
  return textures;
}

struct Dancer {
  Person person;
  std::vector<engine::Ref<engine::MeshRenderer>> clothes;
  std::vector<engine::Ref<Object>> hairStyles;  ///< Empty under a hat.
};

Dancer addDancer(Object& parent, std::string name, Costume costume, Color cloth) {
  const Look look = costumeLook(costume);
  Dancer dancer{addPerson(parent, std::move(name), look), {}, {}};
  if (look.outfit != Outfit::Tee) dancer.clothes.emplace_back(dancer.person.hips);
  dancer.clothes.emplace_back(dancer.person.torso);
  for (const auto& renderer : dancer.clothes) game::wardrobe::wear(*renderer, dottedCloth(cloth));
  if (look.headwear != Headwear::None) return dancer;

  dancer.hairStyles.emplace_back(dancer.person.hair.object());
  for (const HairStyle style : {HairStyle::Ponytail, HairStyle::Bob, HairStyle::Long, HairStyle::Curls}) {
    Object& hair = engine::addModel(dancer.person.head, "Hair", hairMesh(style, Detail::Full)).object();
    hair.hide();
    dancer.hairStyles.emplace_back(hair);
  }
  return dancer;
}

const std::vector<Color> kStageColors{rgb(0xF0343E), rgb(0xFF4FA3), rgb(0x2CC9F0), rgb(0xFFB62E), rgb(0x35D07F)};

void dressForStage(Object& root, Costume costume) {
  const Dancer dancer = addDancer(root, "Body", costume, kStageColors[costume == Costume::Witch ? 4 : 0]);
  liftChin(dancer.person);
  auto& clothes = root.add<game::RandomClothes>();
  clothes.textClothes = cloths(kStageColors);
  clothes.MeshClothes = dancer.clothes;
  clothes.MeshHair = dancer.person.hair;
  clothes.girlHair = dancer.hairStyles;
  clothes.isGirl = costume == Costume::Party;
  clothes.isSanta = costume == Costume::Santa;
  clothes.isWitch = costume == Costume::Witch;
  clothes.isSquid2 = costume == Costume::Squid;
}

}  // namespace

Object& addTubeDancer(Object& parent, Costume costume, const std::vector<Color>& colors) {
  const Dancer dancer = addDancer(parent, "Character", costume, kStageColors.front());
  Object& character = dancer.person.object;
  character.localRotation = engine::euler(0, 180, 0);
  dancer.person.animator.defaultState = "dancing";
  dancer.person.animator.play("dancing");

  auto& controller = character.add<game::CharacterController>();
  controller.MaterialClothes = dancer.clothes;
  controller.Clothes = cloths(colors);
  controller.Hair = dancer.hairStyles;
  if (dancer.hairStyles.empty() && costume != Costume::Santa) controller.HairMesh = dancer.person.hair;
  return character;
}

engine::Template stageDancer(Costume costume) {
  return {"Dancer", [costume](Object& root) { dressForStage(root, costume); }};
}

}  // namespace scenes
