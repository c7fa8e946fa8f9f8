# The conventions every program of the suite follows.

# dw_add_program(<target> [DESKTOP_ENTRY <file.desktop>])
# Puts the program into <build>/bin, as `cmake --install` puts it into <prefix>/bin, so that the
# programs find each other and the support set (<bin>/../share/drainwright/support) alike in the
# build and the installed trees; installs it with its desktop entry (share/applications) and
# makes its build wait for the staged support set.
function(dw_add_program target)
  cmake_parse_arguments(A "" "DESKTOP_ENTRY" "" ${ARGN})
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
