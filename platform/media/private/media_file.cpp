/*
 * Demuxes a media file and decodes its video, and its audio if wanted, into one sequence of
 * frames. Open sets up container, decoders and reusable frames, and must succeed before anything
 * is read. Read then runs a small state machine: pending_ names the decoder that may still hold
 * frames, and a new packet is fetched only when that one is empty; draining_ marks the end of
 * input, after which the decoders are emptied in turn. Rewind and SeekVideo move the container and
 * reset this state through RestartDecoding. The time methods look at the frame the latest Read
 * left behind.
 */
#include "platform/media/private/media_file.h"

#include <mutex>

namespace nivora::media::detail {
namespace {

// The 201st refusal in a row, video and audio counted together, ends reading with Error.
constexpr int kMaxRefusedPackets = 200;

void QuietLibraries() {
    static std::once_flag once;
    // Our callers report what went wrong in their own words; FFmpeg's own lines would only
    // clutter a cabinet's terminal.
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

}  // namespace

// Leaves CODEC null on failure, given null on entry; HasAudio and Read rely on this to tell
// whether there is sound.
bool MediaFile::OpenDecoder(int index, CodecPtr& codec, std::string& error) {
    const AVCodecParameters* params = format_->streams[index]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(params->codec_id);
    if (decoder == nullptr) {
        error = std::string("no decoder for ") + avcodec_get_name(params->codec_id);
        return false;
    }
    codec.reset(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), params) < 0) {
        error = "cannot set up the decoder";
        codec.reset();
        return false;
    }
    codec->thread_count = 1;  // each player decodes on its own one thread
    codec->pkt_timebase = format_->streams[index]->time_base;
    const int result = avcodec_open2(codec.get(), decoder, nullptr);
    if (result < 0) {
        error = std::string("cannot open the ") + decoder->name + " decoder (" + ErrorText(result) + ")";
        codec.reset();
        return false;
    }
    return true;
}

bool MediaFile::Open(const std::filesystem::path& path, bool want_audio, std::string& error) {
    QuietLibraries();
    *this = MediaFile{};
    // The reset above drops everything of a file opened before, so PATH must not refer to this
    // object's own path_.
    path_ = path;
    want_audio_ = want_audio;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // A folder, a pipe or a device would block or mislead the demuxers.
        error = "cannot open " + path.string() + " (" +
                (std::filesystem::exists(path, ec) ? "not a regular file" : "no such file") + ")";
        return false;
    }
    // Local files only: the name is never taken as another protocol ("concat:", "http:"...), and a
    // playlist inside the file cannot reach out to the network.
    AVDictionary* open_options = nullptr;
    av_dict_set(&open_options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    const std::string url = "file:" + path.string();
    int result = avformat_open_input(&raw, url.c_str(), nullptr, &open_options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and on
    // failure.
    av_dict_free(&open_options);
    if (result < 0) {
        error = "cannot open " + path.string() + " (" + ErrorText(result) + ")";
        return false;
    }
    format_.reset(raw);
    result = avformat_find_stream_info(format_.get(), nullptr);
    if (result < 0) {
        error = path.string() + " is not a media file FFmpeg can read (" + ErrorText(result) + ")";
        return false;
    }
    const int video = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0) {
        error = path.string() + " holds no video stream";
        return false;
    }
    std::string why;
    if (!OpenDecoder(video, video_codec_, why)) {
        error = path.string() + ": " + why;
        return false;
    }
    if (video_codec_->width <= 0 || video_codec_->height <= 0 || video_codec_->width > 16384 ||
        video_codec_->height > 16384) {
        error = path.string() + ": the video has no usable picture size";
        return false;
    }
    video_stream_ = format_->streams[video];
    // Reads video_stream_, so that must be set first.
    frame_duration_ms_ = GuessFrameDurationMs();
    if (want_audio) {
        const int audio = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
        // Failure here is no error: audio_stream_ stays null and the file plays without sound.
        if (audio >= 0 && OpenDecoder(audio, audio_codec_, why)) {
            audio_stream_ = format_->streams[audio];
        }
    }
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        AVStream* s = format_->streams[i];
        s->discard = (s == video_stream_ || s == audio_stream_) ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    video_frame_.reset(av_frame_alloc());
    audio_frame_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    if (!video_frame_ || !audio_frame_ || !packet_) {
        error = "out of memory";
        return false;
    }
    return true;
}

