# One library per folder under src/, its sources globbed so that adding a unit needs no build edit.
function(tavoren_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(tavoren_${name} STATIC ${_srcs})
  target_include_directories(tavoren_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(tavoren_${name} PUBLIC ${ARG_DEPS})
endfunction()

# One GoogleTest executable per test folder; every test is its own CTest case.
function(tavoren_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _srcs)
    return()
  endif()
  add_executable(tavoren_tests_${name} ${_srcs})
  target_link_libraries(tavoren_tests_${name} PRIVATE tavoren_testsupport ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(tavoren_tests_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      FIXTURES_REQUIRED tavoren_pg
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVOREN_TEST_CLUSTER_STATE=${TAVOREN_TEST_CLUSTER_STATE}"
      TIMEOUT 300)
endfunction()
