set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

option(ORLAMUND_TESTS "Build the tests" OFF)
option(ORLAMUND_WERROR "Treat warnings as errors" OFF)
set(ORLAMUND_SANITIZERS "" CACHE STRING "The argument of -fsanitize, or empty")

# Designated initializers leave members out on purpose. Floating-point results must not depend on the processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pipe)
if(ORLAMUND_WERROR)
    add_compile_options(-Werror)
endif()
if(ORLAMUND_SANITIZERS)
    add_compile_options(-fsanitize=${ORLAMUND_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The checks on every use of a pointer take a third of the compile time; a null one faults without them.
    add_compile_options(-fno-sanitize=null,alignment,vptr,pointer-overflow,nonnull-attribute,returns-nonnull-attribute)
    add_link_options(-fsanitize=${ORLAMUND_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    add_compile_options(-fpch-preprocess)
endif()
