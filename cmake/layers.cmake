# sources_under(<variable> <folder>...): every .cpp file below the folders.
function(sources_under variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# add_layer(<name> SOURCES <file>... USES <target>...): one layer of the game, as a static library.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;USES" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(${name} PUBLIC common ${LAYER_USES})
  if(NOT (name STREQUAL "engine" AND POURHOUSE_ENGINE_FLAGS))
    target_precompile_headers(${name} REUSE_FROM common)
  endif()
endfunction()
