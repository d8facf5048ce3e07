// The world's frame loop and the bookkeeping behind the life cycle, timed calls, routines and destruction.
#include "engine/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/log.h"

namespace engine {
namespace {

// Worlds nest like a stack: the constructor keeps the pointer it replaces in previous_ and the
// destructor puts it back, so worlds must be destroyed in the reverse order of their construction.
World* currentWorld = nullptr;

// Scaled time is summed in doubles; this absorbs the rounding of 1/60 s frames against 0.02 s steps.
constexpr double kStepTolerance = 1e-9;

// Appends the object and everything below it, each parent before its children; destroyNow() relies
// on this to gather a whole subtree before any callback runs.
void collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) collectSubtree(child->gameObject(), out);
}

}  // namespace

World::World() : previous_(currentWorld) { currentWorld = this; }

// Sends no OnDisable or OnDestroy. The objects in owned_ go with the members after this body, when
// currentWorld has already stepped back to previous_.
World::~World() {
  // Routines first: their frames may refer to behaviours.
  routines_.clear();
  systems_.clear();
  if (currentWorld == this) currentWorld = previous_;
}

World& World::current() {
  if (!currentWorld) {
    Log::debug("World::current() called with no world");
    std::abort();
  }
  return *currentWorld;
}

World* World::currentOrNull() { return currentWorld; }

// The queues for starts, timed calls, routines and destruction hold ids rather than pointers and
// look them up here when their turn comes, so an entry whose target has gone in the meantime is
// simply skipped.
void* World::liveInstance(InstanceId id) const {
  return live_.find(id);
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, GameObject* parent) {
  owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *owned_.back();
  objects_.push_back(&object);
  byName_[object.name.str()].push_back(&object);
  live_.insert(object.instanceId(), &object);
  if (parent) object.transform().setParent(&parent->transform(), false);
  return object;
}

// Outside a build, Awake and OnEnable may run before this returns. During one, only the owning
// object is queued, and endBuild() delivers them once everything is in place.
void World::registerComponent(Component& component) {
  live_.insert(component.instanceId(), &component);
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour) return;
  behaviours_.push_back(behaviour);
  if (buildDepth_ > 0) {
    buildQueue_.push_back(&component.gameObject());
  } else {
    refreshBehaviour(*behaviour);
  }
}

// Builds nest: only the endBuild() that brings the depth back to zero delivers callbacks, so every
// call needs its matching endBuild().
void World::beginBuild() { ++buildDepth_; }

void World::endBuild() {
  if (--buildDepth_ > 0) return;
  // The queue is taken over before any callback runs, since an Awake may start a build of its own,
  // which fills and empties buildQueue_ again.
  std::vector<GameObject*> built;
  built.swap(buildQueue_);
  // An object is queued once for each of its behaviours and again for each refresh: one with three
  // behaviours appears at least three times but is gone through once.
  std::unordered_set<GameObject*> seen;
  for (GameObject* object : built) {
    if (!seen.insert(object).second || !liveInstance(object->instanceId())) continue;
    // By index, with the size read afresh, because an Awake may add components to the same object.
    for (size_t i = 0; i < object->components_.size(); ++i) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(object->components_[i].get())) refreshBehaviour(*behaviour);
    }
  }
}

GameObject& World::instantiate(const ObjectTemplate& objectTemplate, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
  // The build holds back Awake and OnEnable until parent, position and rotation are set, so they
  // see the final placement. Within an outer build they wait for that one to end.
  beginBuild();
  GameObject& root = objectTemplate(*this);
  if (parent) root.transform().setParent(parent, false);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  endBuild();
  return root;
}

// The mark goes on the root because reloadNow() looks only at roots: keeping a child alive keeps
// its whole tree.
void World::keepAlive(GameObject& object) { object.transform().root()->gameObject().keptAlive_ = true; }

GameObject* World::findByName(std::string_view name) const {
  const auto named = byName_.find(name);
  if (named == byName_.end()) return nullptr;
  for (GameObject* object : named->second) {
    if (object->activeInHierarchy()) return object;
  }
  return nullptr;
}

