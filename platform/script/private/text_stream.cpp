// TextStream: a text file read or written as a whole through platform/files.
//
// A stream reads the whole file when it opens and works on that text; a writing stream keeps what it
// writes and replaces the file atomically when it closes (or goes away), so a failed write never
// leaves half a file. An ANSI stream takes the bytes as they are (a file that starts with the FF FE
// mark reads as those two characters, as the reference has it). A Unicode stream reads UTF-16LE,
// skipping the mark, and writes UTF-16LE with the mark in front when it creates or overwrites the
// file; appending to an existing Unicode file writes no second mark. Its text maps to and from
// Windows-1252 as ChrW and AscW do: characters the code page lacks read as "?".
#include <array>

#include "platform/script/convert.h"
#include "platform/script/private/codepage.h"
#include "platform/script/private/filesystem.h"
#include "platform/script/private/native_object.h"

namespace nivora::script::fso {
namespace {

constexpr std::string_view kUnicodeMark("\xFF\xFE", 2);

class TextStream final : public NativeObject<TextStream> {
 public:
  enum class Mode { Read = 1, Write = 2, Append = 8 };
  // A reading stream over TEXT, or a writing one whose file starts with HEAD (the bytes kept:
  // the old contents when appending, the mark of a new Unicode file).
  TextStream(std::string path, Mode mode, StreamFormat format, std::string head, std::string text)
      : path_(std::move(path)), mode_(mode), format_(format), head_(std::move(head)), text_(std::move(text)) {}
  ~TextStream() override { (void)Flush(); }
  std::string_view TypeName() const override { return "TextStream"; }

  static constexpr MemberId kDefaultMember = 0;
  static std::span<const Member> Members() {
    static const std::array<Member, 13> kMembers{{
        {"ReadLine", &TextStream::ReadLine},
        {"ReadAll", &TextStream::ReadAll},
        {"Read", &TextStream::Read},
        {"Write", &TextStream::Write},
        {"WriteLine", &TextStream::WriteLine},
        {"WriteBlankLines", &TextStream::WriteBlankLines},
        {"Close", &TextStream::Close},
        {"AtEndOfStream", &TextStream::AtEndOfStream},
        {"AtEndOfLine", &TextStream::AtEndOfLine},
        {"SkipLine", &TextStream::SkipLine},
        {"Skip", &TextStream::Skip},
        {"Line", &TextStream::Line},
        {"Column", &TextStream::Column},
    }};
    return kMembers;
  }

  // The file's bytes for a writing stream.
  std::string Bytes() const {
    return head_ + (format_ == StreamFormat::Unicode ? codepage::ToUtf16Le(text_) : text_);
  }

 private:
  void NeedOpen() const {
    if (closed_) Raise(err::kBadFileMode);
  }
  void NeedRead() const {
    NeedOpen();
    if (mode_ != Mode::Read) Raise(err::kBadFileMode);
  }
  void NeedWrite() const {
    NeedOpen();
    if (mode_ == Mode::Read) Raise(err::kBadFileMode);
  }
  // False when the file could not be written (it is then left as it was).
  bool Flush() {
    if (mode_ == Mode::Read || !dirty_) return true;
    dirty_ = false;
    return files::WriteFileAtomic(path_, Bytes());
  }
  // Moves the read position to END, counting the lines and columns passed. A CR LF ends one line;
  // a lone CR or LF ends one too.
  void AdvanceTo(std::size_t end) {
    for (; pos_ < end; ++pos_) {
      const char c = text_[pos_];
      const bool line_end = c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'));
      if (line_end) {
        ++line_;
        column_ = 1;
      } else {
        ++column_;
      }
    }
  }
  std::string TakeLine() {
    if (pos_ >= text_.size()) Raise(err::kPastEnd);
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    std::string line = text_.substr(pos_, end - pos_);
    if (end < text_.size()) {
      end += (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') ? 2 : 1;
    }
    AdvanceTo(end);
    return line;
  }
  void Append(std::string_view s) {
    for (char c : s) {
      if (c == '\n') {
        ++line_;
        column_ = 1;
      } else {
        ++column_;
      }
    }
    text_ += s;
    dirty_ = true;
  }

  static Value ReadLine(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 0);
    t.NeedRead();
    return Value::String(t.TakeLine());
  }
  static Value ReadAll(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 0);
    t.NeedRead();
    if (t.pos_ >= t.text_.size()) Raise(err::kPastEnd);
    std::string rest = t.text_.substr(t.pos_);
    t.AdvanceTo(t.text_.size());
    return Value::String(std::move(rest));
  }
  static Value Read(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    t.NeedRead();
    const std::int32_t n = ToLong(args[0]);
    if (n < 0) Raise(err::kInvalidCall);
    if (t.pos_ >= t.text_.size()) Raise(err::kPastEnd);
    std::string piece = t.text_.substr(t.pos_, static_cast<std::size_t>(n));
    t.AdvanceTo(t.pos_ + piece.size());
    return Value::String(std::move(piece));
  }
  static Value Write(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    t.NeedWrite();
    t.Append(ToString(args[0]));
    return Value();
  }
  static Value WriteLine(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 1);
    t.NeedWrite();
    if (!args.empty()) t.Append(ToString(args[0]));
    t.Append("\r\n");
    return Value();
  }
  static Value WriteBlankLines(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    t.NeedWrite();
    for (std::int32_t i = ToLong(args[0]); i > 0; --i) t.Append("\r\n");
    return Value();
  }
  static Value Close(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 0);
    t.closed_ = true;
    if (!t.Flush()) Raise(err::kPermissionDenied);
    return Value();
  }
  static Value AtEndOfStream(TextStream& t, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    t.NeedRead();
    return Value::Boolean(t.pos_ >= t.text_.size());
  }
  static Value AtEndOfLine(TextStream& t, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    t.NeedRead();
    return Value::Boolean(t.pos_ >= t.text_.size() || t.text_[t.pos_] == '\r' || t.text_[t.pos_] == '\n');
  }
  static Value SkipLine(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 0);
    t.NeedRead();
    (void)t.TakeLine();
    return Value();
  }
  static Value Skip(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    t.NeedRead();
    const std::int32_t n = ToLong(args[0]);
    if (n < 0) Raise(err::kInvalidCall);
    t.AdvanceTo(std::min(t.text_.size(), t.pos_ + static_cast<std::size_t>(n)));
    return Value();
  }
  static Value Line(TextStream& t, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(t.line_);
  }
  static Value Column(TextStream& t, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(t.column_);
  }

  std::string path_;
  Mode mode_;
  StreamFormat format_;
  std::string head_;
  std::string text_;  // what is read, or what this stream wrote
  std::size_t pos_ = 0;
  std::int32_t line_ = 1;
  std::int32_t column_ = 1;
  bool closed_ = false;
  bool dirty_ = false;
};

