// The fun acts' looks, made in code: the props a jumper catches into in mid-air (a dancer's hat, a cape, a
// balloon, wings, twins, a penguin, a fart, the burst at each change), the two objects the acts show (the
// wizard's cast and the pee), and the body materials the acts dress the jumper in. The act code places
// and takes away the props; these builders only make them look right where the act puts them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/world.h"

namespace fun {
class FunPerformer;
}

namespace scene {

// Every template's root is tagged "Fun" and made unturned at the jumper's feet (plus the act's offset) as a
// child of the jumper; what must stay on a moving bone follows it from its first frame on.
struct FunProps {
  engine::ObjectTemplate velmoHat;            // "Hat": a dancer's hat, on the head
  engine::ObjectTemplate supermanCape;        // "Cape": a red superhero cape hanging from the shoulders
  engine::ObjectTemplate balloon;             // "Balloon": a big balloon on a string, carrying the jumper up
  engine::ObjectTemplate wings;               // "Wings": a pair of big bird wings on the back that flap
  engine::ObjectTemplate splitCharacters;     // "Characters": two small twins of the jumper side by side
  engine::ObjectTemplate penguin;             // "Penguin": a penguin the size of the jumper (the jumper is hidden)
  engine::ObjectTemplate fart;                // "Fart": a green-brown smoke puff from behind
  engine::ObjectTemplate transitionParticle;  // "Explosion": a colourful burst at the start and end of an act
};

// Defines the fun materials once per world and returns the templates. `controller` is the acrobat's
// animator controller, which the twins dance with, dressed in `costumeMaterial`.
FunProps funProps(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller,
                  const std::string& costumeMaterial);

// The two scene objects that acts show, built hidden as children of `jumper` and tagged "Fun". Their parts
// follow the jumper's bones while shown.
// The wizard's cast: a pointed hat, a wand that sparkles and a circle of runes turning behind the wizard.
engine::GameObject& zorvelKastStuff(engine::World& world, engine::GameObject& jumper);
// A yellow stream arcing forward from the pelvis.
engine::GameObject& peeObject(engine::World& world, engine::GameObject& jumper);

// The material names the acts put on the body, in this order: "Zombie", "Spiderman", "Skeleton", "Dark",
// "White". Each looks right on every part of the body, skin and costume alike.
const std::vector<std::string>& funMaterialNames();

// Hands a performer of acts the props it catches into and the materials it dresses in. The burst and the
// two shown objects are left to the caller: the match and the unlock showcase treat them differently.
void wearFunProps(fun::FunPerformer& performer, const FunProps& props);

}  // namespace scene
