// The table of 200 opponent names, in level order (index 0 is level 1).
#include "levels/name_generator.h"

#include "engine/random.h"

namespace game_flow {

// The constructor fills the table of opponent names and GetName picks one of them by level. A
// level inside the table always gets the same entry, a level past its end gets a random one, and a
// level below 1 gets the first. The order of the entries is therefore data: inserting, removing or
// moving a name changes the opponent of each level it shifts.
NameGenerator::NameGenerator()
    : names{
          "James",     "Mary",      "John",      "Patricia",  "Robert",    "Jennifer",  "Michael",   "Linda",
          "William",   "Elizabeth", "David",     "Barbara",   "Richard",   "Susan",     "Joseph",    "Jessica",
          "Thomas",    "Sarah",     "Charles",   "Karen",     "Christopher", "Nancy",   "Daniel",    "Margaret",
          "Matthew",   "Lisa",      "Anthony",   "Betty",     "Donald",    "Dorothy",   "Mark",      "Sandra",
          "Paul",      "Ashley",    "Steven",    "Kimberly",  "Andrew",    "Donna",     "Kenneth",   "Emily",
          "Joshua",    "Michelle",  "George",    "Carol",     "Kevin",     "Amanda",    "Brian",     "Melissa",
          "Edward",    "Deborah",   "Ronald",    "Stephanie", "Timothy",   "Rebecca",   "Jason",     "Laura",
          "Jeffrey",   "Sharon",    "Ryan",      "Cynthia",   "Jacob",     "Kathleen",  "Gary",      "Helen",
          "Nicholas",  "Amy",       "Eric",      "Shirley",   "Stephen",   "Angela",    "Jonathan",  "Anna",
          "Larry",     "Brenda",    "Justin",    "Pamela",    "Scott",     "Nicole",    "Brandon",   "Ruth",
          "Frank",     "Katherine", "Benjamin",  "Samantha",  "Gregory",   "Christine", "Samuel",    "Emma",
          "Raymond",   "Catherine", "Patrick",   "Debra",     "Alexander", "Virginia",  "Jack",      "Rachel",
          "Dennis",    "Carolyn",   "Jerry",     "Janet",     "Tyler",     "Maria",     "Aaron",     "Heather",
          // The trailing space of "Jose " is part of the name as the table has always had it.
          "Jose ",     "Diane",     "Henry",     "Julie",     "Douglas",   "Joyce",     "Adam",      "Victoria",
          "Peter",     "Kelly",     "Nathan",    "Christina", "Zachary",   "Joan",      "Walter",    "Evelyn",
          "Kyle",      "Lauren",    "Harold",    "Judith",    "Carl",      "Olivia",    "Jeremy",    "Frances",
          "Keith",     "Martha",    "Roger",     "Cheryl",    "Gerald",    "Megan",     "Ethan",     "Andrea",
          "Arthur",    "Hannah",    "Terry",     "Jacqueline", "Christian", "Ann",      "Sean",      "Jean",
          "Lawrence",  "Alice",     "Austin",    "Kathryn",   "Joe",       "Gloria",    "Noah",      "Teresa",
          "Jesse",     "Doris",     "Albert",    "Sara",      "Bryan",     "Janice",    "Billy",     "Julia",
          "Bruce",     "Marie",     "Willie",    "Madison",   "Jordan",    "Grace",     "Dylan",     "Judy",
          "Alan",      "Theresa",   "Ralph",     "Beverly",   "Gabriel",   "Denise",    "Roy",       "Marilyn",
          "Juan",      "Amber",     "Wayne",     "Danielle",  "Eugene",    "Abigail",   "Logan",     "Brittany",
          "Randy",     "Rose",      "Louis",     "Diana",     "Russell",   "Natalie",   "Vincent",   "Sophia",
          "Philip",    "Alexis",    "Bobby",     "Lori",      "Johnny",    "Kayla",     "Bradley",   "Jane",
      } {}

// Turns the 1-based level into a 0-based index, then brings that index into the table from both
// ends. With the 200 names above, level 1 reads index 0, level 200 reads index 199, and level 201
// gives index 200, which is no longer below the size and is replaced by a draw.
std::string NameGenerator::GetName(int level) const {
  int index = level - 1;
  // The size is cast to int so that the comparison stays signed. Compared with an unsigned size,
  // the -1 of level 0 would turn into a huge number and take the random draw instead of reaching
  // the check for the first name.
  if (index >= static_cast<int>(names.size())) index = engine::Random::range(0, static_cast<int>(names.size()));
  // Callers pass the level just reached after a win (2 or more); a lower one gets the first name, not a crash.
  if (index < 0) index = 0;
  // The index is no longer negative here, so the cast keeps its value. The name is returned as a
  // copy, which the caller may keep or change without touching the table.
  return names[static_cast<size_t>(index)];
}

}  // namespace game_flow
