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
    target_include_directories(tavoren_${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(tavoren_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(tavoren_${name} STATIC ${_srcs})
  tavoren_autogen_follows_sources(tavoren_${name} "${_srcs}")
  target_include_directories(tavoren_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(tavoren_${name} PUBLIC ${ARG_DEPS})
endfunction()

# One GoogleTest executable per test folder; every test is its own CTest case.
function(tavoren_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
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
  target_link_libraries(tavoren_tests_${name} PRIVATE tavoren_testsupport ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(tavoren_tests_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      FIXTURES_REQUIRED tavoren_pg
      # One variable only: gtest_discover_tests splits a list value into separate properties, which silently lost
      # the cluster and the time limit. The test main turns on the offscreen platform itself; the test command
      # checks every discovered test for both (tavoren_testcluster verificar-testes).
      ENVIRONMENT "TAVOREN_TEST_CLUSTER_STATE=${TAVOREN_TEST_CLUSTER_STATE}"
      TIMEOUT 300)
endfunction()
