# Warning sets. Platform code builds with -Wconversion as well.
add_library(nivora_warnings INTERFACE)
target_compile_options(nivora_warnings INTERFACE -Wall -Wextra)

add_library(nivora_platform_warnings INTERFACE)
target_compile_options(nivora_platform_warnings INTERFACE -Wall -Wextra -Wconversion -Wsign-conversion)
