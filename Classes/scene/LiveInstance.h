// The process-wide pointer to the one live object of a kind. A new scene is built before the old
// one dies, so the newest object holds the pointer, and only its holder clears it in dying.
#pragma once

template <class T>
class LiveInstance {
public:
    LiveInstance(const LiveInstance&) = delete;
    LiveInstance& operator=(const LiveInstance&) = delete;

    // Null when none lives.
    static T* getInstance() { return static_cast<T*>(live_); }

protected:
    explicit LiveInstance(bool registered = true)
    {
        if (registered)
            live_ = this;
    }
    ~LiveInstance() { stepDown(); }

    void stepDown()
    {
        if (live_ == this)
            live_ = nullptr;
    }

private:
    static inline LiveInstance* live_ = nullptr;
};
