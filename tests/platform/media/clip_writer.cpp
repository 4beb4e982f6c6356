/*
 * Produces media files in two ways. WriteClip and WriteSong drive FFmpeg: they set up encoders and
 * a muxer in a Writer, write the header, send frames and pass the resulting packets on through
 * Drain, then flush the encoders and write the trailer, in that order. MakeRawAvi and MakeWav use
 * no FFmpeg and assemble RIFF files as byte strings from Put16, Put32, Chunk and List, which gives
 * the caller direct control of the header fields.
 */
#include "clip_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>

namespace nivora::testing {
namespace {

// Owns the FFmpeg objects of one output file, so that an early return on any error releases what
// was made so far. Members not yet created stay null, which the FFmpeg free functions accept. The
// two streams belong to the format context and are freed with it.
struct Writer {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* video_stream = nullptr;
    AVStream* audio_stream = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    bool header_written = false;
    ~Writer() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        av_frame_free(&sound);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) {
            // The file handle hangs on the format context, so it has to be closed before the
            // context is freed.
            if (format->pb) {
                avio_closep(&format->pb);
            }
            avformat_free_context(format);
        }
    }
};

// Returns false so that a caller can store the reason and leave in one statement; a null ERROR
// drops the text.
bool Fail(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
    return false;
}

// Moves the packets an encoder has ready into the file. It must run after each frame sent, since
// an encoder with unread output may refuse further input. The packet of the Writer has to be
// allocated before the first call.
bool Drain(Writer& w, AVCodecContext* codec, AVStream* stream) {
    for (;;) {
        const int r = avcodec_receive_packet(codec, w.packet);
        // EAGAIN means the encoder wants another frame, EOF that it has been flushed; both are a
        // normal end of this round.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) {
            return true;
        }
        if (r < 0) {
            return false;
        }
        // The muxer may have picked another time base for the stream when the header was written.
        // With 1/10 in the encoder and 1/1000 in the stream, time 3 becomes 300.
        av_packet_rescale_ts(w.packet, codec->time_base, stream->time_base);
        w.packet->stream_index = stream->index;
        // This call takes over the packet's data and leaves the packet blank, so the same one can
        // be filled again.
        if (av_interleaved_write_frame(w.format, w.packet) < 0) {
            return false;
        }
    }
}

// Fills RGB with picture INDEX as packed 8-bit triples. The buffer must already hold width *
// height * 3 bytes, and without a pattern INDEX must lie within the colour list.
void PaintFrame(const ClipSpec& spec, int index, std::vector<std::uint8_t>& rgb) {
    const auto w = static_cast<std::size_t>(spec.width);
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)) * 3];
            if (spec.pattern) {
                // A moving diagonal gradient with a little texture, so the codec has work to do.
                const int v = (x + y + index * 4) & 0xFF;
                // Each picture shifts the gradient by 4 levels, and the mask wraps it: a sum of
                // 260 becomes 4.
                p[0] = static_cast<std::uint8_t>(v);
                p[1] = static_cast<std::uint8_t>((x * 3 + index * 7) & 0xFF);
                p[2] = static_cast<std::uint8_t>(((y * 5) ^ (x * 2) ^ index) & 0xFF);
            } else {
                const Rgb& c = spec.colours[static_cast<std::size_t>(index)];
                p[0] = c[0];
                p[1] = c[1];
                p[2] = c[2];
            }
        }
    }
}

}  // namespace