std::string Decoded(std::string_view bytes, StreamFormat format) {
  if (format == StreamFormat::Ansi) return std::string(bytes);
  if (bytes.substr(0, 2) == kUnicodeMark) bytes.remove_prefix(2);
  return codepage::FromUtf16Le(bytes);
}

}  // namespace

std::shared_ptr<Object> OpenTextStream(const std::string& path, int mode, bool create, StreamFormat format) {
  if (mode != 1 && mode != 2 && mode != 8) Raise(err::kInvalidCall);
  const std::string_view mark = format == StreamFormat::Unicode ? kUnicodeMark : std::string_view();
  if (!files::FileExists(path)) {
    NeedParentFolder(path);
    if (!create) Raise(err::kFileNotFound);
    // A new file holds only the mark until the stream closes.
    if (!files::WriteFileAtomic(path, mark)) Raise(err::kPermissionDenied);
    files::ClearListingCache();
    if (mode == 1) return std::make_shared<TextStream>(path, TextStream::Mode::Read, format, "", "");
    return std::make_shared<TextStream>(path, mode == 8 ? TextStream::Mode::Append : TextStream::Mode::Write, format,
                                        std::string(mark), "");
  }
  const std::filesystem::path native = ExistingOr(path, files::EntryKind::File, err::kFileNotFound);
  if (mode != 1 && MayNotWrite(native)) Raise(err::kPermissionDenied);
  std::optional<std::string> old;
  if (mode != 2) {
    // Appending keeps the old bytes: a file that cannot be read cannot be appended to either.
    old = files::ReadWholeFile(path);
    if (!old) Raise(err::kPermissionDenied);
  }
  if (mode == 1) {
    return std::make_shared<TextStream>(path, TextStream::Mode::Read, format, "", Decoded(*old, format));
  }
  if (mode == 8) {
    std::string head = old->empty() ? std::string(mark) : std::move(*old);
    return std::make_shared<TextStream>(path, TextStream::Mode::Append, format, std::move(head), "");
  }
  // Writing starts the file afresh at once, as opening it for writing does.
  if (!files::WriteFileAtomic(path, mark)) Raise(err::kPermissionDenied);
  return std::make_shared<TextStream>(path, TextStream::Mode::Write, format, std::string(mark), "");
}

std::shared_ptr<Object> CreateTextFile(const std::string& path, bool overwrite, bool unicode) {
  if (files::FileExists(path)) {
    if (!overwrite) Raise(err::kFileExists);
  } else if (files::FolderExists(path)) {
    Raise(err::kFileExists);
  }
  return OpenTextStream(path, 2, true, unicode ? StreamFormat::Unicode : StreamFormat::Ansi);
}

}  // namespace nivora::script::fso
