# Bakes art/sprites/ into the atlas pages and the index that the engine loads.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB_RECURSE sprite_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/art/parts/*.svg"
    "${PROJECT_SOURCE_DIR}/art/sprites/*.svg"
    "${PROJECT_SOURCE_DIR}/tools/bake/*.py")

# The list is an input too, so that removing a source bakes again.
set(sprite_list "${PROJECT_BINARY_DIR}/sprite-sources.txt")
file(CONFIGURE OUTPUT "${sprite_list}" CONTENT "${sprite_sources}")

set(atlas_dir "${ORLAMUND_BAKED_DIR}/Atlases")
add_custom_command(
    OUTPUT "${atlas_dir}/index.xml"
    COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/bake/sprites.py" "${PROJECT_SOURCE_DIR}/art" "${atlas_dir}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${atlas_dir}/index.xml"
    DEPENDS ${sprite_sources} "${sprite_list}"
    COMMENT "Baking sprites"
    VERBATIM)
add_custom_target(sprites DEPENDS "${atlas_dir}/index.xml")
add_dependencies(art sprites)
