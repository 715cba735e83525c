# Sources that are added or removed are noticed by the next build.
function(pelora_glob variable)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  list(FILTER files EXCLUDE REGEX "(/|_)main\\.cpp$")
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# GCC never writes the same precompiled file twice, so ccache is given a summary of what went into it.
function(pelora_precompile target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}")
endfunction()

# Only system headers are precompiled, so that editing ours never rebuilds the precompiled file.
set(PELORA_SYSTEM_HEADERS
  <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
  <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(pelora_pch OBJECT cmake/empty.cpp)
pelora_precompile(pelora_pch ${PELORA_SYSTEM_HEADERS})

# pelora_layer(NAME FOLDER [NO_PCH] [USES lower layers...] [LIBRARIES private libraries...])
#
# src/ is on nobody's include path. A layer shows its own folder through a link in the build tree, so a
# file can include only from its layer and from those that the layer uses.
function(pelora_layer name folder)
  cmake_parse_arguments(ARG "NO_PCH" "" "USES;LIBRARIES" ${ARGN})
  set(window ${CMAKE_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${window}/${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${window}/${folder} SYMBOLIC)

  pelora_glob(sources ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(pelora_${name} STATIC cmake/empty.cpp ${sources})
  list(TRANSFORM ARG_USES PREPEND pelora_)
  target_include_directories(pelora_${name} PUBLIC ${window})
  target_link_libraries(pelora_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
  if(NOT ARG_NO_PCH)
    target_precompile_headers(pelora_${name} REUSE_FROM pelora_pch)
  endif()
endfunction()