bool WriteClip(const std::filesystem::path& path, const ClipSpec& spec, std::string* error) {
    // For solid colours the list alone sets the number of pictures, and the frames field is
    // ignored.
    const int frames = spec.pattern ? spec.frames : static_cast<int>(spec.colours.size());
    Writer w;
    // With no format or format name given, FFmpeg picks the container from the extension of the
    // path.
    if (avformat_alloc_output_context2(&w.format, nullptr, nullptr, path.c_str()) < 0 || !w.format) {
        return Fail(error, "no muxer for " + path.string());
    }
    const bool mjpeg = spec.codec == ClipSpec::Codec::Mjpeg;
    const AVCodec* vcodec = avcodec_find_encoder(mjpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_MPEG4);
    if (!vcodec) {
        return Fail(error, "no video encoder");
    }
    w.video = avcodec_alloc_context3(vcodec);
    w.video->width = spec.width;
    w.video->height = spec.height;
    // The time base is the inverse of the frame rate, so one tick is one picture and the loop
    // index can serve as its time stamp. A rate of 10 with scale 1 gives ticks of 1/10 s.
    w.video->time_base = AVRational{spec.scale, spec.rate};
    w.video->framerate = AVRational{spec.rate, spec.scale};
    w.video->pix_fmt = mjpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    w.video->gop_size = spec.gop;
    // Without B-frames the packets leave the encoder in display order.
    w.video->max_b_frames = 0;
    w.video->flags |= AV_CODEC_FLAG_QSCALE;
    // The quality is fixed instead of the bit rate, and a lower number is finer. Solid colours get
    // 2, which keeps them near the values the tests compare with; patterns get 4.
    w.video->global_quality = FF_QP2LAMBDA * (spec.pattern ? 4 : 2);
    w.video->thread_count = 1;
    // Such containers keep the codec setup once in their own header instead of in the stream. The
    // flag must be set before the encoder is opened, because opening produces that setup data.
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER) {
        w.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(w.video, vcodec, nullptr) < 0) {
        return Fail(error, "cannot open the video encoder");
    }
    w.video_stream = avformat_new_stream(w.format, nullptr);
    w.video_stream->time_base = w.video->time_base;
    // Copied after opening, so that the setup data made by the encoder is included.
    avcodec_parameters_from_context(w.video_stream->codecpar, w.video);

    if (spec.sound) {
        // PCM takes frames of any length, which lets the loop below send just the samples that
        // belong to one picture.
        const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        w.audio = avcodec_alloc_context3(acodec);
        w.audio->sample_rate = spec.sound_rate;
        w.audio->sample_fmt = AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&w.audio->ch_layout, 1);
        w.audio->time_base = AVRational{1, spec.sound_rate};
        if (avcodec_open2(w.audio, acodec, nullptr) < 0) {
            return Fail(error, "cannot open the sound encoder");
        }
        w.audio_stream = avformat_new_stream(w.format, nullptr);
        w.audio_stream->time_base = w.audio->time_base;
        avcodec_parameters_from_context(w.audio_stream->codecpar, w.audio);
        w.sound = av_frame_alloc();
    }
    if (avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
        return Fail(error, "cannot write " + path.string());
    }
    // Both streams must exist by now, since the header describes them.
    if (avformat_write_header(w.format, nullptr) < 0) {
        return Fail(error, "cannot write the header");
    }
    w.frame = av_frame_alloc();
    w.frame->format = w.video->pix_fmt;
    w.frame->width = spec.width;
    w.frame->height = spec.height;
    // The buffer is sized from the format, width and height set just above.
    av_frame_get_buffer(w.frame, 0);
    w.packet = av_packet_alloc();
    // Source and target have the same size, so only the pixel format is converted.
    w.scaler = sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGB24, spec.width, spec.height, w.video->pix_fmt,
                              SWS_BILINEAR, nullptr, nullptr, nullptr);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(spec.width) * static_cast<std::size_t>(spec.height) * 3);
    std::int64_t samples_sent = 0;
    for (int i = 0; i < frames; ++i) {
        PaintFrame(spec, i, rgb);
        // The encoder may still hold a reference to the previous picture; in that case this gives
        // the frame a fresh buffer instead of overwriting the old one.
        av_frame_make_writable(w.frame);
        const std::uint8_t* src[1] = {rgb.data()};
        const int src_stride[1] = {spec.width * 3};
        sws_scale(w.scaler, src, src_stride, 0, spec.height, w.frame->data, w.frame->linesize);
        w.frame->pts = i;
        if (avcodec_send_frame(w.video, w.frame) < 0 || !Drain(w, w.video, w.video_stream)) {
            return Fail(error, "video encoding failed");
        }
        if (spec.sound) {
            // The sound of this frame's time: a 440 Hz tone.
            const std::int64_t until = static_cast<std::int64_t>(i + 1) * spec.scale * spec.sound_rate / spec.rate;
            // The end is computed from the start of the clip, so rounding errors do not add up. At
            // 30000/1001 and 22050 Hz the ends are 735 and 1471, so the first picture gets 735
            // samples and the second 736.
            const int n = static_cast<int>(until - samples_sent);
            // Drops the old buffer and resets the frame's fields, which is why format, rate,
            // layout and count are set again for each picture.
            av_frame_unref(w.sound);
            w.sound->format = AV_SAMPLE_FMT_S16;
            w.sound->sample_rate = spec.sound_rate;
            av_channel_layout_default(&w.sound->ch_layout, 1);
            w.sound->nb_samples = n;
            av_frame_get_buffer(w.sound, 0);
            auto* s = reinterpret_cast<std::int16_t*>(w.sound->data[0]);
            for (int k = 0; k < n; ++k) {
                // The phase follows the running sample number, not k alone, so the tone goes on
                // across frame borders without a jump.
                s[k] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(samples_sent + k) /
                                                                 spec.sound_rate));
            }
            // One tick of the sound time base is one sample, so the sample number is the time
            // stamp.
            w.sound->pts = samples_sent;
            samples_sent = until;
            if (avcodec_send_frame(w.audio, w.sound) < 0 || !Drain(w, w.audio, w.audio_stream)) {
                return Fail(error, "sound encoding failed");
            }
        }
    }
    // A null frame tells the encoder that no more input follows; Drain then collects what it still
    // held back.
    avcodec_send_frame(w.video, nullptr);
    Drain(w, w.video, w.video_stream);
    if (spec.sound) {
        avcodec_send_frame(w.audio, nullptr);
        Drain(w, w.audio, w.audio_stream);
    }
    // Comes after both flushes, because the trailer completes the file from the packets written
    // before it.
    if (av_write_trailer(w.format) < 0) {
        return Fail(error, "cannot finish the file");
    }
    return true;
}