// Call it after the name has changed, passing the old one. The object is inserted by instance id,
// not at the end, so findByName() keeps its order: id 5 joining a list of 3 and 9 lands between
// them.
void World::renamed(GameObject& object, const std::string& oldName) {
  unlistName(object, oldName);
  std::vector<GameObject*>& named = byName_[object.name.str()];
  const auto later = std::upper_bound(named.begin(), named.end(), object.instanceId(),
                                      [](InstanceId id, const GameObject* other) { return id < other->instanceId(); });
  named.insert(later, &object);
}

void World::unlistName(GameObject& object, const std::string& name) {
  const auto named = byName_.find(name);
  if (named == byName_.end()) return;
  std::erase(named->second, &object);
  if (named->second.empty()) byName_.erase(named);
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (GameObject* object : objects_) {
    if (object->tag == tag && object->activeInHierarchy()) return object;
  }
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (GameObject* object : objects_) {
    if (object->tag == tag && object->activeInHierarchy()) found.push_back(object);
  }
  return found;
}

// ---------------------------------------------------------------- life cycle

void World::refreshLifeCycle(GameObject& object) {
  // Descendants are queued too, since their activeInHierarchy() depends on this object; the final
  // state is read only when the build ends.
  if (buildDepth_ > 0) {
    buildQueue_.push_back(&object);
    for (Transform* child : object.transform().children()) refreshLifeCycle(child->gameObject());
    return;
  }
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get())) refreshBehaviour(*behaviour);
  }
  if (!object.activeInHierarchy()) stopRoutinesOf(object);
  // A callback may re-parent children; walk a copy.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) refreshLifeCycle(child->gameObject());
}

// Compares the state the behaviour should be in with what it has been told, so repeated calls send
// nothing twice. Each flag is set before its callback, because the callback may change the state
// and lead back here.
void World::refreshBehaviour(Behaviour& behaviour) {
  GameObject& object = behaviour.gameObject();
  if (object.activeInHierarchy() && !behaviour.awoken_) {
    behaviour.awoken_ = true;
    behaviour.Awake();
  }
  // Awake may have disabled the behaviour or hidden its object: look again.
  const bool wanted = behaviour.awoken_ && behaviour.enabled_ && object.activeInHierarchy();
  if (wanted && !behaviour.enableDelivered_) {
    behaviour.enableDelivered_ = true;
    // startQueued_ keeps a behaviour that is disabled and enabled again before its first frame
    // from being queued twice.
    if (!behaviour.started_ && !behaviour.startQueued_) {
      behaviour.startQueued_ = true;
      pendingStarts_.push_back(behaviour.instanceId());
    }
    behaviour.OnEnable();
  } else if (!wanted && behaviour.enableDelivered_) {
    behaviour.enableDelivered_ = false;
    behaviour.OnDisable();
  }
}

void World::runPendingStarts() {
  // Start may create or enable further behaviours, which land in the emptied pendingStarts_; the
  // outer loop starts those in the same call.
  while (!pendingStarts_.empty()) {
    std::vector<InstanceId> due;
    due.swap(pendingStarts_);
    for (InstanceId id : due) {
      auto* behaviour = dynamic_cast<Behaviour*>(static_cast<Object*>(liveInstance(id)));
      if (!behaviour) continue;
      behaviour->startQueued_ = false;
      // A behaviour disabled before its first frame is queued again by its next OnEnable.
      if (behaviour->started_ || !behaviour->enableDelivered_) continue;
      behaviour->started_ = true;
      behaviour->Start();
    }
  }
}

// With startedOnly false, as for pause and quit, the call also reaches enabled behaviours whose
// Start has not run yet. Disabled ones are passed over either way.
void World::forEachBehaviour(const std::function<void(Behaviour&)>& call, bool startedOnly) {
  // Behaviours created during the walk join the list at its end and wait for the next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = behaviours_[i];
    if (behaviour->enableDelivered_ && (!startedOnly || behaviour->started_)) call(*behaviour);
  }
}

// ---------------------------------------------------------------- the frame

