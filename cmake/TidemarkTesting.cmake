# tidemark_add_test(NAME SOURCES src... [LIBS lib...] [ENV var=value]
#                   [QT [PLATFORM qpa] [LAUNCHER script] [SCALE_FACTORS factor...]])
#
# One test program registered with CTest; every test program links the shared test support
# (tests/support: day helper, message recorder, golden files).
# - GoogleTest (the default): tests/support/TestMain.cpp pins LC_ALL=C and TZ=UTC, and each test
#   case is registered on its own. ENV takes one variable: gtest_discover_tests splits list values.
# - QT: a Qt Test program with its own main, registered as one test and run with LC_ALL=C, TZ=UTC,
#   on the Qt platform PLATFORM (offscreen by default); exit code 77 means skipped. LAUNCHER: a bash
#   script that runs the program (its path the script's first argument). SCALE_FACTORS: the program
#   runs once per factor with QT_SCALE_FACTOR set, as NAME_x<factor>.
find_package(GTest REQUIRED)
include(GoogleTest)

function(tidemark_add_test name)
  cmake_parse_arguments(T "QT" "PLATFORM;LAUNCHER" "SOURCES;LIBS;ENV;SCALE_FACTORS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tidemark_test_support)
  target_compile_definitions(${name} PRIVATE
    TIDEMARK_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TIDEMARK_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
  if(T_QT)
    if(NOT T_PLATFORM)
      set(T_PLATFORM offscreen)
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test)
    set(command ${name})
    if(T_LAUNCHER)
      set(command bash ${T_LAUNCHER} $<TARGET_FILE:${name}>)
    endif()
    set(environment "LC_ALL=C;TZ=UTC;QT_QPA_PLATFORM=${T_PLATFORM};QTWEBENGINE_DISABLE_SANDBOX=1")
    if(T_SCALE_FACTORS)
      foreach(factor IN LISTS T_SCALE_FACTORS)
        add_test(NAME ${name}_x${factor} COMMAND ${command})
        set_tests_properties(${name}_x${factor} PROPERTIES ENVIRONMENT "${environment};QT_SCALE_FACTOR=${factor}"
          SKIP_RETURN_CODE 77 TIMEOUT 120)
      endforeach()
    else()
      add_test(NAME ${name} COMMAND ${command})
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" SKIP_RETURN_CODE 77 TIMEOUT 120)
    endif()
  else()
    target_link_libraries(${name} PRIVATE tidemark_test_main)
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
endfunction()

# tidemark_add_pytest(NAME DIR): the pytest suite in DIR, run by the system's python3 (Debian's
# python3-pytest) against the build: VELLAUTO_TEST_BIN names the folder of the programs and modules.
# Not under the sanitizers: a Python process cannot load their instrumented libraries.
function(tidemark_add_pytest name dir)
  if(TIDEMARK_SANITIZE)
    return()
  endif()
  find_program(TIDEMARK_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(TIDEMARK_SYSTEM_PYTHON python3 REQUIRED)
  add_test(NAME ${name} COMMAND ${TIDEMARK_SYSTEM_PYTHON} -m pytest -q -p no:cacheprovider ${dir})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "VELLAUTO_TEST_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY};PYTHONDONTWRITEBYTECODE=1;LC_ALL=C;TZ=UTC")
endfunction()

# tidemark_add_script_test(NAME SCRIPT [ARGS...]): a bash script as one test; exit code 77 means skipped.
function(tidemark_add_script_test name script)
  add_test(NAME ${name} COMMAND bash ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT "LC_ALL=C.UTF-8;TZ=UTC")
endfunction()
