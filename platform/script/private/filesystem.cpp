// Scripting.FileSystemObject with its File, Folder, Files/SubFolders collections and TextStream,
// over platform/files (Windows-form paths, case-insensitive lookup, atomic writes).
#include <array>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/files/files.h"
#include "platform/script/private/native_object.h"
#include "platform/script/private/objects.h"

namespace nivora::script {
namespace {

namespace fs = std::filesystem;

bool IsSep(char c) { return c == '\\' || c == '/'; }

std::string StripTrailingSeps(std::string p) {
  while (p.size() > 1 && IsSep(p.back()) && !(p.size() == 3 && p[1] == ':')) p.pop_back();
  return p;
}

std::string FileNamePart(const std::string& path) {
  const std::string p = StripTrailingSeps(path);
  std::size_t i = p.size();
  while (i > 0 && !IsSep(p[i - 1]) && p[i - 1] != ':') --i;
  return p.substr(i);
}

std::string ParentPart(const std::string& path) {
  const std::string p = StripTrailingSeps(path);
  std::size_t i = p.size();
  while (i > 0 && !IsSep(p[i - 1]) && p[i - 1] != ':') --i;
  if (i == 0) return "";
  std::string parent = p.substr(0, i);
  if (parent.size() > 1 && IsSep(parent.back()) && !(parent.size() == 3 && parent[1] == ':')) parent.pop_back();
  return parent;
}

double OleFromFileTime(std::uint64_t ft) { return static_cast<double>(ft) / 864000000000.0 - 109205.0; }

fs::path ExistingOr(const std::string& path, files::EntryKind kind, std::int32_t error) {
  auto native = files::Resolve(path, kind);
  if (!native) Raise(error);
  return *native;
}

class TextStream final : public NativeObject<TextStream> {
 public:
  enum class Mode { Read = 1, Write = 2, Append = 8 };
  TextStream(std::string path, Mode mode, std::string content)
      : path_(std::move(path)), mode_(mode), data_(std::move(content)) {}
  ~TextStream() override { Flush(); }
  std::string_view TypeName() const override { return "TextStream"; }

  static constexpr MemberId kDefaultMember = 0;
  static std::span<const Member> Members() {
    static const std::array<Member, 12> kMembers{{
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
    }};
    return kMembers;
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
  void Flush() {
    if (mode_ != Mode::Read && dirty_) {
      files::WriteFileAtomic(path_, data_);
      dirty_ = false;
    }
  }
  std::string TakeLine() {
    if (pos_ >= data_.size()) Raise(err::kPastEnd);
    std::size_t end = pos_;
    while (end < data_.size() && data_[end] != '\r' && data_[end] != '\n') ++end;
    std::string line = data_.substr(pos_, end - pos_);
    if (end < data_.size()) {
      end += (data_[end] == '\r' && end + 1 < data_.size() && data_[end + 1] == '\n') ? 2 : 1;
    }
    pos_ = end;
    ++line_;
    return line;
  }
  void Append(std::string_view s) {
    for (char c : s) {
      if (c == '\n') ++line_;
    }
    data_ += s;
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
    if (t.pos_ >= t.data_.size()) Raise(err::kPastEnd);
    std::string rest = t.data_.substr(t.pos_);
    t.pos_ = t.data_.size();
    return Value::String(std::move(rest));
  }
  static Value Read(TextStream& t, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    t.NeedRead();
    const std::int32_t n = ToLong(args[0]);
    if (n < 0) Raise(err::kInvalidCall);
    if (t.pos_ >= t.data_.size()) Raise(err::kPastEnd);
    std::string part = t.data_.substr(t.pos_, static_cast<std::size_t>(n));
    t.pos_ += part.size();
    return Value::String(std::move(part));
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
    t.Flush();
    t.closed_ = true;
    return Value();
  }
  static Value AtEndOfStream(TextStream& t, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    t.NeedRead();
    return Value::Boolean(t.pos_ >= t.data_.size());
  }
  static Value AtEndOfLine(TextStream& t, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    t.NeedRead();
    return Value::Boolean(t.pos_ >= t.data_.size() || t.data_[t.pos_] == '\r' || t.data_[t.pos_] == '\n');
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
    t.pos_ = std::min(t.data_.size(), t.pos_ + static_cast<std::size_t>(n));
    return Value();
  }
  static Value Line(TextStream& t, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(t.line_);
  }

  std::string path_;
  Mode mode_;
  std::string data_;
  std::size_t pos_ = 0;
  std::int32_t line_ = 1;
  bool closed_ = false;
  bool dirty_ = false;
};

std::shared_ptr<Object> OpenStream(const std::string& path, int mode, bool create) {
  if (mode != 1 && mode != 2 && mode != 8) Raise(err::kInvalidCall);
  const bool exists = files::FileExists(path);
  if (mode == 1) {
    if (!exists) Raise(err::kFileNotFound);
    auto data = files::ReadWholeFile(path);
    if (!data) Raise(err::kPermissionDenied);
    return std::make_shared<TextStream>(path, TextStream::Mode::Read, std::move(*data));
  }
  if (!exists && !create) Raise(err::kFileNotFound);
  if (!files::FolderExists(ParentPart(path).empty() ? "." : ParentPart(path))) Raise(err::kPathNotFound);
  std::string content;
  if (mode == 8 && exists) content = files::ReadWholeFile(path).value_or("");
  auto stream = std::make_shared<TextStream>(path, mode == 8 ? TextStream::Mode::Append : TextStream::Mode::Write,
                                             std::move(content));
  if ((!exists || mode == 2) && !files::WriteFileAtomic(path, "")) Raise(err::kPermissionDenied);
  return stream;
}

class Entry final : public NativeObject<Entry> {
 public:
  Entry(std::string path, bool folder) : path_(StripTrailingSeps(std::move(path))), folder_(folder) {}
  std::string_view TypeName() const override { return folder_ ? "Folder" : "File"; }
  static constexpr MemberId kDefaultMember = 2;
  static std::span<const Member> Members() {
    static const std::array<Member, 11> kMembers{{
        {"Name", &Entry::Name},
        {"Path", &Entry::Path},
        {"Size", &Entry::Size},
        {"DateLastModified", &Entry::DateLastModified},
        {"ParentFolder", &Entry::ParentFolder},
        {"Files", &Entry::Files},
        {"SubFolders", &Entry::SubFolders},
        {"Delete", &Entry::Delete},
        {"OpenAsTextStream", &Entry::OpenAsTextStream},
        {"IsRootFolder", &Entry::IsRootFolder},
        {"Type", &Entry::Type},
    }};
    return kMembers;
  }