void World::runFrame(float realDeltaSeconds) {
  time.unscaledDeltaTime = realDeltaSeconds;
  // The cap applies before the scale and only to scaled time: with a maximum of 0.1 and a scale of
  // 0.5, a two-second hitch moves time.time by 0.05 but unscaledTime by 2.
  time.deltaTime = std::min(realDeltaSeconds, time.maximumDeltaTime) * time.timeScale;
  time.time += time.deltaTime;
  time.unscaledTime += realDeltaSeconds;
  ++time.frameCount;

  for (auto& system : systems_) system->readInput(time.unscaledDeltaTime);
  runPendingStarts();
  runFixedSteps();
  runPendingStarts();
  forEachBehaviour([](Behaviour& b) { b.Update(); }, true);
  runTimedCalls();
  runRoutines();
  for (auto& system : systems_) system->animate(time.deltaTime, time.unscaledDeltaTime);
  forEachBehaviour([](Behaviour& b) { b.LateUpdate(); }, true);
  for (auto& system : systems_) system->lateWork();
  // Destruction waits until the walks over behaviours, calls and routines are over, so those lists
  // do not shrink under them; what was destroyed this frame is gone before render(). A reload
  // follows for the same reason.
  destroyPending();
  if (reloadRequested_) reloadNow();
  if (drawsSettlingFrames || !sceneSettling()) {
    for (auto& system : systems_) system->render();
  }
}

void World::runFixedSteps() {
  // What is left over carries to the next frame. With 0.02 s steps and 1/60 s frames, the first
  // frame runs no step, the second runs one and keeps about 0.0133, and the third runs one and
  // keeps 0.01.
  fixedAccumulator_ += time.deltaTime;
  const float frameDelta = time.deltaTime;
  while (fixedAccumulator_ + kStepTolerance >= time.fixedDeltaTime) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    // Inside a step the frame's duration is the step's, as FixedUpdate code expects.
    time.deltaTime = time.fixedDeltaTime;
    forEachBehaviour([](Behaviour& b) { b.FixedUpdate(); }, true);
    for (auto& system : systems_) system->physicsStep(time.fixedDeltaTime);
    // Behaviours created during a step get their Start before the next step, so they take part in
    // its FixedUpdate.
    runPendingStarts();
  }
  // Update and what follows it need the frame's own duration back.
  time.deltaTime = frameDelta;
}

FrameSystem& World::addSystem(std::unique_ptr<FrameSystem> system) {
  systems_.push_back(std::move(system));
  return *systems_.back();
}

void World::applicationPause(bool paused) {
  applicationPaused_ = paused;
  forEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); }, false);
}

void World::applicationQuit() {
  forEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); }, false);
}

// ---------------------------------------------------------------- timed calls

void World::invoke(Behaviour& behaviour, std::string_view operation, float delay) {
  // An unknown operation is dropped, and logged only once per class and operation, so a call
  // repeated each frame does not flood the log.
  if (!behaviour.calls().has(operation)) {
    const std::string key = behaviour.className() + "." + std::string(operation);
    if (reportedUnknownCalls_.insert(key).second) {
      Log::debug(behaviour.className() + " has no operation \"" + std::string(operation) + "\" to call by name");
    }
    return;
  }
  // Due in scaled time, so a time scale of 0 holds the call back. The order number settles ties
  // between equal due times and tells runTimedCalls() which calls are new.
  timedCalls_.push_back({behaviour.instanceId(), std::string(operation), time.time + delay, nextCallOrder_++});
}

// An empty operation cancels all of the behaviour's calls.
void World::cancelInvoke(const Behaviour& behaviour, std::string_view operation) {
  std::erase_if(timedCalls_, [&](const TimedCall& call) {
    return call.behaviour == behaviour.instanceId() && (operation.empty() || call.operation == operation);
  });
}

bool World::isInvoking(const Behaviour& behaviour, std::string_view operation) const {
  return std::any_of(timedCalls_.begin(), timedCalls_.end(), [&](const TimedCall& call) {
    return call.behaviour == behaviour.instanceId() && call.operation == operation;
  });
}

