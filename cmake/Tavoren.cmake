# With globbed sources a unit added later must still reach moc, but moc's step only re-runs for the headers it
# saw before. When a target's list of sources changes, its moc timestamp is removed so the step runs again.
function(tavoren_autogen_follows_sources target sources)
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" _content "${sources}")
  set(_old "")
  if(EXISTS ${_list})
    file(READ ${_list} _old)
  endif()
  if(NOT _old STREQUAL _content)
    file(WRITE ${_list} "${_content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# Precompiled headers: the Qt and standard headers nearly every unit parses, parsed once instead of once per unit
# (about half of a unit's compile time). Three sets: Qt Core alone, with widgets, for tests. Each is precompiled once
# by a target of its own that defines no macro of any other target (a header precompiled with a macro is refused
# where that macro differs, and each set takes a few hundred megabytes on disk), and every other target reuses it.
option(TAVOREN_PCH "Precompile the headers most units include" ON)
set(TAVOREN_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
if(TAVOREN_PCH)
  # A set refused for a unit (a macro or option that differs) would silently cost the whole parse again.
  add_compile_options(-Werror=invalid-pch)
endif()
function(tavoren_pch_set set)
  if(TAVOREN_PCH)
    add_library(tavoren_pch_${set} OBJECT ${TAVOREN_PCH_DIR}/vazio.cpp)
    set_target_properties(tavoren_pch_${set} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(tavoren_pch_${set} PRIVATE ${ARGN})
    # Included by a path relative to CMake's generated header (in the target's folder, CMakeFiles/<target>.dir):
    # with the full path, the set would differ from one build folder to the next and compile anew in every new
    # one instead of coming from the compiler cache.
    file(RELATIVE_PATH _rel ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/tavoren_pch_${set}.dir ${TAVOREN_PCH_DIR}/${set}.h)
    target_precompile_headers(tavoren_pch_${set} PRIVATE "\"${_rel}\"")
  endif()
endfunction()
function(tavoren_pch target set)
  if(TAVOREN_PCH)
    target_precompile_headers(${target} REUSE_FROM tavoren_pch_${set})
  endif()
endfunction()

# Whether any of the targets, or what they link in turn, links Qt Widgets (a library on Qt Core alone cannot
# precompile the widgets' headers).
function(tavoren_links_widgets out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(_dep ${ARGN})
    if(_dep STREQUAL "Qt6::Widgets")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(_dep MATCHES "^tavoren_" AND TARGET ${_dep})
      get_target_property(_sub ${_dep} INTERFACE_LINK_LIBRARIES)
      if(_sub)
        tavoren_links_widgets(_found ${_sub})
        if(_found)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
endfunction()

# One library per folder under src/, its sources globbed so that adding a unit needs no build edit.
function(tavoren_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  # A subfolder with a CMakeLists.txt of its own is a library of its own, left out of this one.
  file(GLOB_RECURSE _proprias CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_propria ${_proprias})
    get_filename_component(_pasta ${_propria} DIRECTORY)
    set(_restantes "")
    foreach(_src ${_srcs})
      string(FIND "${_src}" "${_pasta}/" _pos)
      if(NOT _pos EQUAL 0)
        list(APPEND _restantes ${_src})
      endif()
    endforeach()
    set(_srcs ${_restantes})
  endforeach()
  if(NOT _srcs)
    # A folder prepared for a subsystem whose first unit has not landed yet.
    add_library(tavoren_${name} INTERFACE)
    target_include_directories(tavoren_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tavoren_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(tavoren_${name} ${TAVOREN_LIBRARY_TYPE} ${_srcs})
  tavoren_autogen_follows_sources(tavoren_${name} "${_srcs}")
  # Every header is included by its path from src/ ("framework/data/DataSet.h"), a header of the same folder by its
  # name: src/ is the one include folder, so a bare name of another folder's header does not compile.
  target_include_directories(tavoren_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tavoren_${name} PUBLIC ${ARG_DEPS})
  tavoren_links_widgets(_telas ${ARG_DEPS})
  if(_telas)
    tavoren_pch(tavoren_${name} telas)
  else()
    tavoren_pch(tavoren_${name} nucleo)
  endif()
endfunction()

# A path a test needs, on its compile line as `name`, relative to the source tree (FONTE) or to the build folder
# (COMPILACAO); the test reads it through CaminhoFonte / CaminhoCompilacao (tests/support/CaminhosTeste.h). An
# absolute path there would make every test unit differ from one build folder to the next, so that a new folder
# (a fresh clone, CI) finds none of them in the compiler cache.
function(tavoren_test_path target scope name root path)
  if(root STREQUAL "FONTE")
    set(_base ${CMAKE_SOURCE_DIR})
  elseif(root STREQUAL "COMPILACAO")
    set(_base ${CMAKE_BINARY_DIR})
  else()
    message(FATAL_ERROR "tavoren_test_path: ${root} is neither FONTE nor COMPILACAO")
  endif()
  target_compile_definitions(${target} ${scope} ${name}="$<PATH:RELATIVE_PATH,${path},${_base}>")
endfunction()

# One GoogleTest executable per test folder; every test is its own CTest case.
# COST: a folder whose tests run long starts them first, so that a run without ctest's timing of an earlier run
# (a clean clone) does not end waiting on them.
# PROCESSORS: how many programs each test of the folder runs at once, itself and the workstations it starts; the test
# command's jobs, bounded by the memory an instrumented program holds, count them, so the long tests started first
# together do not run the machine out of memory.
function(tavoren_tests name)
  cmake_parse_arguments(ARG "" "COST;PROCESSORS" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A subfolder with a CMakeLists.txt of its own is a test executable of its own.
  file(GLOB_RECURSE _proprias CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_propria ${_proprias})
    get_filename_component(_pasta ${_propria} DIRECTORY)
    list(FILTER _srcs EXCLUDE REGEX "^${_pasta}/")
  endforeach()
  if(NOT _srcs)
    return()
  endif()
  add_executable(tavoren_tests_${name} ${_srcs})
  tavoren_autogen_follows_sources(tavoren_tests_${name} "${_srcs}")
  target_link_libraries(tavoren_tests_${name} PRIVATE tavoren_testsupport ${ARG_DEPS} tavoren_gtest)
  tavoren_pch(tavoren_tests_${name} testes)
  set(_custo)
  if(ARG_COST)
    set(_custo COST ${ARG_COST})
  endif()
  if(ARG_PROCESSORS)
    list(APPEND _custo PROCESSORS ${ARG_PROCESSORS})
  endif()
  gtest_discover_tests(tavoren_tests_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      FIXTURES_REQUIRED tavoren_pg
      # One variable only: gtest_discover_tests splits a list value into separate properties, which silently lost
      # the cluster and the time limit. The test main turns on the offscreen platform itself; the test command
      # checks every discovered test for both (tavoren_testcluster verificar-testes).
      ENVIRONMENT "TAVOREN_TEST_CLUSTER_STATE=${TAVOREN_TEST_CLUSTER_STATE}"
      TIMEOUT ${TAVOREN_TEST_TIMEOUT}
      ${_custo})
endfunction()
