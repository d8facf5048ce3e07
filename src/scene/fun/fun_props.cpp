// The fun acts' materials and the templates handed to the act code.
#include "scene/fun/fun_props.h"

#include <utility>

#include "engine/render/materials.h"
#include "fun/fun_performer.h"
#include "scene/fun/fun_building.h"
#include "scene/fun/fun_creatures.h"
#include "scene/fun/fun_effects.h"
#include "scene/fun/fun_textures.h"
#include "scene/fun/fun_values.h"
#include "scene/fun/fun_wearables.h"

namespace scene {
namespace {

namespace fv = fun_values;
namespace fb = fun_building;

// The twins dance the robot dance: its still poses read even at their small size.
constexpr const char* kTwinDance = "Robat Dance";

// The first definition of a name wins: a later call with another colour or texture under that name
// changes nothing.
void defineOnce(engine::Materials& materials, const std::string& name, engine::Material material) {
  if (!materials.has(name)) materials.define(name, std::move(material));
}

// Must run in a world before props are built there, since the builders refer to materials by name
// alone.
void defineMaterials(engine::World& world) {
  engine::Materials& materials = engine::Materials::of(world);
  // Painted costumes carry their own colours: the material's colour leaves them as painted.
  const engine::Color painted{1.0f, 1.0f, 1.0f, 1.0f};
  // These five names are spelled out again in funMaterialNames(); rename one in both places, or
  // the acts will ask for a material that was not defined here.
  defineOnce(materials, "Zombie", {painted, zombieSkin()});
  defineOnce(materials, "Spiderman", {painted, spiderWeb()});
  defineOnce(materials, "Skeleton", {painted, skeletonBones()});
  // No texture from here on: the colour alone makes the look.
  defineOnce(materials, "Dark", {fv::kDark, nullptr});
  defineOnce(materials, "White", {fv::kWhite, nullptr});
  // Pairs the name a builder asks for with its colour. A prop that uses a new material name needs
  // a row here as well.
  const std::pair<const char*, engine::Color> props[] = {
      {fb::kHat, fv::kHatColor},
      {fb::kHatBand, fv::kHatBandColor},
      {fb::kCape, fv::kCapeRed},
      {fb::kHeroYellow, fv::kHeroYellow},
      {fb::kBalloon, fv::kBalloonRed},
      {fb::kBalloonShine, fv::kBalloonShine},
      {fb::kString, fv::kStringColor},
      {fb::kFeather, fv::kFeather},
      {fb::kFeatherTip, fv::kFeatherTip},
      {fb::kPenguinBlack, fv::kPenguinBlack},
      {fb::kPenguinWhite, fv::kPenguinWhite},
      {fb::kPenguinOrange, fv::kPenguinOrange},
      {fb::kFartGreen, fv::kFartGreen},
      {fb::kFartBrown, fv::kFartBrown},
      {fb::kPoof, fv::kPoofWhite},
      {fb::kWizardPurple, fv::kWizardPurple},
      {fb::kWizardGold, fv::kWizardGold},
      {fb::kWandWood, fv::kWandWood},
      {fb::kWandGlow, fv::kWandGlow},
      {fb::kMagicViolet, fv::kMagicViolet},
      {fb::kMagicCyan, fv::kMagicCyan},
      {fb::kPee, fv::kPeeYellow},
  };
  for (const auto& [name, colour] : props) defineOnce(materials, name, {colour, nullptr});
}

}  // namespace

// Builds no props itself: it defines the materials, then returns functions that each make a fresh
// prop when called with a world.
FunProps funProps(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller,
                  const std::string& costumeMaterial) {
  defineMaterials(world);
  FunProps made;
  made.velmoHat = buildDancerHat;
  made.supermanCape = buildHeroCape;
  made.balloon = buildBalloon;
  made.wings = buildWings;
  // A template takes only a world, so the twins' other arguments are captured. Both are held by
  // value because the template outlives this call: the shared pointer keeps the controller alive,
  // and the string is a copy of the caller's. `controller` is moved from here and must not be used
  // further down.
  made.splitCharacters = [controller = std::move(controller),
                          costumeMaterial](engine::World& w) -> engine::GameObject& {
    return buildTwins(w, controller, costumeMaterial, kTwinDance);
  };
  made.penguin = buildPenguin;
  made.fart = buildFart;
  made.transitionParticle = buildTransitionBurst;
  return made;
}

// The list is made on the first call and lasts until the program ends, so the returned reference
// can be kept.
const std::vector<std::string>& funMaterialNames() {
  static const std::vector<std::string> names{"Zombie", "Spiderman", "Skeleton", "Dark", "White"};
  return names;
}

// Only reads `props`, so one set can equip several performers, each getting its own copies of the
// templates.
void wearFunProps(fun::FunPerformer& performer, const FunProps& props) {
  performer.velmoHatPrefab = props.velmoHat;
  performer.supermanCapePrefab = props.supermanCape;
  performer.balloonPrefab = props.balloon;
  performer.wingsPrefab = props.wings;
  performer.splitCharactersPrefab = props.splitCharacters;
  performer.penguinPrefab = props.penguin;
  performer.fartPrefab = props.fart;
  // Names and materials get the same list, so an index means the same look in both: 2 is
  // "Skeleton" in either. Reordering one alone would break that match.
  performer.funnyAnimationsNames = funMaterialNames();
  performer.funnyAnimationsMaterials = funMaterialNames();
}

}  // namespace scene
