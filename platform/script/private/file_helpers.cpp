#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <vector>
#include <ctime>

#include "platform/script/convert.h"
#include "platform/script/error.h"
#include "platform/script/private/dates.h"
#include "platform/script/private/filesystem.h"

namespace nivora::script::fso {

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
  // A root has no parent (walking up ParentFolder must end).
  const bool root = (p.size() == 1 && IsSep(p[0])) || (p.size() == 2 && p[1] == ':') ||
                    (p.size() == 3 && p[1] == ':' && IsSep(p[2]));
  if (root) return "";
  std::size_t i = p.size();
  while (i > 0 && !IsSep(p[i - 1]) && p[i - 1] != ':') --i;
  if (i == 0) return "";
  std::string parent = p.substr(0, i);
  if (parent.size() > 1 && IsSep(parent.back()) && !(parent.size() == 3 && parent[1] == ':')) parent.pop_back();
  return parent;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return IsSep(folder.back()) ? folder + name : folder + '\\' + name;
}

std::string AbsolutePathName(const std::string& path, const std::string& current) {
  std::string root, rest;
  char sep = '\\';
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    root = path.substr(0, 2) + '\\';
    rest = path.substr(2);
  } else if (!path.empty() && IsSep(path[0])) {
    root = "/";
    rest = path;
    sep = '/';
  } else {
    if (current.empty()) return path;
    const char joint = current.size() >= 2 && current[1] == ':' ? '\\' : '/';
    return AbsolutePathName(current + joint + path, current);
  }
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i <= rest.size()) {
    std::size_t end = i;
    while (end < rest.size() && !IsSep(rest[end])) ++end;
    const std::string part = rest.substr(i, end - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = end + 1;
  }
  std::string out = root;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k) out += sep;
    out += parts[k];
  }
  return out;
}

std::filesystem::path ExistingOr(const std::string& path, files::EntryKind kind, std::int32_t error) {
  auto native = files::Resolve(path, kind);
  if (!native) Raise(error);
  return *native;
}

void NeedParentFolder(const std::string& path) {
  const std::string parent = ParentPart(path);
  if (!files::FolderExists(parent.empty() ? "." : parent)) Raise(err::kPathNotFound);
}

std::int32_t ErrorNumberOf(std::error_code ec) {
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return err::kPathNotFound;
  if (ec == std::errc::file_exists || ec == std::errc::directory_not_empty) return err::kFileExists;
  return err::kPermissionDenied;
}

void RaiseFor(std::error_code ec) { Raise(ErrorNumberOf(ec)); }

double LocalDateOf(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  const double secs = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  return dates::Make(dates::DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), secs);
}

bool IsReadOnly(const std::filesystem::path& native) {
  struct stat st {};
  return ::stat(native.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

bool MayNotWrite(const std::filesystem::path& native) {
  return IsReadOnly(native) || ::access(native.c_str(), W_OK) != 0;
}

StreamFormat FormatArg(const Value& v) {
  if (v.is_missing()) return StreamFormat::Ansi;
  const std::int32_t f = ToLong(Scalar(v));
  if (f == -1) return StreamFormat::Unicode;
  if (f == 0 || f == -2) return StreamFormat::Ansi;
  Raise(err::kInvalidCall);
}

}  // namespace nivora::script::fso
