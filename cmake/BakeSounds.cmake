# Bakes each score of art/sounds/ into a WAV file.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

set(sound_baker "${PROJECT_SOURCE_DIR}/tools/bake/sounds.py")
set(instruments "${PROJECT_SOURCE_DIR}/art/sounds/instruments.toml")
file(GLOB scores CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/art/sounds/*.toml")
list(REMOVE_ITEM scores "${instruments}")

set(sound_files)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(sound_file "${ORLAMUND_BAKED_DIR}/Sounds/${name}.wav")
    add_custom_command(
        OUTPUT "${sound_file}"
        COMMAND Python3::Interpreter -B "${sound_baker}" "${score}" "${sound_file}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${sound_file}"
        DEPENDS "${score}" "${instruments}" "${sound_baker}"
        COMMENT "Baking sound ${name}"
        VERBATIM)
    list(APPEND sound_files "${sound_file}")
endforeach()
add_custom_target(sounds DEPENDS ${sound_files})
add_dependencies(art sounds)
