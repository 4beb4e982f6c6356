// The front end's version text, shown in the start-up banner.
#pragma once

inline constexpr const char* kNivoraVersion = "Nivora 0.1.0";
