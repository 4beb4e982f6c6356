// The module's side of the play log (play_log.h).
#pragma once

#include <string>

namespace nivora::sound::detail {

void NotePlay(std::string what);

}  // namespace nivora::sound::detail
