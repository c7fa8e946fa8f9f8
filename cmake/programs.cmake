# The conventions every program of the suite follows.

# dw_add_program(<target> [DESKTOP_ENTRY <file.desktop>] [ICON <name.svg>] [MIME <package.xml>...])
# Puts the program into <build>/bin, as `cmake --install` puts it into <prefix>/bin, so that the
# programs find each other, the support set (<bin>/../share/drainwright/support) and the help
# (<bin>/../share/help) alike in the build and the installed trees; installs it with its desktop
# entry (share/applications), its icon (the hicolor theme's scalable apps) and the MIME packages
# of the files it owns (share/mime/packages), and makes its build wait for the staged support set
# and help.
function(dw_add_program target)
  cmake_parse_arguments(A "" "DESKTOP_ENTRY;ICON" "MIME" ${ARGN})
  if(A_ICON)
    install(FILES ${A_ICON} DESTINATION share/icons/hicolor/scalable/apps)
  endif()
  foreach(package ${A_MIME})
    install(FILES ${package} DESTINATION share/mime/packages)
  endforeach()
  if(TARGET dw_help_pages)
    add_dependencies(${target} dw_help_pages)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
                                             INSTALL_RPATH "$ORIGIN/../lib")
  install(TARGETS ${target} RUNTIME DESTINATION bin)
  if(A_DESKTOP_ENTRY)
    install(FILES ${A_DESKTOP_ENTRY} DESTINATION share/applications)
  endif()
  if(TARGET dw_support_set)
    add_dependencies(${target} dw_support_set)
  endif()
endfunction()
