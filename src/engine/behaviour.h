// A behaviour: game code attached to a scene object, called by the world through its life cycle.
//
// Life cycle (the world guarantees this order):
//   Awake      once, when the object is first active in the hierarchy (even if the behaviour is disabled)
//   OnEnable   each time it becomes enabled while its object is active in the hierarchy
//   Start      once, just before its first FixedUpdate or Update, only while enabled
//   FixedUpdate every physics step, Update every frame, LateUpdate after animation: while enabled and active
//   OnDisable  when it stops being enabled-and-active; OnDestroy when it is destroyed (if it was awake)
// Collision and trigger notifications reach disabled behaviours too, never those of inactive objects.
#pragma once

#include <string>
#include <string_view>

#include "engine/call_table.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
struct Collision;
class Collider;

class Behaviour : public Component {
 public:
  using Component::Component;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(const Collider& /*other*/) {}
  virtual void OnTriggerExit(const Collider& /*other*/) {}

  // The operations that timed calls and animation events may reach by name.
  virtual const CallTable& calls() const;
  // The class name as the log shows it.
  std::string className() const;

  // Calls the named operation after `delay` seconds of scaled time; an unknown name is logged once.
  void Invoke(std::string_view operation, float delay);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();
  bool IsInvoking(std::string_view operation) const;

  // Runs the routine's first step now; the world resumes it after that. Stops with the object's
  // deactivation or destruction, not with disabling the behaviour.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

 private:
  friend class World;

  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace engine
