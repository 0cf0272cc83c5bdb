# The source files below some folders, without programs' entry points.
function(velquor_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer, linked as velquor::<name>. Its object files go into a program whole, because components register
# themselves and nothing refers to them by symbol. HEADER is precompiled.
function(velquor_layer name)
  cmake_parse_arguments(layer "" "HEADER;EXCEPT" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  velquor_sources(sources ${layer_FOLDERS})
  if(layer_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${layer_EXCEPT}/")
  endif()
  if(NOT layer_HEADER)
    set(layer_HEADER ${CMAKE_SOURCE_DIR}/src/engine/core/Standard.h)
  endif()

  set(objects velquor_${name})
  add_library(${objects} OBJECT ${sources} ${layer_HEADER})
  set_target_properties(${objects} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${objects} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${objects} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
  target_precompile_headers(${objects} PRIVATE ${layer_HEADER})

  add_library(${objects}_layer INTERFACE)
  target_link_libraries(${objects}_layer INTERFACE ${objects} $<TARGET_OBJECTS:${objects}>)
  add_library(velquor::${name} ALIAS ${objects}_layer)
endfunction()

function(velquor_program name main)
  file(GLOB entry CONFIGURE_DEPENDS ${main})
  if(entry)
    add_executable(${name} ${entry})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
