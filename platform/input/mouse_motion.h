// platform/input pointer motion: the movement of a spinner or trackball between two polls.
//
// The window's pointer events add their relative motion here; the front end takes the sum at each
// poll. The pointer is neither grabbed nor hidden, so clicks keep their window positions for the
// click zones.
#pragma once

#include <atomic>
#include <cstdint>

namespace nivora::input {

struct MotionSum {
    int dx = 0;
    int dy = 0;
};

class MouseMotion {
public:
    void Add(int dx, int dy) {
        dx_.fetch_add(dx, std::memory_order_relaxed);
        dy_.fetch_add(dy, std::memory_order_relaxed);
    }
    // The movement since the last call.
    MotionSum Take() { return {dx_.exchange(0), dy_.exchange(0)}; }

private:
    std::atomic<int> dx_{0};
    std::atomic<int> dy_{0};
};

// The program's one pointer.
MouseMotion& SystemMouseMotion();

}  // namespace nivora::input
