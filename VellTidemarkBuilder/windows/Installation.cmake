# cmake --install: the two programs, the calendar module and the desktop entry, then the module's
# registration for the installing user.
include(GNUInstallDirs)

install(TARGETS VellTidemarkBuilder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tidemark)
  install(TARGETS tidemark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The programs find the platform library and the module beside them or through their run path.
set_target_properties(VellTidemarkBuilder PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
install(TARGETS vellplatform LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(TARGET vellregsvr)
  install(TARGETS vellregsvr RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_target_properties(vellregsvr PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()
if(TARGET tidemark)
  set_target_properties(tidemark PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()

install(FILES resources/VellTidemarkBuilder.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/VellTidemarkBuilder.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

if(TARGET VellWebObjects)
  install(TARGETS VellWebObjects LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  set_target_properties(VellWebObjects PROPERTIES INSTALL_RPATH "$ORIGIN")
  if(TARGET vellregsvr)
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
  endif()
endif()
