// The File and Folder objects and the Files/SubFolders collections of Scripting.FileSystemObject,
// with the copy, move and delete steps the file system object shares with them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string>

#include "platform/script/convert.h"
#include "platform/script/private/filesystem.h"
#include "platform/script/private/native_object.h"

namespace nivora::script::fso {
namespace {

namespace fs = std::filesystem;

// Attribute bits.
constexpr std::int32_t kReadOnly = 1;
constexpr std::int32_t kDirectory = 16;
constexpr std::int32_t kArchive = 32;

struct EntryTimes {
  std::int64_t created = 0, accessed = 0, modified = 0;
};

// The birth time where the file system keeps one, else the last status change.
std::optional<EntryTimes> TimesOf(const fs::path& native) {
  struct statx sx {};
  if (::statx(AT_FDCWD, native.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return std::nullopt;
  EntryTimes t;
  t.created = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime.tv_sec : sx.stx_ctime.tv_sec;
  t.accessed = sx.stx_atime.tv_sec;
  t.modified = sx.stx_mtime.tv_sec;
  return t;
}

// NATIVE lies inside FOLDER (or is it).
bool Inside(const fs::path& native, const fs::path& folder) {
  const std::string a = native.lexically_normal().string(), b = folder.lexically_normal().string();
  return a == b || (a.size() > b.size() && a.compare(0, b.size(), b) == 0 && (b.back() == '/' || a[b.size()] == '/'));
}

// Copies a file without ever leaving a half-written destination: the bytes stream into a new file
// beside the target (taking the source's permission bits, so a copied program still runs), which
// then replaces the target in one step. A target that is a symbolic link keeps being a link.
void WriteCopy(const fs::path& src, const fs::path& target) {
  std::error_code ec;
  fs::path to = target;
  if (fs::is_symlink(to, ec)) {
    const fs::path real = fs::canonical(to, ec);
    if (!ec) to = real;
  }
  static std::atomic<unsigned> counter{0};
  fs::path temp = to;
  temp += ".copy-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  bool ok = fs::copy_file(src, temp, fs::copy_options::overwrite_existing, ec) && !ec;
  if (ok) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
  }
  if (ok) {
    fs::rename(temp, to, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(temp, ec);
    Raise(err::kPermissionDenied);
  }
}

}  // namespace

std::string Destination(const std::string& from, const std::string& dest) {
  if (!dest.empty() && IsSep(dest.back())) return dest + FileNamePart(from);
  return dest;
}

std::string CopyEntry(const std::string& from, const std::string& dest, bool folder, bool overwrite) {
  const fs::path src = ExistingOr(from, folder ? files::EntryKind::Folder : files::EntryKind::File,
                                  folder ? err::kPathNotFound : err::kFileNotFound);
  const std::string target = Destination(from, dest);
  NeedParentFolder(target);
  const fs::path to = files::ToNative(target);
  std::error_code ec;
  const bool exists = fs::exists(to, ec);
  if (exists && !overwrite) Raise(err::kFileExists);
  if (!folder) {
    if (exists && (fs::is_directory(to, ec) || MayNotWrite(to))) Raise(err::kPermissionDenied);
    if (!(exists && fs::equivalent(src, to, ec))) WriteCopy(src, to);
  } else {
    if (exists && !fs::is_directory(to, ec)) Raise(err::kFileExists);
    if (Inside(to, src)) Raise(err::kPermissionDenied);
    fs::copy(src, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) RaiseFor(ec);
  }
  files::ClearListingCache();
  return target;
}

std::string MoveEntry(const std::string& from, const std::string& dest, bool folder) {
  const fs::path src = ExistingOr(from, folder ? files::EntryKind::Folder : files::EntryKind::File,
                                  folder ? err::kPathNotFound : err::kFileNotFound);
  const std::string target = Destination(from, dest);
  NeedParentFolder(target);
  fs::path to = files::ToNative(target);
  std::error_code ec;
  if (fs::exists(to, ec)) {
    // Only a new spelling of the same entry ("a.txt" to "A.TXT") may take an existing name.
    if (!fs::equivalent(src, to, ec)) Raise(err::kFileExists);
    to = src.parent_path() / FileNamePart(target);
  }
  if (folder && Inside(to, src) && to != src) Raise(err::kPermissionDenied);
  fs::rename(src, to, ec);
  if (ec == std::errc::cross_device_link) {
    // Another file system: copy, then remove the original only once the copy is whole.
    ec.clear();
    if (folder) {
      fs::copy(src, to, fs::copy_options::recursive, ec);
    } else {
      WriteCopy(src, to);
    }
    if (!ec) fs::remove_all(src, ec);
  }
  files::ClearListingCache();
  if (ec) RaiseFor(ec);
  return target;
}

void DeleteEntry(const std::string& path, bool folder, bool force) {
  const fs::path native = ExistingOr(path, folder ? files::EntryKind::Folder : files::EntryKind::File,
                                     folder ? err::kPathNotFound : err::kFileNotFound);
  if (!folder && !force && IsReadOnly(native)) Raise(err::kPermissionDenied);
  std::error_code ec;
  if (folder) {
    fs::remove_all(native, ec);
  } else {
    fs::remove(native, ec);
  }
  files::ClearListingCache();
  if (ec) Raise(err::kPermissionDenied);
}

namespace {

class Entry final : public NativeObject<Entry> {
 public:
  Entry(std::string path, bool folder) : path_(StripTrailingSeps(std::move(path))), folder_(folder) {}
  std::string_view TypeName() const override { return folder_ ? "Folder" : "File"; }
  static constexpr MemberId kDefaultMember = 2;
  static std::span<const Member> Members() {
    static const std::array<Member, 20> kMembers{{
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
        {"Attributes", &Entry::Attributes},
        {"DateCreated", &Entry::DateCreated},
        {"DateLastAccessed", &Entry::DateLastAccessed},
        {"ShortName", &Entry::Name},
        {"ShortPath", &Entry::Path},
        {"Drive", &Entry::Drive},
        {"Copy", &Entry::Copy},
        {"Move", &Entry::Move},
        {"CreateTextFile", &Entry::CreateTextFileIn},
    }};
    return kMembers;
  }

 private:
  files::EntryKind Kind() const { return folder_ ? files::EntryKind::Folder : files::EntryKind::File; }
  std::int32_t Missing() const { return folder_ ? err::kPathNotFound : err::kFileNotFound; }
  fs::path Native() const { return ExistingOr(path_, Kind(), Missing()); }
  EntryTimes Times() const {
    const std::optional<EntryTimes> t = TimesOf(Native());
    if (!t) Raise(Missing());
    return *t;
  }
  void NeedFolder() const {
    if (!folder_) Raise(err::kNoMember);
  }
  void NeedFile() const {
    if (folder_) Raise(err::kNoMember);
  }

  // Name: assigning renames the entry within its folder.
  static Value Name(Entry& e, CallKind kind, Args args, const Value* v) {
    if (!Assigning(kind)) {
      NeedArgs(args, 0, 0);
      return Value::String(FileNamePart(e.path_));
    }
    const std::string name = ToString(*v);
    if (name.empty() || name.find_first_of("\\/:") != std::string::npos) Raise(err::kInvalidCall);
    e.path_ = MoveEntry(e.path_, JoinPath(ParentPart(e.path_), name), e.folder_);
    return Value();
  }
  static Value Path(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::String(e.path_);
  }
  // A folder's size is the sum of the files under it.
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
    return Value::Date(LocalDateOf(e.Times().modified));
  }
  static Value DateCreated(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Date(LocalDateOf(e.Times().created));
  }
  static Value DateLastAccessed(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Date(LocalDateOf(e.Times().accessed));
  }
  static Value ParentFolder(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    const std::string parent = ParentPart(e.path_);
    if (parent.empty()) return Value::Nothing();
    return Value::Object(MakeEntry(parent, true));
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
  // Delete [force]: a read-only file goes only with force.
  static Value Delete(Entry& e, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 1);
    DeleteEntry(e.path_, e.folder_, HasArg(args, 0) && ToBoolean(args[0]));
    return Value();
  }
  static Value OpenAsTextStream(Entry& e, CallKind, Args args, const Value*) {
    NeedArgs(args, 0, 2);
    e.NeedFile();
    return Value::Object(OpenTextStream(e.path_, HasArg(args, 0) ? ToLong(args[0]) : 1, false, FormatArg(args.opt(1))));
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
  // ReadOnly follows the owner's write permission, and setting it on a file changes that permission
  // (a folder's only says so: on Windows it never stops writing into the folder). Directory and
  // Archive tell the kind. Other bits the script sets (Hidden, System...) are kept by this object
  // but change nothing.
  static Value Attributes(Entry& e, CallKind kind, Args args, const Value* v) {
    NeedArgs(args, 0, 0);
    const fs::path native = e.Native();
    if (!Assigning(kind)) {
      std::int32_t bits = e.kept_.value_or(e.folder_ ? 0 : kArchive);
      if (e.folder_) bits |= kDirectory;
      if (IsReadOnly(native)) bits |= kReadOnly;
      return Value::Long(bits);
    }
    const std::int32_t bits = ToLong(Scalar(*v));
    if (!e.folder_) {
      std::error_code ec;
      if (bits & kReadOnly) {
        fs::permissions(native, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ec);
      } else {
        fs::permissions(native, fs::perms::owner_write, fs::perm_options::add, ec);
      }
      if (ec) RaiseFor(ec);
      e.kept_ = bits & ~(kReadOnly | kDirectory);
    } else {
      e.kept_ = bits & ~kDirectory;
    }
    return Value();
  }
  static Value Drive(Entry& e, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Object(MakeDrive(DriveLetterOf(e.path_)));
  }
  // Copy destination [, overwrite]: the object stays on the original.
  static Value Copy(Entry& e, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 2);
    (void)CopyEntry(e.path_, ToString(args[0]), e.folder_, !HasArg(args, 1) || ToBoolean(args[1]));
    return Value();
  }
  // Move destination: the object follows the entry.
  static Value Move(Entry& e, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    e.path_ = StripTrailingSeps(MoveEntry(e.path_, ToString(args[0]), e.folder_));
    return Value();
  }
  static Value CreateTextFileIn(Entry& e, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 3);
    e.NeedFolder();
    (void)e.Native();
    return Value::Object(CreateTextFile(JoinPath(e.path_, ToString(args[0])), !HasArg(args, 1) || ToBoolean(args[1]),
                                        HasArg(args, 2) && ToBoolean(args[2])));
  }

  std::string path_;
  bool folder_;
  std::optional<std::int32_t> kept_;  // attribute bits set by the script, beyond ReadOnly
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
  Value Make(const std::string& name) const { return Value::Object(MakeEntry(JoinPath(folder_, name), folders_)); }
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
  e.NeedFolder();
  (void)e.Native();
  return Value::Object(std::make_shared<EntryList>(
      e.path_, files::ListFolder(e.path_, "*", folders ? files::EntryKind::Folder : files::EntryKind::File),
      folders));
}

}  // namespace

std::shared_ptr<Object> MakeEntry(const std::string& path, bool folder) { return std::make_shared<Entry>(path, folder); }

}  // namespace nivora::script::fso
