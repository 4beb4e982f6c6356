// Internal: the walk from Windows-form path text to a native path, shared by every public call.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/files/files.h"
#include "platform/files/private/listing.h"

namespace nivora::files::detail {

struct Located {
    std::string native;               // absolute native path (lexically normal, no trailing '/')
    bool exists = false;              // every component was found
    struct stat st {};                // of the entry, symbolic links followed; valid when EXISTS
    bool trailing_separator = false;  // the text ended in '\' or '/' (so it names a folder)
};

// Walks WINDOWS_PATH component by component from its drive folder, the root or the current folder.
// Each component is taken as written when that entry exists and fits (the last one must fit WANT, the
// others must be folders); otherwise the first entry of its folder's listing that equals it without
// regard to ASCII case and fits; otherwise an entry of another kind (exact first). Once a component
// is missing, the rest are kept as written. "." is skipped and ".." goes up one component.
Located Locate(std::string_view windows_path, EntryKind want);

// True when an entry of kind K is acceptable where WANT is asked for.
constexpr bool Fits(Kind k, EntryKind want) {
    switch (want) {
    case EntryKind::File: return k == Kind::File;
    case EntryKind::Folder: return k == Kind::Folder;
    case EntryKind::Any: return true;
    }
    return false;
}

}  // namespace nivora::files::detail