 private:
  fs::path Native() const {
    return ExistingOr(path_, folder_ ? files::EntryKind::Folder : files::EntryKind::File,
                      folder_ ? err::kPathNotFound : err::kFileNotFound);
  }
  static Value Name(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::String(FileNamePart(e.path_));
  }
  static Value Path(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::String(e.path_);
  }
  static Value Size(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    std::error_code ec;
    std::uintmax_t total = 0;
    const fs::path p = e.Native();
    if (e.folder_) {
      for (auto it = fs::recursive_directory_iterator(p, ec); !ec && it != fs::recursive_directory_iterator();
           it.increment(ec)) {
        if (it->is_regular_file(ec)) total += it->file_size(ec);
      }
    } else {
      total = fs::file_size(p, ec);
    }
    return Value::Double(static_cast<double>(total));
  }
  static Value DateLastModified(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    auto t = files::LastWriteTime(e.path_);
    if (!t) Raise(e.folder_ ? err::kPathNotFound : err::kFileNotFound);
    return Value::Date(OleFromFileTime(*t));
  }
  static Value ParentFolder(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    const std::string parent = ParentPart(e.path_);
    if (parent.empty()) return Value::Nothing();
    return Value::Object(std::make_shared<Entry>(parent, true));
  }
  static Value Listing(Entry& e, bool folders);
  static Value Files(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Listing(e, false);
  }
  static Value SubFolders(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Listing(e, true);
  }
  static Value Delete(Entry& e, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 1);
    std::error_code ec;
    if (e.folder_) {
      fs::remove_all(e.Native(), ec);
    } else {
      fs::remove(e.Native(), ec);
    }
    if (ec) Raise(err::kPermissionDenied);
    files::ClearListingCache();
    return Value();
  }
  static Value OpenAsTextStream(Entry& e, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 2);
    if (e.folder_) Raise(err::kNoMember);
    return Value::Object(OpenStream(e.path_, HasArg(args, 0) ? ToLong(args[0]) : 1, false));
  }
  static Value IsRootFolder(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Boolean(e.folder_ && ParentPart(e.path_).empty());
  }
  static Value Type(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    if (e.folder_) return Value::String("File folder");
    std::string name = FileNamePart(e.path_);
    const std::size_t dot = name.rfind('.');
    return Value::String(dot == std::string::npos ? "File" : UpperAscii(name.substr(dot + 1)) + " File");
  }

