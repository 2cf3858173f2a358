#pragma once

#include <utility>

namespace sorbix {

// One of the program's windows that stays hidden until it is asked for: it is built the first
// time it is reached, so that starting the program pays only for the windows it shows. Reached
// through -> or *, it is there whenever it is used, as a window built at start-up would be.
template <typename Window> class WindowOnDemand {
public:
    WindowOnDemand() = default;
    WindowOnDemand(const WindowOnDemand&) = delete;
    WindowOnDemand& operator=(const WindowOnDemand&) = delete;

    Window* get() {
        if (!window_)
            window_ = new Window;
        return window_;
    }
    Window* operator->() { return get(); }
    Window& operator*() { return *get(); }

    bool IsBuilt() const { return window_ != nullptr; }

    // The pointer is cleared first, so that nothing reaches the window while it is destroyed.
    void Destroy() { delete std::exchange(window_, nullptr); }

private:
    Window* window_ = nullptr;
};

} // namespace sorbix
