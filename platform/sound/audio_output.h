// platform/sound audio output: the one audio device of the program and its mixer.
//
// Stands in for the Windows sound system under PlaySound, the MCI players and the video streams'
// audio renderer. Everything this module plays goes through one device opened here:
//   - the interface sounds (ui_sound.h) and the music stream (music.h) are the mixer's own;
//   - the sound of each video player is a StreamChannel (stream_channel.h), mixed in after them.
// Samples are always signed 16-bit, interleaved, at the rate and channel count OutputFormat gives.
// Works under SDL_AUDIODRIVER=dummy (the device then consumes samples in real time and discards them).
// Without a device every sound call of the module stays silent and answers as documented.
#pragma once

#include <string>

namespace nivora::sound {

struct AudioFormat {
    int rate = 0;      // frames per second
    int channels = 0;  // 1 or 2
    friend constexpr bool operator==(AudioFormat, AudioFormat) = default;
};

// Opens the default audio device at 44100 Hz stereo (or what the device gives instead). Calls after
// a success do nothing and answer true; after a failure they answer false again without retrying
// (probing a missing sound card is slow) until CloseAudio. ERROR receives the reason of a failure.
// Any thread; the players call it when they open with sound.
bool OpenAudio(std::string* error = nullptr);

// Stops every sound and closes the device. Channels stay valid and silent; a later OpenAudio opens
// the device afresh.
void CloseAudio();

bool IsAudioOpen();

// The device's format; {0, 0} while no device is open.
AudioFormat OutputFormat();

}  // namespace nivora::sound
