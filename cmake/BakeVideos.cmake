# Bakes each scene of art/videos/, named <business id>-<name>.svg, into that business's looping video.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(video_baker "${PROJECT_SOURCE_DIR}/tools/bake/videos.py")
set(parts_dir "${PROJECT_SOURCE_DIR}/art/parts")
file(GLOB parts CONFIGURE_DEPENDS "${parts_dir}/*.svg")
file(GLOB scenes CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/art/videos/*.svg")

set(video_files)
foreach(scene IN LISTS scenes)
    cmake_path(GET scene STEM name)
    string(REGEX MATCH "[1-9][0-9]*" business_id "${name}")
    set(video_file "${ORLAMUND_BAKED_DIR}/Videos/Business_${business_id}.webp")
    add_custom_command(
        OUTPUT "${video_file}"
        COMMAND Python3::Interpreter -B "${video_baker}" "${parts_dir}" "${scene}" "${video_file}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${video_file}"
        DEPENDS "${scene}" ${parts} "${video_baker}" "${PROJECT_SOURCE_DIR}/tools/bake/drawing.py"
        COMMENT "Baking video ${name}"
        VERBATIM)
    list(APPEND video_files "${video_file}")
endforeach()
add_custom_target(videos DEPENDS ${video_files})
add_dependencies(art videos)
