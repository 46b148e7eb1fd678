# tidemark_add_test(NAME SOURCES src... [LIBS lib...] [ENV var=value])
# One GoogleTest executable registered with CTest. Its main (tests/support/TestMain.cpp) pins
# LC_ALL=C and TZ=UTC. ENV takes one variable: gtest_discover_tests splits list values.
find_package(GTest REQUIRED)
include(GoogleTest)

if(NOT TARGET tidemark_test_main)
  add_library(tidemark_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/../tests/support/TestMain.cpp)
  target_link_libraries(tidemark_test_main PUBLIC GTest::gtest GTest::gmock)
endif()

function(tidemark_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tidemark_test_main)
  target_compile_definitions(${name} PRIVATE
    TIDEMARK_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${T_ENV}")
endfunction()
