// The checks a level file's members go through, and the values played in place of bad ones.
#include "levels/level_file_reading.h"

#include <algorithm>
#include <array>

#include "engine/json_record.h"
#include "levels/level_rules.h"
#include "vocabulary/shown_names.h"

namespace game_flow {
namespace {

using Found = engine::JsonRecord::Found;

// The AI's score limits a level file may set. The shipped levels stay below a thousand; the bounds only keep
// the AI's sums on them (the room it keeps for a booster, its per-jump caps) ordinary numbers.
constexpr int kLowestAiScore = 0;
constexpr int kHighestAiScore = 1'000'000;

// Every member of a level file, in the order the files list them.
constexpr std::array<std::string_view, 19> kMembers{"aiName",
                                                    "playerRing",
                                                    "playerFlySaw",
                                                    "playerFun",
                                                    "playerFirstFunType",
                                                    "playerSecondFunType",
                                                    "playerThirdFunType",
                                                    "aiRing",
                                                    "aiFlySaw",
                                                    "aiFun",
                                                    "aiFirstFunType",
                                                    "aiSecondFunType",
                                                    "aiThirdFunType",
                                                    "aiRingSuccessPossibility",
                                                    "aiFlySawSuccessPossibility",
                                                    "aiFunPossibility",
                                                    "aiFailPossibility",
                                                    "aiMinScore",
                                                    "aiMaxScore"};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Strips spaces only, not tabs or other blanks. For "  Anna " the first non-space is at 2 and the
// last at 5, so substr(2, 4) gives "Anna". Blank text returns early, because npos as a start would
// make substr throw. The result is a view into `text` and must not outlive it.
std::string_view withoutSpacesAround(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One side's booster members, as the file gives them.
struct Side {
  const char* who;               // "the player", "the AI"
  // Pointers into the config being filled, so a check both reads a member and corrects it in
  // place. Entry i here belongs to entry i of flagMembers, and side() relies on index 2 being the
  // fun flag.
  std::array<int*, 3> flags;     // ring, fly saw, fun
  std::array<int*, 3> funTypes;  // left to right
  std::array<std::string_view, 3> flagMembers;
  std::array<std::string_view, 3> funTypeMembers;
};

// Reads members into the config fields it is handed, replaces bad values on the spot and collects
// a complaint for what it changed. Members the file lacks are gathered in absent_ by read(), so
// that absentMembers() can report them in one sentence after the other checks have run. name()
// asks the record directly, which keeps a missing opponent name out of that list.
class Checker {
 public:
  Checker(const engine::JsonRecord& record, int level) : record_(record), level_(level) {}

  void name(std::string& field) {
    if (record_.read("aiName", field) != Found::Read) return;  // the loader refuses a file without a name
    const std::string shown = opponentName(field);
    // Only a name altered by more than the loss of outer spaces is worth a complaint. The field
    // keeps the file's own spelling; GameConfig::applyConfig runs it through opponentName again
    // before play.
    if (!shown.empty() && shown != withoutSpacesAround(field)) {
      complain("aiName", "not a name of at most " + std::to_string(kLongestName) +
                             " letters without control characters; the opponent is " + quoted(shown));
    }
  }

  // Booster flags are 0 or 1, and a side sets one at most; fun types are 1 to kFunTypeCount on a side with
  // funny objects, 0 on one without. A side whose funny objects cannot be made meets none.
  void side(const Side& side) {
    for (size_t i = 0; i < side.flags.size(); ++i) {
      int& flag = *side.flags[i];
      // read() has to come before present(), which looks in the list that read() fills. An absent
      // flag becomes 0 without a complaint here, as absentMembers() reports it.
      if (!read(side.flagMembers[i], flag) || (flag != 0 && flag != 1)) {
        if (present(side.flagMembers[i])) complain(side.flagMembers[i], "not 0 or 1; read as 0");
        flag = 0;
      }
    }
    std::string set;
    for (size_t i = 0; i < side.flags.size(); ++i) {
      if (*side.flags[i] == 1) set += (set.empty() ? "" : " and ") + quoted(side.flagMembers[i]);
    }
    // Each flag is 0 or 1 by now, so the sum counts the boosters set. Ring 1 and fun 1 give 2: no
    // choice is made between them, and all three flags are cleared.
    if (*side.flags[0] + *side.flags[1] + *side.flags[2] > 1) {
      complaints.push_back(set + " are set together, and a side meets one booster at most; " + side.who +
                           " meets none");
      for (int* flag : side.flags) *flag = 0;
    }
    // Taken after the clearing above, so a side that lost its boosters is checked as one without
    // funny objects and its fun types must be 0.
    const bool funnyObjects = *side.flags[2] == 1;
    bool made = true;
    for (size_t i = 0; i < side.funTypes.size(); ++i) {
      const std::string_view member = side.funTypeMembers[i];
      int& type = *side.funTypes[i];
      // `this->` is needed because the local `read` hides the member function within its own
      // initialiser.
      const bool read = this->read(member, type);
      // A missing type is as bad as a wrong one here, since 0 is no fun type, so it is complained
      // about without asking present(). The loop carries on after a bad type so that the remaining
      // ones are checked too.
      if (funnyObjects && !(read && type >= 1 && type <= levels::kFunTypeCount)) {
        complain(member, "not a fun type from 1 to " + std::to_string(levels::kFunTypeCount) + "; " + side.who +
                             " meets no funny objects");
        made = false;
      } else if (!funnyObjects && (!read || type != 0)) {
        if (present(member)) complain(member, "not 0 on a side without funny objects; read as 0");
        type = 0;
      }
    }
    // One bad type costs the side the whole booster: fun 1 with types 1, 0, 1 ends as fun 0 and
    // types 0, 0, 0. Afterwards a fun flag of 1 guarantees three types in range.
    if (!made) {
      *side.flags[2] = 0;
      for (int* type : side.funTypes) *type = 0;
    }
  }

  // A percentage, 0 to 100; the level rules' value when it is not one.
  void percentage(std::string_view member, float& field, int rule) {
    // Both ends count as valid, so 0 and 100 stand. A number that was read but is out of range
    // already sits in the field, which is why the rule's value must overwrite it below.
    if (read(member, field) && field >= 0.0f && field <= 100.0f) return;
    if (present(member)) complain(member, "not a percentage from 0 to 100; " + playsRule(rule));
    field = static_cast<float>(rule);
  }

  // A score limit in points; the level rules' value when it is out of range.
  void score(std::string_view member, int& field, int rule) {
    if (read(member, field) && field >= kLowestAiScore && field <= kHighestAiScore) return;
    if (present(member)) {
      complain(member, "not a whole number of points from " + std::to_string(kLowestAiScore) + " to " +
                           std::to_string(kHighestAiScore) + "; " + playsRule(rule));
    }
    field = rule;
  }

  // Reports only and changes no field. A member newly added to the format must also go into
  // kMembers, or it is called unknown here even though it is read.
  void others() {
    for (const std::string& member : record_.memberNames()) {
      if (std::find(kMembers.begin(), kMembers.end(), member) == kMembers.end()) {
        complaints.push_back("unknown member " + quoted(member) + " is left out");
      }
    }
    for (const std::string& member : record_.repeatedMembers()) {
      complaints.push_back(quoted(member) + " is given more than once; the last is read");
    }
  }

  // The absent members, said once together.
  void absentMembers() {
    // Meaningful only once the members have been read, because absent_ grows with each read().
    if (absent_.empty()) return;
    std::string list;
    for (std::string_view member : absent_) list += (list.empty() ? "" : ", ") + quoted(member);
    complaints.push_back("lacks " + list + "; a booster member reads as 0, the AI's odds and scores as level " +
                         std::to_string(level_) + "'s");
  }

  std::vector<std::string> complaints;

 private:
  // Returns true only when the field was filled; a member that is there but cannot be read gives
  // false without being listed as absent. Read each member once, or an absent one is listed twice.
  template <class Field>
  bool read(std::string_view member, Field& field) {
    const Found found = record_.read(member, field);
    if (found == Found::Absent) absent_.push_back(member);
    return found == Found::Read;
  }
  // Answers from absent_, not from the record, so it says true for a member that read() has not
  // yet tried.
  bool present(std::string_view member) const {
    return std::find(absent_.begin(), absent_.end(), member) == absent_.end();
  }
  std::string playsRule(int rule) const {
    return "the AI plays level " + std::to_string(level_) + "'s " + std::to_string(rule);
  }
  void complain(std::string_view member, const std::string& why) {
    const std::string value = record_.valueText(member);
    complaints.push_back(quoted(member) + (value.empty() ? " is missing" : " is " + value) + ", " + why);
  }

  // Held by reference: the record must outlive the checker, as the local one in readLevelFile
  // does.
  const engine::JsonRecord& record_;
  int level_;
  std::vector<std::string_view> absent_;
};

// Expects flags that side() has already checked. At most one of them is then 1, so the order of
// the tests does not decide the result.
levels::Booster boosterOf(int ring, int flySaw, int fun) {
  if (ring == 1) return levels::Booster::Ring;
  if (flySaw == 1) return levels::Booster::FlySaw;
  if (fun == 1) return levels::Booster::Fun;
  return levels::Booster::None;
}

}  // namespace

// Gives nothing only when the text cannot be parsed as a record; any other trouble becomes a
// complaint beside a config that can be used. An absent or blank aiName is the exception left to
// the caller, which has to look at the name itself. `level` does not select the file, it selects
// the rules whose values stand in for bad odds and scores.
std::optional<LevelFileReading> readLevelFile(std::string_view text, int level) {
  const auto record = engine::JsonRecord::parse(text);
  if (!record) return std::nullopt;
  LevelFileReading reading;
  GameConfig::Config& c = reading.config;
  Checker check(*record, level);
  check.others();
  check.name(c.aiName);
  check.side({"the player",
              {&c.playerRing, &c.playerFlySaw, &c.playerFun},
              {&c.playerFirstFunType, &c.playerSecondFunType, &c.playerThirdFunType},
              {"playerRing", "playerFlySaw", "playerFun"},
              {"playerFirstFunType", "playerSecondFunType", "playerThirdFunType"}});
  check.side({"the AI",
              {&c.aiRing, &c.aiFlySaw, &c.aiFun},
              {&c.aiFirstFunType, &c.aiSecondFunType, &c.aiThirdFunType},
              {"aiRing", "aiFlySaw", "aiFun"},
              {"aiFirstFunType", "aiSecondFunType", "aiThirdFunType"}});
  check.percentage("aiRingSuccessPossibility", c.aiRingSuccessPossibility, levels::aiRingSuccessPossibility(level));
  check.percentage("aiFlySawSuccessPossibility", c.aiFlySawSuccessPossibility,
                   levels::aiFlySawSuccessPossibility(level));
  check.percentage("aiFunPossibility", c.aiFunPossibility, levels::aiFunPossibility(level));
  check.percentage("aiFailPossibility", c.aiFailPossibility, levels::aiFailPossibility(level));
  // Worked out after both side() calls, because the score rules depend on the boosters actually
  // met: a side whose funny objects were refused counts as None here.
  const levels::Booster player = boosterOf(c.playerRing, c.playerFlySaw, c.playerFun);
  const levels::Booster ai = boosterOf(c.aiRing, c.aiFlySaw, c.aiFun);
  check.score("aiMaxScore", c.aiMaxScore, levels::aiMaxScore(level, player, ai));
  check.score("aiMinScore", c.aiMinScore, levels::aiMinScore(level, player, ai));
  // Each limit is in range by itself, but the pair can still cross, also when one comes from the
  // file and the other from the rules. The maximum is kept and the minimum moves: with 300 and
  // 200, the AI plays from aiMinScoreUnder(200). Equal limits pass.
  if (c.aiMinScore > c.aiMaxScore) {
    const int lower = levels::aiMinScoreUnder(c.aiMaxScore);
    check.complaints.push_back("\"aiMinScore\" " + std::to_string(c.aiMinScore) + " is above \"aiMaxScore\" " +
                               std::to_string(c.aiMaxScore) + "; the AI plays from " + std::to_string(lower));
    c.aiMinScore = lower;
  }
  // Comes after the last read so that the list is complete, and before the complaints are moved
  // out of the checker.
  check.absentMembers();
  reading.complaints = std::move(check.complaints);
  return reading;
}

}  // namespace game_flow
