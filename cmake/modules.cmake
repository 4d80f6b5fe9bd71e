# add_module(engine/core [APART] [EXCLUDE file...] [PUBLIC target...] [PRIVATE target...])
#
# Makes the target engine_core from every source under src/engine/core. Its include root holds that
# one folder, so a header can be included only by those that link its module: includes point one way.
# Modules are object libraries, because classes register themselves and a linker would drop them.
# One that stands APART is in no program unless that links it by name.
function(add_module folder)
  cmake_parse_arguments(arg "APART" "" "EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  set(source_folder ${PROJECT_SOURCE_DIR}/src/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${source_folder} ${source_folder}/*.cpp)
  list(REMOVE_ITEM sources "" ${arg_EXCLUDE})

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH group)
  file(MAKE_DIRECTORY ${include_root}/${group})
  file(CREATE_LINK ${source_folder} ${include_root}/${folder} SYMBOLIC)

  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(NOT arg_APART)
    set_property(GLOBAL APPEND PROPERTY BRAMBOK_MODULES ${name})
  endif()
endfunction()

# The modules made so far.
function(get_modules out)
  get_property(modules GLOBAL PROPERTY BRAMBOK_MODULES)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

# A program with the whole application in it.
function(add_program name)
  get_modules(modules)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${modules})
endfunction()
