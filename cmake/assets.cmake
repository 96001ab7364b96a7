# The content pipeline: tools/pack turns assets/ into the bundles beside the executables, on every build, converting
# only the sources that changed.

pkg_check_modules(PACK REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml)

file(GLOB pack_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/pack/*.cpp)
list(FILTER pack_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(pack-lib STATIC ${pack_sources})
target_include_directories(pack-lib PUBLIC ${CMAKE_SOURCE_DIR}/tools/pack)
# The whole game, so that every component that data can name is there to check it.
target_link_libraries(pack-lib PUBLIC game PkgConfig::PACK)

add_executable(pack ${CMAKE_SOURCE_DIR}/tools/pack/main.cpp)
target_link_libraries(pack PRIVATE pack-lib)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(pack_stamp ${CMAKE_BINARY_DIR}/pack-cache/stamp)
add_custom_command(
  OUTPUT ${pack_stamp}
  COMMAND $<TARGET_FILE:pack> ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/bundles ${CMAKE_BINARY_DIR}/pack-cache
  COMMAND ${CMAKE_COMMAND} -E touch ${pack_stamp}
  DEPENDS pack ${asset_files}
  COMMENT "Packing assets into bundles"
  VERBATIM)
add_custom_target(bundles ALL DEPENDS ${pack_stamp})
