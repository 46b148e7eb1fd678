# Debian packages: `cpack -G DEB` in the build folder writes three of them, each from one install
# component, with dependencies computed by dpkg-shlibdeps and the version of project():
#   tidemark           the command line, the calendar module and its platform library (private, in
#                      TIDEMARK_PRIVATE_LIBDIR), the module's system-wide registration, manual page, examples
#   tidemark-desktop   the desktop program, its desktop entry, icon and manual page
#   python3-vellauto   the Python module (pure Python over the platform library)
include(GNUInstallDirs)

set(TIDEMARK_PYTHON_DIR lib/python3/dist-packages)  # Debian's place for modules of every python3
set(TIDEMARK_DEB_CONTACT "Tidemark maintainers <tidemark@example.org>")

# Manual pages: edited as roff, the version filled in, compressed as Debian wants (gzip -9n).
find_program(TIDEMARK_GZIP gzip REQUIRED)
set(tidemark_man_pages)
foreach(page tidemark.1 VellTidemarkBuilder.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page} ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
    COMMAND ${TIDEMARK_GZIP} -9nf -k ${page}
    DEPENDS ${PROJECT_BINARY_DIR}/man/${page}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/man)
  list(APPEND tidemark_man_pages ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(tidemark_man_pages ALL DEPENDS ${tidemark_man_pages})
install(FILES ${PROJECT_BINARY_DIR}/man/tidemark.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tidemark)
install(FILES ${PROJECT_BINARY_DIR}/man/VellTidemarkBuilder.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT desktop)

# Each package's copyright and changelog, as Debian wants them in its documentation folder.
string(TIMESTAMP TIDEMARK_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)  # honours SOURCE_DATE_EPOCH
foreach(pair tidemark:tidemark desktop:tidemark-desktop python:python3-vellauto)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 component)
  list(GET pair 1 TIDEMARK_DEB_PACKAGE)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
                 ${PROJECT_BINARY_DIR}/packaging/${TIDEMARK_DEB_PACKAGE}/changelog @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${TIDEMARK_DEB_PACKAGE}/changelog.gz
    COMMAND ${TIDEMARK_GZIP} -9nf -k changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/${TIDEMARK_DEB_PACKAGE}/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging/${TIDEMARK_DEB_PACKAGE})
  add_custom_target(tidemark_changelog_${component} ALL
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/${TIDEMARK_DEB_PACKAGE}/changelog.gz)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
                ${PROJECT_BINARY_DIR}/packaging/${TIDEMARK_DEB_PACKAGE}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TIDEMARK_DEB_PACKAGE} COMPONENT ${component})
  if(EXISTS ${PROJECT_SOURCE_DIR}/packaging/${TIDEMARK_DEB_PACKAGE}.lintian-overrides)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TIDEMARK_DEB_PACKAGE}.lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${TIDEMARK_DEB_PACKAGE}
            COMPONENT ${component})
  endif()
endforeach()

install(FILES examples/sample-schedule.csv examples/sample-schedule.xlsx examples/sample-schedule.ods
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tidemark/examples COMPONENT tidemark)
install(FILES examples/one-page-calendar.py
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/python3-vellauto/examples COMPONENT python)
install(DIRECTORY python/vellauto/ DESTINATION ${TIDEMARK_PYTHON_DIR}/vellauto COMPONENT python
        FILES_MATCHING PATTERN "*.py" PATTERN "__pycache__" EXCLUDE)

# The command line, the platform library and the module: the program finds the library through its
# run path and its own module in the same folder; the registration tool beside them, as only the
# installation runs it.
install(TARGETS tidemark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tidemark)
install(TARGETS vellregsvr RUNTIME DESTINATION ${TIDEMARK_PRIVATE_LIBDIR} COMPONENT tidemark)
install(TARGETS vellplatform VellWebObjects LIBRARY DESTINATION ${TIDEMARK_PRIVATE_LIBDIR} COMPONENT tidemark)
set_target_properties(tidemark PROPERTIES INSTALL_RPATH "$ORIGIN/${TIDEMARK_PRIVATE_LIBDIR_FROM_BINDIR}")
set_target_properties(vellregsvr VellWebObjects PROPERTIES INSTALL_RPATH "$ORIGIN")

