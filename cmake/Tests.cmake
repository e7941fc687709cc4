enable_testing()
find_package(GTest REQUIRED)

set(ORLAMUND_TEST_FILES "" CACHE STRING "A regular expression: only the test files whose path it matches are built")

orlamund_precompiled(precompiled_tests ${ORLAMUND_PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

# The harness has the same layers as the code: tests/support/, then its engine/ and game/ folders.
orlamund_sources(sources tests/support EXCEPT tests/support/engine tests/support/game)
orlamund_library(platform_support ${sources})
target_include_directories(platform_support PUBLIC tests)
target_link_libraries(platform_support PUBLIC platform GTest::gmock GTest::gtest)

orlamund_sources(sources tests/support/engine)
orlamund_library(engine_support ${sources})
target_link_libraries(engine_support PUBLIC platform_support engine)

# orlamund_tests(<name> <shards> <library>... FROM <folder>... [EXCEPT <folder>...])
# A sanitized process is slow to start, so ctest runs a few shards of each program rather than a process a test.
function(orlamund_tests name shards)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FROM;EXCEPT")
    orlamund_sources(sources ${arg_FROM} EXCEPT ${arg_EXCEPT})
    if(ORLAMUND_TEST_FILES)
        list(FILTER sources INCLUDE REGEX "^tests/support/|${ORLAMUND_TEST_FILES}")
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS})
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}" TIMEOUT 900)
    endforeach()
endfunction()

orlamund_tests(game_tests 8 engine_support driver FROM tests
    EXCEPT tests/platform tests/engine tests/programs "tests/support/engine" "tests/support/[^/]*\\.cpp")
orlamund_tests(program_tests 2 platform_support driver FROM tests/programs)
orlamund_tests(engine_tests 2 engine_support FROM tests/engine)
orlamund_tests(platform_tests 1 platform_support FROM tests/platform)

add_dependencies(game_tests art loopback_server)
add_dependencies(engine_tests art)
add_dependencies(program_tests orlamund playtest)
target_link_libraries(platform_tests PRIVATE PkgConfig::Machine)
add_dependencies(platform_tests loopback_server) # The HTTP client is tested against the loopback server.

add_test(NAME sprite_baker COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tests/bake/test_sprites.py")
add_test(NAME includes COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tests/check_includes.py")
