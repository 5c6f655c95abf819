# `cmake --install` lays the game out as the build does: the program in bin/ finds its assets in ../share/formicary.
install(TARGETS formicary RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/share/formicary" DESTINATION share)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/formicary.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_BINARY_DIR}/share/formicary/icons/ant.png" DESTINATION share/icons/hicolor/384x384/apps
        RENAME formicary.png)
