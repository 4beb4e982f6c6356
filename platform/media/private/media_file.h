// One opened media file: its container, its video decoder and (when asked for) its audio decoder,
// giving decoded frames one at a time in file order with their times in milliseconds.
// One thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/media/private/ffmpeg.h"

namespace nivora::media::detail {

class MediaFile {
public:
    enum class Next { Video, Audio, End, Error };

    // Opens PATH; WANT_AUDIO also opens the first audio stream's decoder (a file without sound, or
    // with a sound track FFmpeg cannot decode, still opens). false with the reason in ERROR when the
    // file cannot be read or holds no decodable video stream.
    bool Open(const std::filesystem::path& path, bool want_audio, std::string& error);

    // Reads and decodes until a frame comes out: VideoFrame() or AudioFrame() then holds it (valid
    // until the next call). End once every decoder is drained; Error with ErrorMessage() when the
    // file cannot be read further. A packet the decoder refuses is skipped.
    Next Read();

    // Back to the first frame (seeking, or opening the file again where it cannot seek).
    bool Rewind(std::string& error);
    // Seeks the video stream to the key frame at or before PTS (in the stream's time base).
    bool SeekVideo(std::int64_t pts);

    AVFrame* VideoFrame() const { return video_frame_.get(); }
    AVFrame* AudioFrame() const { return audio_frame_.get(); }
    AVCodecContext* VideoCodec() const { return video_codec_.get(); }
    AVCodecContext* AudioCodec() const { return audio_codec_.get(); }
    AVStream* VideoStream() const { return video_stream_; }
    bool HasAudio() const { return audio_codec_ != nullptr; }

    // Milliseconds from the file's start of the frame just read (best-effort timestamp); the last
    // time plus one frame when a frame has none.
    std::int64_t VideoTimeMs();
    std::int64_t AudioTimeMs();
    // Length of the file in milliseconds; 0 when unknown.
    std::uint32_t DurationMs() const;
    // Frame duration in milliseconds from the stream's rate (40 when unknown).
    double FrameDurationMs() const { return frame_duration_ms_; }
    const std::string& ErrorMessage() const { return error_; }

private:
    bool OpenDecoder(int index, CodecPtr& codec, std::string& error);
    // The rate the stream's headers give, fixed once the file is open.
    double GuessFrameDurationMs() const;
    // Flushes both decoders and forgets where reading stood, for a fresh start after a seek.
    void RestartDecoding();
    std::int64_t TimeMs(const AVFrame* frame, const AVStream* stream, std::int64_t& last_ms, double step_ms);

    std::filesystem::path path_;
    bool want_audio_ = false;
    FormatPtr format_;
    CodecPtr video_codec_;
    CodecPtr audio_codec_;
    AVStream* video_stream_ = nullptr;
    AVStream* audio_stream_ = nullptr;
    FramePtr video_frame_;
    FramePtr audio_frame_;
    PacketPtr packet_;
    enum class Pending { None, Video, Audio } pending_ = Pending::None;
    bool draining_ = false;
    bool video_done_ = false;
    bool audio_done_ = false;
    std::int64_t last_video_ms_ = -1;
    std::int64_t last_audio_ms_ = -1;
    int refused_in_a_row_ = 0;
    double frame_duration_ms_ = 40.0;
    std::string error_;
};

}  // namespace nivora::media::detail
