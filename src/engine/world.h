// The world: the one scene's objects, its clock and the frame loop.
//
// One frame, in this order: read input; pending Starts; physics steps (each: every FixedUpdate, one step
// of fixedDeltaTime, its notifications), as many as the accumulated scaled time allows; pending Starts;
// every Update; due timed calls and delayed destructions; waiting routines; animation; every LateUpdate
// and late work; end-of-frame destruction and scene reload; render.
// Behaviours are called in creation order, so a run with the same seed and input is reproducible.
//
// Who calls runFrame: headless, a plain loop on fixed 1/60 s frames. In a window, one per-frame step
// (app::WindowLoop::runFrame: the window's events, this frame, the UI pass, the swap, the pacer's
// bookkeeping), which the native loop calls and then sleeps until the next frame is due, and which the
// browser build's page calls at each animation frame once the next frame is due (engine/web). Nothing
// in a frame may wait for time to pass: the browser gives control back between frames.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/behaviour.h"
#include "engine/frame_system.h"
#include "engine/game_object.h"
#include "engine/live_table.h"
#include "engine/math.h"
#include "engine/time.h"

namespace engine {

// A function that builds an object tree and returns its root: the scene builder's reusable pieces.
using ObjectTemplate = std::function<GameObject&(World&)>;
using SceneBuilder = std::function<void(World&)>;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game code talks to: the most recently created one that still exists.
  static World& current();
  static World* currentOrNull();

  Time time;

  // --- objects ---
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Builds a template's tree, places its root and runs Awake/OnEnable for it at once.
  GameObject& instantiate(const ObjectTemplate& objectTemplate, const Vector3& position,
                          const Quaternion& rotation, Transform* parent = nullptr);
  // Objects created between these two calls get their Awake/OnEnable when the outermost build ends,
  // so the builder can wire references first. Builds nest.
  void beginBuild();
  void endBuild();

  // Destruction takes effect at the end of the frame (after `delay` seconds of scaled time if given).
  void destroy(GameObject& object, float delay = 0.0f);
  void destroy(Component& component, float delay = 0.0f);
  // The object (its root, for a child) survives scene reloads.
  void keepAlive(GameObject& object);

  // Active objects only, in creation order.
  GameObject* findByName(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const {
    for (GameObject* object : objects_) {
      if (!object->activeInHierarchy()) continue;
      if (auto* found = object->getComponent<T>()) return found;
    }
    return nullptr;
  }

  // --- the scene ---
  void setSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
  // Builds the scene now (at start-up).
  void loadScene();
  // Asks for a reload at the end of this frame: everything not kept alive goes, the builder runs again.
  void reloadScene() { reloadRequested_ = true; }
  // Whether the scene's first look is still being made: it was built in this frame or the one before and
  // behaviours enabled since then still wait for their Start (a loading gate has just opened the menus).
  // A window keeps its last picture on screen meanwhile, so a scene is never seen half made.
  bool sceneSettling() const;
  // Off in a window that shows only settled frames: a frame that will not be shown is not drawn either.
  bool drawsSettlingFrames = true;

  // --- the frame ---
  void runFrame(float realDeltaSeconds);
  void applicationPause(bool paused);
  // Whether the game was last told it is away (its window lost focus or was minimised).
  bool applicationPaused() const { return applicationPaused_; }
  void applicationQuit();
  // The world keeps the systems; they are called in the order added.
  FrameSystem& addSystem(std::unique_ptr<FrameSystem> system);

  // --- used by behaviours and handles ---
  void* liveInstance(InstanceId id) const;
  void invoke(Behaviour& behaviour, std::string_view operation, float delay);
  void cancelInvoke(const Behaviour& behaviour, std::string_view operation);
  bool isInvoking(const Behaviour& behaviour, std::string_view operation) const;
  void startRoutine(Behaviour& behaviour, Routine routine);
  void stopRoutines(const Behaviour& behaviour);
  // Awake/OnEnable/OnDisable for every behaviour under `object` whose state no longer matches.
  void refreshLifeCycle(GameObject& object);
  void registerComponent(Component& component);
  // Keeps the index by name true when an object's name changes from oldName.
  void renamed(GameObject& object, const std::string& oldName);

 private:
  struct TimedCall {
    InstanceId behaviour;
    std::string operation;
    double due;
    std::uint64_t order;
  };
  struct DelayedDestroy {
    InstanceId target;
    double due;
  };
  struct RunningRoutine {
    InstanceId behaviour;
    InstanceId object;
    Routine routine;
    int suspendedFrame;  // a routine never resumes in the frame in which it suspended
    bool stopped = false;
  };

  void refreshBehaviour(Behaviour& behaviour);
  void runPendingStarts();
  void runFixedSteps();
  void forEachBehaviour(const std::function<void(Behaviour&)>& call, bool startedOnly);
  void runTimedCalls();
  void runRoutines();
  bool routineReady(const Routine& routine) const;
  void stopRoutinesOf(const GameObject& object);
  void destroyPending();
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& component);
  void markForDestroy(InstanceId id);
  void reloadNow();
  void unlistName(GameObject& object, const std::string& name);

  std::vector<GameObject*> objects_;  // creation order
  // The objects of each name, in creation order (instance ids grow with creation), active or not.
  std::map<std::string, std::vector<GameObject*>, std::less<>> byName_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<Behaviour*> behaviours_;  // creation order
  LiveTable live_;
  std::vector<InstanceId> pendingStarts_;
  std::vector<InstanceId> destroyQueue_;
  std::vector<TimedCall> timedCalls_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<RunningRoutine> routines_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  std::unordered_set<std::string> reportedUnknownCalls_;
  std::vector<GameObject*> buildQueue_;
  int buildDepth_ = 0;
  double fixedAccumulator_ = 0.0;
  std::uint64_t nextCallOrder_ = 0;
  SceneBuilder sceneBuilder_;
  bool reloadRequested_ = false;
  bool applicationPaused_ = false;
  int sceneBuiltFrame_ = 0;  // time.frameCount when the scene was last built
  World* previous_ = nullptr;
};

}  // namespace engine
