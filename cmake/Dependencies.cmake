# Everything comes from the Debian packages in packages.txt.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

# What only src/platform/ may include. libcurl is opened while the game runs, so only its headers are used.
pkg_check_modules(Machine REQUIRED IMPORTED_TARGET sdl2 freetype2 libwebp libwebpdemux libpng libcrypto)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Curl REQUIRED libcurl)

# Its compile definitions change the layout of its classes, so they have to come from pkg-config. Only the module of
# the loopback server links it.
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