  std::string path_;
  bool folder_;
};

class EntryList final : public NativeObject<EntryList> {
 public:
  EntryList(std::string folder, std::vector<std::string> names, bool folders)
      : folder_(std::move(folder)), names_(std::move(names)), folders_(folders) {}
  std::string_view TypeName() const override { return folders_ ? "Folders" : "Files"; }
  bool Enumerate(std::vector<Value>& out) override {
    for (const std::string& n : names_) out.push_back(Make(n));
    return true;
  }
  static constexpr MemberId kDefaultMember = 1;
  static std::span<const Member> Members() {
    static const std::array<Member, 2> kMembers{{{"Item", &EntryList::Item}, {"Count", &EntryList::Count}}};
    return kMembers;
  }

 private:
  Value Make(const std::string& name) const {
    std::string path = folder_;
    if (!path.empty() && !IsSep(path.back())) path += '\\';
    return Value::Object(std::make_shared<Entry>(path + name, folders_));
  }
  static Value Item(EntryList& l, CallKind kind, Args args, const Value*) {
    if (Assigning(kind)) Raise(err::kNoMember);
    NeedArgs(args, 1, 1);
    const std::string want = ToString(args[0]);
    for (const std::string& n : l.names_) {
      if (EqualsNoCase(n, want)) return l.Make(n);
    }
    Raise(err::kFileNotFound);
  }
  static Value Count(EntryList& l, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(static_cast<std::int32_t>(l.names_.size()));
  }
  std::string folder_;
  std::vector<std::string> names_;
  bool folders_;
};

Value Entry::Listing(Entry& e, bool folders) {
  if (!e.folder_) Raise(err::kNoMember);
  (void)e.Native();
  return Value::Object(std::make_shared<EntryList>(
      e.path_, files::ListFolder(e.path_, "*", folders ? files::EntryKind::Folder : files::EntryKind::File),
      folders));
}

class FileSystem final : public NativeObject<FileSystem> {
 public:
  std::string_view TypeName() const override { return "FileSystemObject"; }
  static constexpr MemberId kDefaultMember = 0;
  static std::span<const Member> Members() {
    static const std::array<Member, 21> kMembers{{
        {"FileExists", &FileSystem::FileExists},
        {"FolderExists", &FileSystem::FolderExists},
        {"OpenTextFile", &FileSystem::OpenTextFile},
        {"CreateTextFile", &FileSystem::CreateTextFile},
        {"GetFile", &FileSystem::GetFile},
        {"GetFolder", &FileSystem::GetFolder},
        {"DeleteFile", &FileSystem::DeleteFile},
        {"DeleteFolder", &FileSystem::DeleteFolder},
        {"CreateFolder", &FileSystem::CreateFolder},
        {"CopyFile", &FileSystem::CopyFile},
        {"MoveFile", &FileSystem::MoveFile},
        {"BuildPath", &FileSystem::BuildPath},
        {"GetFileName", &FileSystem::GetFileName},
        {"GetBaseName", &FileSystem::GetBaseName},
        {"GetExtensionName", &FileSystem::GetExtensionName},
        {"GetParentFolderName", &FileSystem::GetParentFolderName},
        {"GetAbsolutePathName", &FileSystem::GetAbsolutePathName},
        {"GetTempName", &FileSystem::GetTempName},
        {"DriveExists", &FileSystem::DriveExists},
        {"CopyFolder", &FileSystem::CopyFolder},
        {"MoveFolder", &FileSystem::MoveFolder},
    }};
    return kMembers;
  }

 private:
  static std::string Arg(Args args, std::size_t i) { return ToString(args[i]); }

