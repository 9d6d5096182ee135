// The game clock counts only the stretches in which it runs.
#include <gtest/gtest.h>

#include "model/GameClock.h"

namespace ostrel::test {
namespace {

using ms = std::chrono::milliseconds;

TEST(GameClock, CountsOnlyWhileRunning)
{
    GameClock clock;
    EXPECT_EQ(clock.Elapsed(ms(5000)), ms(0));
    clock.SetRunning(true, ms(1000));
    EXPECT_EQ(clock.Elapsed(ms(3500)), ms(2500));
    clock.SetRunning(false, ms(4000));
    // Paused: time passes, the clock stays.
    EXPECT_EQ(clock.Elapsed(ms(60000)), ms(3000));
    clock.SetRunning(true, ms(60000));
    EXPECT_EQ(clock.Elapsed(ms(61250)), ms(4250));
}

TEST(GameClock, RepeatedStatesChangeNothingAndResetStopsAtZero)
{
    GameClock clock;
    clock.SetRunning(true, ms(100));
    // Saying "run" again must not move the start of the stretch.
    clock.SetRunning(true, ms(900));
    EXPECT_EQ(clock.Elapsed(ms(1100)), ms(1000));
    clock.SetRunning(false, ms(1100));
    clock.SetRunning(false, ms(5000));
    EXPECT_EQ(clock.Elapsed(ms(9000)), ms(1000));

    clock.SetRunning(true, ms(9000));
    clock.Reset();
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_EQ(clock.Elapsed(ms(20000)), ms(0));
}

TEST(GameClock, ATimeSourceSteppingBackAddsNothing)
{
    GameClock clock;
    clock.SetRunning(true, ms(5000));
    EXPECT_EQ(clock.Elapsed(ms(4000)), ms(0));
    clock.SetRunning(false, ms(4000));
    EXPECT_EQ(clock.Elapsed(ms(8000)), ms(0));
}

TEST(GameClock, ResetToAGameAlreadyPlayedGoesOnFromThere)
{
    GameClock clock;
    clock.SetRunning(true, ms(1000));
    clock.ResetTo(ms(65000));
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_EQ(clock.Elapsed(ms(9000)), ms(65000));
    clock.SetRunning(true, ms(10000));
    EXPECT_EQ(clock.Elapsed(ms(15000)), ms(70000));
    clock.ResetTo(ms(-5000));  // nothing below zero
    EXPECT_EQ(clock.Elapsed(ms(20000)), ms(0));
}

}  // namespace
}  // namespace ostrel::test
