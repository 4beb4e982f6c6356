// The picture object LoadPicture answers: the size and kind of a picture file, read from its header.
// Nothing draws it (no script member needs the pixels), so the file is never decoded.
#include <array>
#include <atomic>

#include "platform/files/files.h"
#include "platform/script/private/native_object.h"
#include "platform/script/private/objects.h"
#include "platform/script/private/picture_header.h"

namespace nivora::script {
namespace {

class Picture final : public NativeObject<Picture> {
 public:
  Picture() = default;  // the empty picture
  explicit Picture(const PictureHeader& header) : header_(header), handle_(NextHandle()) {}
  std::string_view TypeName() const override { return "Picture"; }

  static constexpr MemberId kDefaultMember = 1;
  static std::span<const Member> Members() {
    static const std::array<Member, 5> kMembers{{
        {"Handle", &Picture::Handle},
        {"hPal", &Picture::HPal},
        {"Type", &Picture::Type},
        {"Width", &Picture::Width},
        {"Height", &Picture::Height},
    }};
    return kMembers;
  }

 private:
  // Distinct nonzero numbers, as every loaded picture has its own handle.
  static std::int32_t NextHandle() {
    static std::atomic<std::int32_t> next{0x05000000};
    return next.fetch_add(4);
  }
  bool loaded() const { return handle_ != 0; }

  static Value Handle(Picture& p, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(p.handle_);
  }
  static Value HPal(Picture&, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(0);
  }
  static Value Type(Picture& p, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Integer(p.loaded() ? static_cast<std::int16_t>(p.header_.type) : 0);
  }
  static Value Width(Picture& p, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(p.loaded() ? PixelsToHimetric(p.header_.width) : 0);
  }
  static Value Height(Picture& p, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    return Value::Long(p.loaded() ? PixelsToHimetric(p.header_.height) : 0);
  }

  PictureHeader header_;
  std::int32_t handle_ = 0;
};

}  // namespace

std::shared_ptr<Object> LoadPictureObject(std::string_view windows_path) {
  if (windows_path.empty()) return std::make_shared<Picture>();
  if (!files::FileExists(windows_path)) Raise(err::kFileNotFound);
  const std::optional<std::string> bytes = files::ReadWholeFile(windows_path);
  if (!bytes) Raise(err::kPermissionDenied);
  const std::optional<PictureHeader> header = ReadPictureHeader(*bytes);
  if (!header) Raise(err::kInvalidPicture);
  return std::make_shared<Picture>(*header);
}

}  // namespace nivora::script
