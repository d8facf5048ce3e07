// When the browser's data folder is copied to IndexedDB: a write as soon as its frame has ended, a burst of
// writes in few copies never postponed for ever, at once as the page goes away, and a failed copy tried again.
#include "engine/save_schedule.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using engine::SaveSchedule;
using Clock = SaveSchedule::Clock;

constexpr Clock::duration kSpacing = 250ms;
constexpr Clock::duration kRetry = 5s;

class SaveScheduleTest : public testing::Test {
 protected:
  // Moments of the test, in milliseconds from its start.
  static Clock::time_point at(int milliseconds) { return start + std::chrono::milliseconds(milliseconds); }

  static inline const Clock::time_point start = Clock::now();
  SaveSchedule schedule{kSpacing, kRetry};
};

TEST_F(SaveScheduleTest, AWriteAfterAQuietSpellIsCopiedOnceItsFrameHasEnded) {
  ASSERT_TRUE(schedule.written(at(0))) << "the first write waiting sets the timer";
  EXPECT_EQ(schedule.due(), at(0));
  EXPECT_TRUE(schedule.takeDue(at(1)));
  EXPECT_FALSE(schedule.saved()) << "the copy is under way";
  schedule.finished(true, at(5));
  EXPECT_TRUE(schedule.saved());
  EXPECT_TRUE(schedule.written(at(2000)));
  EXPECT_EQ(schedule.due(), at(2000)) << "long after the last copy, the next write goes at once";
}

TEST_F(SaveScheduleTest, WritesSoonAfterACopyWaitForTheSpacingAndGoTogether) {
  schedule.written(at(0));
  schedule.takeDue(at(0));
  schedule.finished(true, at(3));
  ASSERT_TRUE(schedule.written(at(10)));
  EXPECT_EQ(schedule.due(), at(250)) << "a copy at most every spacing";
  EXPECT_FALSE(schedule.written(at(100))) << "a later write joins the wait; no second timer";
  EXPECT_FALSE(schedule.written(at(240)));
  EXPECT_EQ(schedule.due(), at(250)) << "and never puts it off: a stream of writes still goes every spacing";
  EXPECT_FALSE(schedule.takeDue(at(249)));
  EXPECT_TRUE(schedule.takeDue(at(250)));
  EXPECT_FALSE(schedule.waiting()) << "one copy took in all three writes";
}

TEST_F(SaveScheduleTest, GoingAwayCopiesWhatWaitsAtOnceAndNothingWhenNothingWaits) {
  EXPECT_FALSE(schedule.takeNow(at(0))) << "nothing to copy";
  schedule.written(at(0));
  schedule.takeDue(at(0));
  schedule.finished(true, at(2));
  schedule.written(at(20));
  EXPECT_TRUE(schedule.takeNow(at(30))) << "the page going away does not wait for the spacing";
  EXPECT_FALSE(schedule.takeDue(at(250))) << "the timer set for those writes finds them copied";
  EXPECT_FALSE(schedule.takeNow(at(260))) << "a second event of the same departure copies nothing again";
}

TEST_F(SaveScheduleTest, ATimerThatFiresBeforeALaterWaitIsDueCopiesNothingYet) {
  schedule.written(at(0));
  schedule.takeNow(at(0));
  schedule.finished(true, at(1));
  // The timer set at 0 fires late, after a new wait began at 100 with its due time at 250.
  schedule.written(at(100));
  EXPECT_FALSE(schedule.takeDue(at(120)));
  EXPECT_TRUE(schedule.waiting()) << "the caller sets the timer again for due()";
  EXPECT_EQ(schedule.due(), at(250));
}

TEST_F(SaveScheduleTest, AFailedCopyLeavesItsWritesWaitingForARetryLater) {
  schedule.written(at(0));
  schedule.takeDue(at(0));
  ASSERT_TRUE(schedule.finished(false, at(10))) << "nobody else will set a timer for them";
  EXPECT_TRUE(schedule.waiting());
  EXPECT_FALSE(schedule.saved());
  EXPECT_EQ(schedule.due(), at(10) + kRetry) << "not straight away: a full quota fails every copy alike";
  EXPECT_TRUE(schedule.takeNow(at(20))) << "the page going away tries at once all the same";
  schedule.finished(true, at(25));
  EXPECT_TRUE(schedule.saved());
}

TEST_F(SaveScheduleTest, AFailedCopyWithNewerWritesWaitingKeepsTheirTimer) {
  schedule.written(at(0));
  schedule.takeDue(at(0));
  ASSERT_TRUE(schedule.written(at(5))) << "a write during the copy sets its own timer";
  EXPECT_FALSE(schedule.finished(false, at(10))) << "which will take in the failed copy's writes too";
  EXPECT_EQ(schedule.due(), at(250));
}

TEST_F(SaveScheduleTest, TheEndCopiesEverythingAndIsSavedOnlyOnceEveryCopyHasEnded) {
  schedule.written(at(0));
  schedule.takeDue(at(0));
  schedule.takeAll(at(1));  // the stores closed: their files changed without a write of their own
  schedule.finished(true, at(4));
  EXPECT_FALSE(schedule.saved()) << "the end's copy is still under way";
  schedule.finished(true, at(6));
  EXPECT_TRUE(schedule.saved());
}

}  // namespace