# Registers the installed module for the user running a plain installation, as before; a staged
# install (DESTDIR, as for a package) relies on the system-wide registration below.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    execute_process(
      COMMAND \"\${CMAKE_INSTALL_PREFIX}/${TIDEMARK_PRIVATE_LIBDIR}/vellregsvr\"
              \"\${CMAKE_INSTALL_PREFIX}/${TIDEMARK_PRIVATE_LIBDIR}/$<TARGET_FILE_NAME:VellWebObjects>\"
      RESULT_VARIABLE tidemark_register_result)
    if(NOT tidemark_register_result EQUAL 0)
      message(WARNING \"Registering the calendar module failed: \${tidemark_register_result}\")
    endif()
  endif()" COMPONENT tidemark)

# The module's system-wide registration: registering the installed module with the store's
# root under share/ writes the same keys a user's registration holds. A staged install (DESTDIR)
# then has the staging folder taken off the paths written, so they name the module where the
# package puts it.
install(CODE "
  set(destdir \"\$ENV{DESTDIR}\")
  set(share \"\${destdir}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
  set(module \"\${destdir}\${CMAKE_INSTALL_PREFIX}/${TIDEMARK_PRIVATE_LIBDIR}/$<TARGET_FILE_NAME:VellWebObjects>\")
  execute_process(
    COMMAND \${CMAKE_COMMAND} -E env XDG_DATA_HOME=\${share} \"$<TARGET_FILE:vellregsvr>\" \${module}
    RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR \"Writing the system-wide registration of \${module} failed: \${result}\")
  endif()
  if(destdir)
    file(REAL_PATH \"\${destdir}\" staged)
    file(GLOB_RECURSE values \"\${share}/vell-registry/*\")
    foreach(value IN LISTS values)
      file(READ \${value} text)
      string(FIND \"\${text}\" \"\${staged}/\" at)
      if(at EQUAL 0)
        string(LENGTH \"\${staged}\" length)
        string(SUBSTRING \"\${text}\" \${length} -1 text)
        file(WRITE \${value} \"\${text}\")
      endif()
    endforeach()
  endif()
  message(STATUS \"Registered system-wide: \${share}/vell-registry\")
" COMPONENT tidemark)

set(CPACK_PACKAGE_NAME tidemark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TIDEMARK_DEB_CONTACT}")
set(CPACK_PACKAGE_VENDOR "Tidemark")
set(CPACK_SET_DESTDIR ON)            # install rules run with DESTDIR, so paths are those of the system
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tidemark desktop python)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)  # the .deb files, apart from the build
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform library and the module are private to the packages: dpkg-shlibdeps finds them in
# the tidemark package's staging folder and leaves them to its explicit dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${PROJECT_BINARY_DIR}/_CPack_Packages/Linux/DEB/tidemark-${PROJECT_VERSION}-Linux/tidemark/usr/${TIDEMARK_PRIVATE_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_TIDEMARK_PACKAGE_NAME tidemark)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME tidemark-desktop)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-vellauto)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "tidemark (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3:any, tidemark (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/python3-vellauto/postinst ${PROJECT_SOURCE_DIR}/packaging/python3-vellauto/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_TIDEMARK_DESCRIPTION "static HTML calendar pages from a schedule
Tidemark turns a schedule kept in a spreadsheet (CSV, .xlsx, .ods or .xls)
into static HTML calendar pages: one page per day with a month calendar and
the day's items, in a classic or an html5 format, and an iCalendar feed.
.
This package holds the command line program tidemark, the calendar module
VellWebObjects with its component layer, registered for every user, and example
schedules.")
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION "static HTML calendar pages from a schedule - desktop program
VellTidemarkBuilder picks the schedule, output folder and range of days,
shows a live preview of one day's page and generates every page of a Tidemark
calendar.")
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "Tidemark's calendar objects from Python
vellauto creates the calendar objects of Tidemark's component layer by name or
class identity and drives them by name at run time: properties, methods,
collections and errors become Python attributes, values and exceptions.")
include(CPack)
