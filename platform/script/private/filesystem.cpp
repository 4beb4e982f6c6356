// Scripting.FileSystemObject itself, over platform/files (Windows-form paths, case-insensitive
// lookup, atomic writes). Its File, Folder, Drive and TextStream objects live in file_entry.cpp,
// drives.cpp and text_stream.cpp.
#include <array>
#include <cstdlib>
#include <random>

#include "platform/script/convert.h"
#include "platform/script/private/filesystem.h"
#include "platform/script/private/native_object.h"
#include "platform/script/private/objects.h"

namespace nivora::script {
namespace {

using namespace fso;
namespace fs = std::filesystem;

bool HasWildcards(const std::string& path) { return FileNamePart(path).find_first_of("*?") != std::string::npos; }

// The entries a source argument names: itself, or the files (folders) its wildcard matches in its
// folder, none of which raises 53 (76), as a missing entry does.
std::vector<std::string> Sources(const std::string& path, bool folders) {
  if (!HasWildcards(path)) return {path};
  const std::string parent = ParentPart(path);
  if (!files::FolderExists(parent.empty() ? "." : parent)) Raise(err::kPathNotFound);
  std::vector<std::string> out;
  for (const std::string& name : files::ListFolder(parent.empty() ? "." : parent, FileNamePart(path),
                                                   folders ? files::EntryKind::Folder : files::EntryKind::File)) {
    out.push_back(JoinPath(parent, name));
  }
  if (out.empty()) Raise(folders ? err::kPathNotFound : err::kFileNotFound);
  return out;
}

class FileSystem final : public NativeObject<FileSystem> {
 public:
  std::string_view TypeName() const override { return "FileSystemObject"; }
  static constexpr MemberId kDefaultMember = 0;
  static std::span<const Member> Members() {
    static const std::array<Member, 26> kMembers{{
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
        {"GetDriveName", &FileSystem::GetDriveName},
        {"GetDrive", &FileSystem::GetDrive},
        {"Drives", &FileSystem::Drives},
        {"GetSpecialFolder", &FileSystem::GetSpecialFolder},
        {"GetFileVersion", &FileSystem::GetFileVersion},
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
    return Value::Object(OpenTextStream(Arg(args, 0), mode, create, FormatArg(args.opt(3))));
  }
  // CreateTextFile path [, overwrite = True [, unicode = False]].
  static Value CreateTextFile(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 3);
    return Value::Object(fso::CreateTextFile(Arg(args, 0), !HasArg(args, 1) || ToBoolean(args[1]),
                                             HasArg(args, 2) && ToBoolean(args[2])));
  }
  static Value GetFile(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string path = Arg(args, 0);
    if (!files::FileExists(path)) Raise(err::kFileNotFound);
    return Value::Object(MakeEntry(path, false));
  }
  static Value GetFolder(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string path = Arg(args, 0);
    if (!files::FolderExists(path)) Raise(err::kPathNotFound);
    return Value::Object(MakeEntry(path, true));
  }
  // DeleteFile path [, force]: a read-only file goes only with force. The last component may hold
  // wildcards; the first failure stops the rest.
  static Value Delete(Args args, bool folder) {
    NeedArgs(args, 1, 2);
    const bool force = HasArg(args, 1) && ToBoolean(args[1]);
    for (const std::string& path : Sources(Arg(args, 0), folder)) DeleteEntry(path, folder, force);
    return Value();
  }
  static Value DeleteFile(FileSystem&, CallKind, Args args, const Value*) { return Delete(args, false); }
  static Value DeleteFolder(FileSystem&, CallKind, Args args, const Value*) { return Delete(args, true); }
  static Value CreateFolder(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string path = Arg(args, 0);
    if (files::FolderExists(path) || files::FileExists(path)) Raise(err::kFileExists);
    std::error_code ec;
    NeedParentFolder(path);
    if (!fs::create_directory(files::ToNative(path), ec) || ec) RaiseFor(ec ? ec : std::make_error_code(std::errc::file_exists));
    files::ClearListingCache();
    return Value::Object(MakeEntry(path, true));
  }
  // With wildcards in the source the destination is a folder the matches go into.
  static Value CopyOrMove(Args args, bool move, bool folder) {
    NeedArgs(args, 2, 3);
    const std::string source = Arg(args, 0);
    std::string dest = Arg(args, 1);
    if (HasWildcards(source) && (dest.empty() || !IsSep(dest.back()))) dest += '\\';
    for (const std::string& path : Sources(source, folder)) {
      if (move) {
        (void)MoveEntry(path, dest, folder);
      } else {
        (void)CopyEntry(path, dest, folder, !HasArg(args, 2) || ToBoolean(args[2]));
      }
    }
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
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    return Value::String(AbsolutePathName(Arg(args, 0), ec ? std::string() : WindowsFormOf(cwd)));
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
  // "C:" for "C:\games\x.zip", "\\server\share" for a UNC path, else "".
  static Value GetDriveName(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string p = Arg(args, 0);
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) return Value::String(p.substr(0, 2));
    if (p.size() > 2 && IsSep(p[0]) && IsSep(p[1])) {
      const std::size_t server_end = p.find_first_of("\\/", 2);
      if (server_end == std::string::npos) return Value::String("");
      const std::size_t share_end = p.find_first_of("\\/", server_end + 1);
      return Value::String(p.substr(0, share_end));
    }
    return Value::String("");
  }
  // GetDrive "C", "c:" or "C:\": error 68 when that drive's folder is missing, 5 for another form.
  static Value GetDrive(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string d = Arg(args, 0);
    const bool letter = !d.empty() && std::isalpha(static_cast<unsigned char>(d[0]));
    if (!letter || !(d.size() == 1 || d.substr(1) == ":" || (d.size() == 3 && d[1] == ':' && IsSep(d[2])))) {
      Raise(err::kInvalidCall);
    }
    if (!files::FolderExists(std::string(1, d[0]) + ":\\")) Raise(68);  // Device unavailable
    return Value::Object(MakeDrive(d[0]));
  }
  static Value Drives(FileSystem&, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Object(MakeDriveList());
  }
  // 0 the Windows folder and 1 the System folder, where they lie under C: (neither is made);
  // 2 the temporary folder (TMPDIR, else /tmp).
  static Value GetSpecialFolder(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    switch (ToLong(Scalar(args[0]))) {
      case 0: return Value::Object(MakeEntry("C:\\Windows", true));
      case 1: return Value::Object(MakeEntry("C:\\Windows\\System32", true));
      case 2: {
        const char* tmp = std::getenv("TMPDIR");
        return Value::Object(MakeEntry(tmp && *tmp ? StripTrailingSeps(tmp) : std::string("/tmp"), true));
      }
      default: Raise(err::kInvalidCall);
    }
  }
  // No file here carries version information.
  static Value GetFileVersion(FileSystem&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    return Value::String("");
  }
};

}  // namespace

std::shared_ptr<Object> MakeFileSystem() { return std::make_shared<FileSystem>(); }

}  // namespace nivora::script
