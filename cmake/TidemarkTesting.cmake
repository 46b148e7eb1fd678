# tidemark_add_test(NAME SOURCES src... [LIBS lib...] [ENV var=value...])
# One GoogleTest executable registered with CTest; tests run with LC_ALL=C and TZ=UTC
# so that nothing depends on the machine's locale or time zone.
find_package(GTest REQUIRED)
include(GoogleTest)

function(tidemark_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TIDEMARK_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LC_ALL=C;TZ=UTC;${T_ENV}")
endfunction()