namespace {

// Writes the low byte first whatever the byte order of the machine: 0x01020304 becomes 04 03 02
// 01.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
// Builds a RIFF chunk: ID, size, data. ID must have at least four characters. Data of odd length
// gets a zero byte that the size does not count: 3 bytes of data give a size of 3 and a chunk of
// 12 bytes.
std::string Chunk(const char* id, const std::string& data) {
    std::string s(id, 4);
    Put32(s, static_cast<std::uint32_t>(data.size()));
    s += data;
    if (data.size() & 1U) {
        s.push_back('\0');
    }
    return s;
}
// The four-character list type is part of the data, so the size of the list includes it.
std::string List(const char* type, const std::string& data) { return Chunk("LIST", std::string(type, 4) + data); }

}  // namespace

// Works from the inside out, because each size stands in front of the data it counts. Each frame
// must hold width * height pixels; the count is not checked.
std::string MakeRawAvi(const RawAviSpec& spec) {
    // Rounds a row up to a multiple of 4 bytes: for a width of 3, (6 + 3) & ~3 is 8.
    const std::uint32_t row_bytes = (static_cast<std::uint32_t>(spec.width) * 2 + 3) & ~3U;
    const std::uint32_t frame_bytes = row_bytes * static_cast<std::uint32_t>(spec.height);
    const auto count = static_cast<std::uint32_t>(spec.frames.size());
    const std::uint32_t length = spec.length ? spec.length : count;

    std::string avih;
    // Microseconds per frame, 66666 for 15/1. The product is formed in 64 bits, as it outgrows 32
    // bits from a scale of 4295 on. A rate of 0 gives 0 instead of a division by zero, so a file
    // without timing can be built.
    Put32(avih, spec.rate ? static_cast<std::uint32_t>(1000000ULL * spec.scale / spec.rate) : 0);
    Put32(avih, 0);
    Put32(avih, 0);
    Put32(avih, 0x10);  // has an index
    Put32(avih, length);
    Put32(avih, 0);
    Put32(avih, 1);
    Put32(avih, spec.suggested_buffer ? spec.suggested_buffer : frame_bytes);
    Put32(avih, static_cast<std::uint32_t>(spec.width));
    Put32(avih, static_cast<std::uint32_t>(spec.height));
    for (int i = 0; i < 4; ++i) {
        Put32(avih, 0);
    }
    std::string strh = "vids";
    strh += "DIB ";
    Put32(strh, 0);
    Put32(strh, 0);
    Put32(strh, 0);
    Put32(strh, spec.scale);
    Put32(strh, spec.rate);
    Put32(strh, 0);
    Put32(strh, length);
    Put32(strh, spec.suggested_buffer ? spec.suggested_buffer : frame_bytes);
    Put32(strh, 0xFFFFFFFF);
    Put32(strh, 0);
    Put16(strh, 0);
    Put16(strh, 0);
    Put16(strh, static_cast<std::uint16_t>(spec.width));
    Put16(strh, static_cast<std::uint16_t>(spec.height));
    std::string strf;
    Put32(strf, 40);
    Put32(strf, static_cast<std::uint32_t>(spec.width));
    // A positive height declares rows stored from the bottom up, which is how the loop below
    // writes them.
    Put32(strf, static_cast<std::uint32_t>(spec.height));
    Put16(strf, 1);
    Put16(strf, spec.bit_count);
    Put32(strf, 0);  // BI_RGB
    Put32(strf, frame_bytes);
    for (int i = 0; i < 4; ++i) {
        Put32(strf, 0);
    }
    const std::string hdrl = List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf)));

    std::string movi;
    std::string idx1;
    // Index offsets count from the list type "movi", so the first chunk lies at 4. With two frames
    // of 3 x 2 pixels each chunk takes 8 + 16 bytes, and the second one lies at 28.
    std::uint32_t offset = 4;
    for (const auto& pixels : spec.frames) {
        std::string data;
        for (int y = spec.height - 1; y >= 0; --y) {  // bottom-up
            for (int x = 0; x < spec.width; ++x) {
                Put16(data, pixels[static_cast<std::size_t>(y * spec.width + x)]);
            }
            data.resize(data.size() + (row_bytes - static_cast<std::uint32_t>(spec.width) * 2), '\0');
        }
        idx1 += "00db";
        Put32(idx1, 0x10);
        Put32(idx1, offset);
        Put32(idx1, static_cast<std::uint32_t>(data.size()));
        const std::string chunk = Chunk("00db", data);
        offset += static_cast<std::uint32_t>(chunk.size());
        movi += chunk;
    }
    const std::string body = "AVI " + hdrl + List("movi", movi) + Chunk("idx1", idx1);
    std::string file = "RIFF";
    // The RIFF size leaves out the eight bytes of the tag and of the size itself.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// Writes the same sample to each channel. At 22050 Hz, 200 ms give 4410 sample frames, which is