void World::runTimedCalls() {
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (it->due <= time.time) {
      // Only queues the target; destroyPending() removes it later in the same frame.
      markForDestroy(it->target);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // Only calls scheduled before this phase fire now, so a call that re-invokes itself with no delay
  // runs once a frame rather than for ever.
  const std::uint64_t phaseStart = nextCallOrder_;
  // Searches from the start for each call, earliest due first, because the call just made may have
  // added or cancelled others. If nextCallOrder_ was 7 at the start of the phase, a call scheduled
  // meanwhile gets 7 or more and waits for the next frame.
  for (;;) {
    auto next = timedCalls_.end();
    for (auto it = timedCalls_.begin(); it != timedCalls_.end(); ++it) {
      if (it->order >= phaseStart || it->due > time.time) continue;
      if (next == timedCalls_.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) {
        next = it;
      }
    }
    if (next == timedCalls_.end()) return;
    // Copied and erased before it runs: the operation may change timedCalls_, and a call that
    // schedules itself again must not have its new entry removed.
    const TimedCall call = *next;
    timedCalls_.erase(next);
    if (auto* behaviour = dynamic_cast<Behaviour*>(static_cast<Object*>(liveInstance(call.behaviour)))) {
      behaviour->calls().call(*behaviour, call.operation);
    }
  }
}

// ---------------------------------------------------------------- waiting routines

void World::startRoutine(Behaviour& behaviour, Routine routine) {
  GameObject& object = behaviour.gameObject();
  if (!object.activeInHierarchy()) {
    Log::debug(behaviour.className() + " cannot start a routine: \"" + object.name + "\" is inactive");
    return;
  }
  // Runs the routine up to its first wait, inside the caller. That stretch may hide the object,
  // and stopRoutinesOf() cannot reach a routine not yet listed, hence the second look at
  // activeInHierarchy().
  routine.resume();
  if (routine.done() || !object.activeInHierarchy()) return;
  // Recording the current frame keeps runRoutines() from resuming it again in the frame it
  // started.
  routines_.push_back({behaviour.instanceId(), object.instanceId(), std::move(routine), time.frameCount});
}

void World::stopRoutines(const Behaviour& behaviour) {
  // Marks rather than erases, since a routine may call this while runRoutines() is walking the
  // list by index; the marked entries are swept at the end of that walk.
  for (auto& running : routines_) {
    if (running.behaviour == behaviour.instanceId()) running.stopped = true;
  }
}

void World::stopRoutinesOf(const GameObject& object) {
  for (auto& running : routines_) {
    if (running.object == object.instanceId()) running.stopped = true;
  }
}

bool World::routineReady(const Routine& routine) const {
  const Wait& wait = routine.wait();
  switch (wait.kind) {
    // Ready at once, because runRoutines() has already passed over routines suspended in this
    // frame.
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::ScaledUntil:
      return time.time + kStepTolerance >= wait.until;
    case Wait::Kind::RealUntil:
      return time.unscaledTime + kStepTolerance >= wait.until;
    case Wait::Kind::Condition:
      return !wait.condition || wait.condition();
  }
  return true;
}

void World::runRoutines() {
  // Routines started during the walk lie beyond this count and wait for the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].stopped || routines_[i].suspendedFrame >= time.frameCount) continue;
    if (!liveInstance(routines_[i].behaviour)) {
      routines_[i].stopped = true;
      continue;
    }
    if (!routineReady(routines_[i].routine)) continue;
    routines_[i].routine.resume();
    // Resuming may have started routines and grown the list: index afresh.
    RunningRoutine& running = routines_[i];
    running.suspendedFrame = time.frameCount;
    if (running.routine.done()) running.stopped = true;
  }
  std::erase_if(routines_, [](const RunningRoutine& running) { return running.stopped; });
}

// ---------------------------------------------------------------- destruction and reload

void World::destroy(GameObject& object, float delay) {
  if (delay > 0.0f) {
    delayedDestroys_.push_back({object.instanceId(), time.time + delay});
  } else {
    markForDestroy(object.instanceId());
  }
}

void World::destroy(Component& component, float delay) {
  if (delay > 0.0f) {
    delayedDestroys_.push_back({component.instanceId(), time.time + delay});
  } else {
    markForDestroy(component.instanceId());
  }
}

void World::markForDestroy(InstanceId id) {
  destroyQueue_.push_back(id);
}

