# cmake --install: the desktop program and its desktop entry (the tidemark-desktop package). The
# command line, the module and its registration are installed by cmake/TidemarkPackaging.cmake.
include(GNUInstallDirs)

install(TARGETS VellTidemarkBuilder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop)
# The program finds the platform library through its run path, and its module in the same folder.
set_target_properties(VellTidemarkBuilder PROPERTIES INSTALL_RPATH "$ORIGIN/${TIDEMARK_PRIVATE_LIBDIR_FROM_BINDIR}")

install(FILES resources/VellTidemarkBuilder.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT desktop)
install(FILES resources/VellTidemarkBuilder.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT desktop)