  static Value FileExists(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    return Value::Boolean(files::FileExists(Arg(args, 0)));
  }
  static Value FolderExists(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    return Value::Boolean(files::FolderExists(Arg(args, 0)));
  }
  static Value OpenTextFile(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 4);
    const int mode = HasArg(args, 1) ? ToLong(args[1]) : 1;
    const bool create = HasArg(args, 2) && ToBoolean(args[2]);
    return Value::Object(OpenStream(Arg(args, 0), mode, create));
  }
  static Value CreateTextFile(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 3);
    const std::string path = Arg(args, 0);
    const bool overwrite = !HasArg(args, 1) || ToBoolean(args[1]);
    if (!overwrite && files::FileExists(path)) Raise(err::kFileExists);
    return Value::Object(OpenStream(path, 2, true));
  }
  static Value GetFile(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string path = Arg(args, 0);
    if (!files::FileExists(path)) Raise(err::kFileNotFound);
    return Value::Object(std::make_shared<Entry>(path, false));
  }
  static Value GetFolder(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string path = Arg(args, 0);
    if (!files::FolderExists(path)) Raise(err::kPathNotFound);
    return Value::Object(std::make_shared<Entry>(path, true));
  }
  static Value DeleteFile(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 2);
    std::error_code ec;
    fs::remove(ExistingOr(Arg(args, 0), files::EntryKind::File, err::kFileNotFound), ec);
    if (ec) Raise(err::kPermissionDenied);
    files::ClearListingCache();
    return Value();
  }
  static Value DeleteFolder(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 2);
    std::error_code ec;
    fs::remove_all(ExistingOr(Arg(args, 0), files::EntryKind::Folder, err::kPathNotFound), ec);
    if (ec) Raise(err::kPermissionDenied);
    files::ClearListingCache();
    return Value();
  }
  static Value CreateFolder(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string path = Arg(args, 0);
    if (files::FolderExists(path) || files::FileExists(path)) Raise(err::kFileExists);
    std::error_code ec;
    if (!fs::create_directory(files::ToNative(path), ec) || ec) Raise(err::kPathNotFound);
    files::ClearListingCache();
    return Value::Object(std::make_shared<Entry>(path, true));
  }
  static Value CopyOrMove(Args args, bool move, bool folder) {
    NeedArgs(args, 2, 3);
    const fs::path from = ExistingOr(Arg(args, 0), folder ? files::EntryKind::Folder : files::EntryKind::File,
                                     folder ? err::kPathNotFound : err::kFileNotFound);
    std::string dest = Arg(args, 1);
    if (!dest.empty() && IsSep(dest.back())) dest += FileNamePart(Arg(args, 0));
    const fs::path to = files::ToNative(dest);
    const bool overwrite = !HasArg(args, 2) || ToBoolean(args[2]);
    std::error_code ec;
    if (fs::exists(to, ec) && (move || !overwrite)) Raise(err::kFileExists);
    if (move) {
      fs::rename(from, to, ec);
    } else if (folder) {
      fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    } else {
      fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    }
    if (ec) Raise(err::kPermissionDenied);
    files::ClearListingCache();
    return Value();
  }
  static Value CopyFile(FileSystem&, CallKind, Args args, const Value*) { return CopyOrMove(args, false, false); }
  static Value MoveFile(FileSystem&, CallKind, Args args, const Value*) { return CopyOrMove(args, true, false); }
  static Value CopyFolder(FileSystem&, CallKind, Args args, const Value*) { return CopyOrMove(args, false, true); }
  static Value MoveFolder(FileSystem&, CallKind, Args args, const Value*) { return CopyOrMove(args, true, true); }
  static Value BuildPath(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 2, 2);
    std::string a = Arg(args, 0), b = Arg(args, 1);
    if (a.empty()) return Value::String(b);
    if (!IsSep(a.back()) && a.back() != ':' && (b.empty() || !IsSep(b.front()))) a += '\\';
    if (IsSep(a.back()) && !b.empty() && IsSep(b.front())) b.erase(0, 1);
    return Value::String(a + b);
  }
  static Value GetFileName(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    return Value::String(FileNamePart(Arg(args, 0)));
  }
  static Value GetBaseName(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string name = FileNamePart(Arg(args, 0));
    const std::size_t dot = name.rfind('.');
    return Value::String(dot == std::string::npos ? name : name.substr(0, dot));
  }
  static Value GetExtensionName(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string name = FileNamePart(Arg(args, 0));
    const std::size_t dot = name.rfind('.');
    return Value::String(dot == std::string::npos ? "" : name.substr(dot + 1));
  }
  static Value GetParentFolderName(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    return Value::String(ParentPart(Arg(args, 0)));
  }
  static Value GetAbsolutePathName(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string p = Arg(args, 0);
    if ((p.size() >= 2 && p[1] == ':') || (!p.empty() && IsSep(p[0]))) return Value::String(p);
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    return Value::String(cwd + "/" + p);
  }
  static Value GetTempName(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 0);
    std::random_device rd;
    char buf[16];
    std::snprintf(buf, sizeof buf, "rad%05X.tmp", static_cast<unsigned>(rd() & 0xFFFFF));
    return Value::String(buf);
  }
  static Value DriveExists(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string d = Arg(args, 0);
    return Value::Boolean(!d.empty() && std::isalpha(static_cast<unsigned char>(d[0])) &&
                          files::FolderExists(std::string(1, d[0]) + ":\\"));
  }
};

}  // namespace

std::shared_ptr<Object> MakeFileSystem() { return std::make_shared<FileSystem>(); }

}  // namespace nivora::script