void World::destroyPending() {
  // OnDestroy may destroy more; keep going until the queue stays empty.
  while (!destroyQueue_.empty()) {
    std::vector<InstanceId> queue;
    queue.swap(destroyQueue_);
    for (InstanceId id : queue) {
      // An id queued twice, or a child whose parent went first, finds null here; both casts then
      // give null and the entry is skipped.
      Object* target = static_cast<Object*>(liveInstance(id));
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        destroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        destroyComponentNow(*component);
      }
    }
  }
}

void World::destroyNow(GameObject& root) {
  // OnDisable and OnDestroy run for the whole subtree before anything is taken apart, so each
  // callback still finds its parent, children and sibling components.
  std::vector<GameObject*> doomed;
  collectSubtree(root, doomed);
  for (GameObject* object : doomed) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(object->components_[i].get());
      if (!behaviour) continue;
      if (behaviour->enableDelivered_) {
        behaviour->enableDelivered_ = false;
        behaviour->OnDisable();
      }
      if (behaviour->awoken_) behaviour->OnDestroy();
    }
  }
  std::unordered_set<const void*> gone;
  for (GameObject* object : doomed) {
    gone.insert(object);
    unlistName(*object, object->name);
    live_.erase(object->instanceId());
    for (auto& component : object->components_) {
      gone.insert(component.get());
      live_.erase(component->instanceId());
      for (auto& system : systems_) system->forget(*component);
    }
  }
  // Works because the ids have just left live_. The routines must go before owned_ frees the
  // objects their frames may refer to.
  for (auto& running : routines_) {
    if (!liveInstance(running.object)) running.stopped = true;
  }
  std::erase_if(routines_, [](const RunningRoutine& running) { return running.stopped; });
  // Detaches the root from a parent that survives, before the root's memory is freed below.
  root.transform().setParent(nullptr, false);
  std::erase_if(behaviours_, [&](Behaviour* b) { return gone.contains(b); });
  std::erase_if(objects_, [&](GameObject* o) { return gone.contains(o); });
  std::erase_if(owned_, [&](const std::unique_ptr<GameObject>& o) { return gone.contains(o.get()); });
}

void World::destroyComponentNow(Component& component) {
  GameObject& owner = component.gameObject();
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    if (behaviour->enableDelivered_) {
      behaviour->enableDelivered_ = false;
      behaviour->OnDisable();
    }
    if (behaviour->awoken_) behaviour->OnDestroy();
    stopRoutines(*behaviour);
    std::erase_if(routines_, [](const RunningRoutine& running) { return running.stopped; });
    std::erase(behaviours_, behaviour);
  }
  // The systems drop the component while it still exists; the erase from components_ below frees
  // it, and the reference must not be used after that.
  for (auto& system : systems_) system->forget(component);
  live_.erase(component.instanceId());
  std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  owner.found_.clear();
}

// The whole scene is one build, so the first Awake runs only when every object of it exists. Does
// nothing without a scene builder.
void World::loadScene() {
  if (!sceneBuilder_) return;
  sceneBuiltFrame_ = time.frameCount;
  beginBuild();
  sceneBuilder_(*this);
  endBuild();
}

// After a reload in frame 10 the new behaviours' Starts are still pending when that frame comes to
// render, so drawing is skipped unless drawsSettlingFrames is set; frame 11 runs them first.
bool World::sceneSettling() const { return time.frameCount - sceneBuiltFrame_ <= 1 && !pendingStarts_.empty(); }

void World::reloadNow() {
  // Cleared first, so a reload requested by a callback during this one is kept for a later frame.
  reloadRequested_ = false;
  std::vector<GameObject*> roots;
  for (GameObject* object : objects_) {
    if (!object->transform().parent() && !object->keptAlive_) roots.push_back(object);
  }
  // The roots were gathered beforehand because destruction changes objects_. The old scene is gone
  // completely before loadScene() builds the new one, so lookups by name or tag there cannot find
  // its objects.
  for (GameObject* root : roots) markForDestroy(root->instanceId());
  destroyPending();
  // Calls and delayed destructions of what survived the reload stay due.
  std::erase_if(timedCalls_, [&](const TimedCall& call) { return !liveInstance(call.behaviour); });
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& late) { return !liveInstance(late.target); });
  loadScene();
}

}  // namespace engine
