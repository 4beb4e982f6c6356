// The Drive objects and the Drives collection of Scripting.FileSystemObject, over the drive letters
// platform/files maps to native folders. Every letter reaches a folder ("/" unless mapped), so
// GetDrive and DriveExists take any letter whose folder is there; Drives lists C and the letters
// mapped elsewhere (NIVORA_DRIVE_<LETTER> or the host's SetDriveFolder), the drives a cabinet has.
#include <sys/statvfs.h>

#include <algorithm>
#include <array>

#include "platform/script/convert.h"
#include "platform/script/private/filesystem.h"
#include "platform/script/private/native_object.h"

namespace nivora::script::fso {
namespace {

namespace fs = std::filesystem;

fs::path DriveFolder(char letter) { return files::ToNative(std::string(1, letter) + ":\\"); }

std::vector<char> ListedLetters() {
  std::vector<char> out;
  for (char l = 'A'; l <= 'Z'; ++l) {
    if (l == 'C' || DriveFolder(l) != fs::path("/")) out.push_back(l);
  }
  return out;
}

class Drive final : public NativeObject<Drive> {
 public:
  explicit Drive(char letter) : letter_(letter) {}
  std::string_view TypeName() const override { return "Drive"; }
  static constexpr MemberId kDefaultMember = 2;
  static std::span<const Member> Members() {
    static const std::array<Member, 12> kMembers{{
        {"DriveLetter", &Drive::DriveLetter},
        {"Path", &Drive::Path},
        {"RootFolder", &Drive::RootFolder},
        {"IsReady", &Drive::IsReady},
        {"DriveType", &Drive::DriveType},
        {"FreeSpace", &Drive::FreeSpace},
        {"AvailableSpace", &Drive::AvailableSpace},
        {"TotalSize", &Drive::TotalSize},
        {"VolumeName", &Drive::VolumeName},
        {"FileSystem", &Drive::FileSystem},
        {"SerialNumber", &Drive::SerialNumber},
        {"ShareName", &Drive::ShareName},
    }};
    return kMembers;
  }

 private:
  std::string Root() const { return std::string(1, letter_) + ":\\"; }
  bool Ready() const { return files::FolderExists(Root()); }
  struct statvfs Space() const {
    struct statvfs sv {};
    if (!Ready() || ::statvfs(DriveFolder(letter_).c_str(), &sv) != 0) Raise(71);  // Disk not ready
    return sv;
  }
  static Value Bytes(std::uint64_t blocks, std::uint64_t size) {
    return Value::Double(static_cast<double>(blocks) * static_cast<double>(size));
  }

  static Value DriveLetter(Drive& d, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::String(std::string(1, d.letter_));
  }
  static Value Path(Drive& d, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::String(std::string(1, d.letter_) + ":");
  }
  static Value RootFolder(Drive& d, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    if (!d.Ready()) Raise(71);
    return Value::Object(MakeEntry(d.Root(), true));
  }
  static Value IsReady(Drive& d, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Boolean(d.Ready());
  }
  // Every drive is a fixed disk (2).
  static Value DriveType(Drive&, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(2);
  }
  static Value FreeSpace(Drive& d, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    const struct statvfs sv = d.Space();
    return Bytes(sv.f_bfree, sv.f_frsize);
  }
  static Value AvailableSpace(Drive& d, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    const struct statvfs sv = d.Space();
    return Bytes(sv.f_bavail, sv.f_frsize);
  }
  static Value TotalSize(Drive& d, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    const struct statvfs sv = d.Space();
    return Bytes(sv.f_blocks, sv.f_frsize);
  }
  // There is no volume label to keep: a name assigned is taken and dropped.
  static Value VolumeName(Drive&, CallKind kind, Args args, const Value*) {
    NeedArgs(args, 0, 0);
    if (Assigning(kind)) return Value();
    return Value::String("");
  }
  // The names and lookups platform/files gives are NTFS's.
  static Value FileSystem(Drive& d, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    if (!d.Ready()) Raise(71);
    return Value::String("NTFS");
  }
  static Value SerialNumber(Drive&, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(0);
  }
  static Value ShareName(Drive&, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::String("");
  }

  char letter_;
};

class DriveList final : public NativeObject<DriveList> {
 public:
  DriveList() : letters_(ListedLetters()) {}
  std::string_view TypeName() const override { return "Drives"; }
  bool Enumerate(std::vector<Value>& out) override {
    for (const char l : letters_) out.push_back(Value::Object(MakeDrive(l)));
    return true;
  }
  static constexpr MemberId kDefaultMember = 1;
  static std::span<const Member> Members() {
    static const std::array<Member, 2> kMembers{{{"Item", &DriveList::Item}, {"Count", &DriveList::Count}}};
    return kMembers;
  }

 private:
  static Value Item(DriveList& l, CallKind kind, Args args, const Value*) {
    if (Assigning(kind)) Raise(err::kNoMember);
    NeedArgs(args, 1, 1);
    const std::string want = UpperAscii(ToString(args[0]));
    for (const char c : l.letters_) {
      if (!want.empty() && want[0] == c && (want.size() == 1 || want.substr(1) == ":" || want.substr(1) == ":\\")) {
        return Value::Object(MakeDrive(c));
      }
    }
    Raise(err::kElementNotFound);
  }
  static Value Count(DriveList& l, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(static_cast<std::int32_t>(l.letters_.size()));
  }
  std::vector<char> letters_;
};

bool HasDriveLetter(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// The letter whose folder is the longest one holding NATIVE (C first among equals), or 0.
char LetterHolding(const fs::path& native) {
  const std::string text = native.lexically_normal().string();
  char best = 0;
  std::size_t best_size = 0;
  std::vector<char> letters = ListedLetters();
  std::stable_partition(letters.begin(), letters.end(), [](char l) { return l == 'C'; });
  for (const char l : letters) {
    const std::string folder = DriveFolder(l).lexically_normal().string();
    const bool holds = text == folder || (text.compare(0, folder.size(), folder) == 0 &&
                                          (folder.back() == '/' || (text.size() > folder.size() && text[folder.size()] == '/')));
    if (holds && (best == 0 || folder.size() > best_size)) {
      best = l;
      best_size = folder.size();
    }
  }
  return best;
}

}  // namespace

std::shared_ptr<Object> MakeDrive(char letter) {
  return std::make_shared<Drive>(static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter));
}

std::shared_ptr<Object> MakeDriveList() { return std::make_shared<DriveList>(); }

char DriveLetterOf(const std::string& path) {
  if (HasDriveLetter(path)) return static_cast<char>(UpperAscii(path.substr(0, 1))[0]);
  const char l = LetterHolding(files::ToNative(path));
  return l ? l : 'C';
}

std::string WindowsFormOf(const fs::path& native) {
  const char l = LetterHolding(native);
  if (!l) return native.string();
  const std::string text = native.lexically_normal().string();
  std::string folder = DriveFolder(l).lexically_normal().string();
  std::string rest = text.substr(std::min(text.size(), folder.size()));
  while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  for (char& c : rest) {
    if (c == '/') c = '\\';
  }
  return std::string(1, l) + ":\\" + rest;
}

}  // namespace nivora::script::fso
