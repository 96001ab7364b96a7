# The code is a stack of layers, one per folder. A layer's include path holds links to its own folder and to those
# below it, so an include that points the wrong way does not compile.

set(LAYERS "")

function(add_layer folder)
  string(REPLACE "/" "-" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()

  set(view ${CMAKE_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)

  # Object libraries, because components register themselves and an archive would drop those that no code names.
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${LAYERS})
  set(LAYERS ${LAYERS} ${name} PARENT_SCOPE)
endfunction()

# Makes whatever links the interface library `target` contain the given layers.
function(link_layers target)
  foreach(layer ${ARGN})
    target_link_libraries(${target} INTERFACE ${layer} $<TARGET_OBJECTS:${layer}>)
  endforeach()
endfunction()
