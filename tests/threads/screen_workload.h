// Screens on several threads at once, each thread with its own window: screens made,
// attached, made current, drawn into (fills, gradients, lines, blits of render-target
// and texture surfaces made in the round), presented and destroyed, round after round. What each thread saw is reported back to
// the main thread, which makes the test's assertions.
#pragma once

#include <string>
#include <vector>

struct SurfaceImpl;

namespace threads_test {

inline constexpr int kThreads = 4;
inline constexpr int kWidth = 96;
inline constexpr int kHeight = 64;

struct Prototypes {
    SurfaceImpl* screen;   // surface type 4
    SurfaceImpl* target;   // surface type 5: its driver info tells the thread's current screen
    SurfaceImpl* texture;  // surface type 6
    SurfaceImpl* managed;  // surface type 7
};

struct ThreadReport {
    unsigned long threadId = 0;
    void* direct3D = nullptr;         // the thread's, as its first screen reported it
    std::vector<std::string> faults;  // "round 3: ..." for each thing that went wrong
};

// Rounds per thread: `ciRounds`, or ZOV_THREAD_ROUNDS when set (the long run on demand).
int Rounds(int ciRounds);

// Runs `rounds` rounds on each of `threads` threads started together; answers what each
// saw, in thread order.
std::vector<ThreadReport> RunScreensOnThreads(const Prototypes& prototypes, int threads, int rounds);

// Every report's faults and any thread without a Direct3D object of its own, as one
// text: "" when all is well.
std::string Problems(const std::vector<ThreadReport>& reports);

// What is still referenced through the rig besides each thread's Direct3D object, which
// the driver keeps for good with exactly the one reference it was made with: "" when
// nothing else is.
std::string AliveBesidesDirect3D(const std::vector<ThreadReport>& reports);

}  // namespace threads_test
