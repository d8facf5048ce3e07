// What the AI's jumper asks of the AI's decisions, which are made above it (the fun folder's behaviour
// controller throws the dice at the start of a match): whether the AI spoils its booster in this match, in
// which case its score band keeps no room for the booster's bonus. The jumpers hold the decisions as a
// behaviour (the win switches it off) and ask them through this interface.
#pragma once

namespace jumpers {

class AIDecisions {
 public:
  virtual bool spoilsItsBooster() const = 0;

 protected:
  ~AIDecisions() = default;
};

}  // namespace jumpers