// 8820 bytes in mono. The product is formed in 64 bits, since 44100 * 60000 would already overflow
// an int.
std::string MakeWav(int rate, int channels, int ms) {
    const auto frames = static_cast<std::uint32_t>(static_cast<std::int64_t>(rate) * ms / 1000);
    const auto data_bytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::string fmt;
    Put16(fmt, 1);
    Put16(fmt, static_cast<std::uint16_t>(channels));
    Put32(fmt, static_cast<std::uint32_t>(rate));
    Put32(fmt, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(fmt, static_cast<std::uint16_t>(channels * 2));
    Put16(fmt, 16);
    std::string data;
    data.reserve(data_bytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(6000 * std::sin(2 * M_PI * 330.0 * i / rate));
        for (int c = 0; c < channels; ++c) {
            Put16(data, static_cast<std::uint16_t>(v));
        }
    }
    std::string body = "WAVE" + Chunk("fmt ", fmt) + Chunk("data", data);
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// Follows the same steps as WriteClip with a sound stream alone.
bool WriteSong(const std::filesystem::path& path, const char* encoder, int ms, std::string* error) {
    Writer w;
    if (avformat_alloc_output_context2(&w.format, nullptr, nullptr, path.c_str()) < 0 || !w.format) {
        return Fail(error, "no muxer for " + path.string());
    }
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec) {
        return Fail(error, std::string("no encoder ") + encoder);
    }
    constexpr int kRate = 44100;
    w.audio = avcodec_alloc_context3(codec);
    w.audio->sample_rate = kRate;
    // Planar float: each channel has its own plane in the frame. An encoder that does not take
    // this format fails to open, and that is reported.
    w.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&w.audio->ch_layout, 2);
    w.audio->bit_rate = 128000;
    w.audio->time_base = AVRational{1, kRate};
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER) {
        w.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(w.audio, codec, nullptr) < 0) {
        return Fail(error, std::string("cannot open the encoder ") + encoder);
    }
    w.audio_stream = avformat_new_stream(w.format, nullptr);
    w.audio_stream->time_base = w.audio->time_base;
    avcodec_parameters_from_context(w.audio_stream->codecpar, w.audio);
    if (avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(w.format, nullptr) < 0) {
        return Fail(error, "cannot write " + path.string());
    }
    w.packet = av_packet_alloc();
    w.sound = av_frame_alloc();
    // Many compressing encoders demand a fixed number of samples per frame; 0 means any number
    // will do.
    const int chunk = w.audio->frame_size > 0 ? w.audio->frame_size : 1024;
    const std::int64_t total = static_cast<std::int64_t>(kRate) * ms / 1000;
    // The last frame is sent in full, so the file can run slightly over. With 1152 samples a
    // frame, one second takes 39 frames, or 44928 samples instead of 44100.
    for (std::int64_t at = 0; at < total; at += chunk) {
        av_frame_unref(w.sound);
        w.sound->format = AV_SAMPLE_FMT_FLTP;
        w.sound->sample_rate = kRate;
        av_channel_layout_default(&w.sound->ch_layout, 2);
        w.sound->nb_samples = chunk;
        av_frame_get_buffer(w.sound, 0);
        for (int c = 0; c < 2; ++c) {
            auto* s = reinterpret_cast<float*>(w.sound->data[c]);
            for (int k = 0; k < chunk; ++k) {
                s[k] = 0.2f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(at + k) / kRate));
            }
        }
        w.sound->pts = at;
        if (avcodec_send_frame(w.audio, w.sound) < 0 || !Drain(w, w.audio, w.audio_stream)) {
            return Fail(error, "sound encoding failed");
        }
    }
    // Releases the samples the encoder still holds; without this the end of the song would be
    // missing.
    avcodec_send_frame(w.audio, nullptr);
    Drain(w, w.audio, w.audio_stream);
    if (av_write_trailer(w.format) < 0) {
        return Fail(error, "cannot finish the file");
    }
    return true;
}

}  // namespace nivora::testing
