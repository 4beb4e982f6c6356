// platform/sound stream channels: the sound track of one video player, mixed with the others.
//
// A channel holds the samples a player has decoded ahead, each placed on the player's timeline:
// frame N of the timeline (at the output rate) is due N / rate seconds after the timeline's origin,
// a steady-clock time the player sets and moves when it pauses, resumes or starts again. The mixer
// plays what is due: samples that arrive early wait, samples more than 100 ms late are dropped, so
// the sound keeps to the player's clock and a slow decoder never makes the sound run behind the
// picture. Up to twelve players (any number, in fact) are mixed at once, saturating at full scale.
//
// A channel may be used from any thread; the mixer reads it on the audio thread. Once the destructor
// has returned the mixer no longer touches it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sound/audio_output.h"

namespace nivora::sound {

class StreamChannel {
public:
    // Registers with the mixer. FORMAT is the format of the samples pushed (normally OutputFormat());
    // the mixer skips a channel whose format is not the device's.
    explicit StreamChannel(AudioFormat format);
    ~StreamChannel();
    StreamChannel(const StreamChannel&) = delete;
    StreamChannel& operator=(const StreamChannel&) = delete;

    AudioFormat Format() const { return format_; }

    // Queues interleaved SAMPLES (a whole number of frames) that start at timeline frame FIRST_FRAME.
    // Data that starts within 20 ms of the end of what is queued is taken as following on directly;
    // a larger gap is filled with silence, an overlap is cut from the new data. What does not fit in
    // the two seconds the channel holds is dropped.
    void Push(std::span<const std::int16_t> samples, std::int64_t first_frame);
    // Drops everything queued (a seek or a restart).
    void Clear();
    // The steady-clock time (nanoseconds of std::chrono::steady_clock) of timeline frame 0.
    void SetOrigin(std::int64_t origin_ns);
    // A paused channel plays nothing and drops nothing.
    void SetPaused(bool paused);
    // A disabled channel plays nothing but keeps its place, dropping what falls due.
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // Timeline frame just after the last frame queued; -1 when nothing is queued.
    std::int64_t QueuedEnd() const;

    // The mixer's side, public for tests: adds FRAMES frames of what is due at NOW_NS to OUT
    // (interleaved, the channel's format), saturating.
    void MixInto(std::int16_t* out, std::size_t frames, std::int64_t now_ns);

private:
    std::size_t Capacity() const { return ring_.size() / static_cast<std::size_t>(format_.channels); }
    void DropFront(std::size_t frames);

    const AudioFormat format_;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> ring_;  // two seconds of frames
    std::size_t head_ = 0;            // ring frame index of the first queued frame
    std::size_t count_ = 0;           // frames queued
    std::int64_t head_frame_ = 0;     // timeline frame of the first queued frame
    std::int64_t origin_ns_ = 0;
    bool paused_ = false;
    bool enabled_ = true;
};

}  // namespace nivora::sound