MediaFile::Next MediaFile::Read() {
    for (;;) {
        // One packet can yield several frames, so pending_ stays set after a frame is returned and
        // the next call asks the same decoder again.
        if (pending_ == Pending::Video) {
            const int r = avcodec_receive_frame(video_codec_.get(), video_frame_.get());
            if (r == 0) {
                return Next::Video;
            }
            // Normally the failure is EAGAIN, the decoder wanting more input. While draining no
            // more will come, so whatever the code, the stream counts as finished; otherwise the
            // loop could go on forever.
            if (r == AVERROR_EOF || draining_) {
                video_done_ = true;
            }
            pending_ = Pending::None;
        } else if (pending_ == Pending::Audio) {
            const int r = avcodec_receive_frame(audio_codec_.get(), audio_frame_.get());
            if (r == 0) {
                return Next::Audio;
            }
            if (r == AVERROR_EOF || draining_) {
                audio_done_ = true;
            }
            pending_ = Pending::None;
        }
        if (draining_) {
            if (!video_done_) {
                pending_ = Pending::Video;
                continue;
            }
            if (audio_codec_ && !audio_done_) {
                pending_ = Pending::Audio;
                continue;
            }
            return Next::End;
        }
        const int r = av_read_frame(format_.get(), packet_.get());
        if (r < 0) {
            // The end of the file, or a file cut short: what was read so far still plays out.
            avcodec_send_packet(video_codec_.get(), nullptr);
            if (audio_codec_) {
                avcodec_send_packet(audio_codec_.get(), nullptr);
            }
            // Stays set until a seek or a new Open, so further calls after End give End again.
            draining_ = true;
            continue;
        }
        AVCodecContext* codec = nullptr;
        Pending next = Pending::None;
        if (packet_->stream_index == video_stream_->index) {
            codec = video_codec_.get();
            next = Pending::Video;
        } else if (audio_stream_ != nullptr && packet_->stream_index == audio_stream_->index) {
            codec = audio_codec_.get();
            next = Pending::Audio;
        }
        if (codec == nullptr) {
            // av_read_frame hands over a reference with each packet, which must be released even
            // when the packet is skipped.
            av_packet_unref(packet_.get());
            continue;
        }
        const int sent = avcodec_send_packet(codec, packet_.get());
        av_packet_unref(packet_.get());
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            if (++refused_in_a_row_ > kMaxRefusedPackets) {
                error_ = "the file's data cannot be decoded (" + ErrorText(sent) + ")";
                return Next::Error;
            }
            continue;
        }
        refused_in_a_row_ = 0;
        pending_ = next;
    }
}

// After a drain a decoder accepts no packets until it is flushed, and after a seek it could still
// give frames from the old position. The -1 times mark that no frame has been timed yet.
void MediaFile::RestartDecoding() {
    avcodec_flush_buffers(video_codec_.get());
    if (audio_codec_) {
        avcodec_flush_buffers(audio_codec_.get());
    }
    pending_ = Pending::None;
    draining_ = video_done_ = audio_done_ = false;
    last_video_ms_ = last_audio_ms_ = -1;
}

bool MediaFile::Rewind(std::string& error) {
    const std::int64_t start = format_->start_time == AV_NOPTS_VALUE ? 0 : format_->start_time;
    if (avformat_seek_file(format_.get(), -1, INT64_MIN, start, start, 0) < 0) {
        // A copy, because Open takes the path by reference and clears path_ before using it.
        // Reopening also invalidates stream pointers obtained earlier.
        const std::filesystem::path path = path_;
        return Open(path, want_audio_, error);
    }
    RestartDecoding();
    refused_in_a_row_ = 0;
    return true;
}

// Success does not mean that the next frame is the one at PTS; the caller must read on and compare
// timestamps, as AviDecoder::DecodeFrame does.
bool MediaFile::SeekVideo(std::int64_t pts) {
    if (av_seek_frame(format_.get(), video_stream_->index, pts, AVSEEK_FLAG_BACKWARD) < 0) {
        std::string ignored;
        return Rewind(ignored);  // at worst from the start: the caller decodes forward to PTS
    }
    RestartDecoding();  // the count of refused packets carries on across a seek
    return true;
}

// Call once per frame: a frame without a timestamp adds step_ms to last_ms, so a second call would
// move the time again. With last_ms at 80 and a step of 40 it gives 120, and 0 when no frame came
// before. Timestamps count from the stream's own start: 18000 with start 9000 and time base
// 1/90000 gives 100.
std::int64_t MediaFile::TimeMs(const AVFrame* frame, const AVStream* stream, std::int64_t& last_ms, double step_ms) {
    std::int64_t ms = 0;
    const std::int64_t ts = frame->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) {
        ms = last_ms < 0 ? 0 : last_ms + static_cast<std::int64_t>(step_ms);
    } else {
        const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        ms = av_rescale_q(ts - start, stream->time_base, AVRational{1, 1000});
    }
    last_ms = ms;
    return ms;
}

std::int64_t MediaFile::VideoTimeMs() {
    return TimeMs(video_frame_.get(), video_stream_, last_video_ms_, FrameDurationMs());
}

std::int64_t MediaFile::AudioTimeMs() {
    // 1024 samples at 48000 Hz last 21.33 ms, which TimeMs cuts to 21.
    const double step = audio_frame_->sample_rate > 0
                            ? 1000.0 * audio_frame_->nb_samples / audio_frame_->sample_rate
                            : 20.0;
    return TimeMs(audio_frame_.get(), audio_stream_, last_audio_ms_, step);
}

std::uint32_t MediaFile::DurationMs() const {
    std::int64_t ms = 0;
    if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
        ms = av_rescale(format_->duration, 1000, AV_TIME_BASE);
    } else if (video_stream_->duration != AV_NOPTS_VALUE && video_stream_->duration > 0) {
        ms = av_rescale_q(video_stream_->duration, video_stream_->time_base, AVRational{1, 1000});
    }
    // A length too long for the 32-bit result is reported as unknown, 0, rather than cut.
    return ms > 0 && ms < 0xFFFFFFFFLL ? static_cast<std::uint32_t>(ms) : 0;
}

double MediaFile::GuessFrameDurationMs() const {
    const AVRational rate = av_guess_frame_rate(format_.get(), video_stream_, nullptr);
    if (rate.num <= 0 || rate.den <= 0) {
        return 40.0;
    }
    const double ms = 1000.0 * rate.den / rate.num;
    // 30000/1001 gives 33.37 ms; a rate such as 90000/1 gives 0.011 ms, outside 1 to 10000, and is
    // replaced by 40.
    return ms >= 1.0 && ms <= 10000.0 ? ms : 40.0;
}

}  // namespace nivora::media::detail
