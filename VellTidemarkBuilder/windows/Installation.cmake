# cmake --install: the two programs, the calendar module and the desktop entry, then the module's
# registration for the installing user.
include(GNUInstallDirs)

install(TARGETS VellTidemarkBuilder tidemark vellregsvr RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The programs find the platform library and the module beside them or through their run path.
set_target_properties(VellTidemarkBuilder tidemark vellregsvr PROPERTIES
  INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
install(TARGETS vellplatform LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

install(FILES resources/VellTidemarkBuilder.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/VellTidemarkBuilder.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(TARGETS VellWebObjects LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
set_target_properties(VellWebObjects PROPERTIES INSTALL_RPATH "$ORIGIN")
# Registers the installed module for the user running the installation; a staged install
# (DESTDIR) leaves registration to the package's own set-up.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    execute_process(
      COMMAND \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vellregsvr\"
              \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:VellWebObjects>\"
      RESULT_VARIABLE tidemark_register_result)
    if(NOT tidemark_register_result EQUAL 0)
      message(WARNING \"Registering the calendar module failed: \${tidemark_register_result}\")
    endif()
  endif()")
