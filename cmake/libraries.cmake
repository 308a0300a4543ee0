find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET libssl libcrypto)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

# The mixer's package description passes on the feature macros of a terminal library, which clash with the C library's.
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
