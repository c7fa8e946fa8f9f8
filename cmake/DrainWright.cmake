# Build helpers shared by every library and program of the suite.

# All includes are written from the project root: "base/numeric/compare.h".
include_directories(${CMAKE_SOURCE_DIR})

add_compile_options(-Wall -Wextra)
add_compile_definitions(
  DW_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  DW_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  DW_VERSION_PATCH=${PROJECT_VERSION_PATCH}
  DW_VERSION_TEXT="${PROJECT_VERSION}")

if(DW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Collects the C++ sources of the given folders, recursively, leaving out tests/ folders.
function(dw_collect_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(f ${found})
      if(NOT f MATCHES "/tests/")
        list(APPEND result ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# dw_add_library(NAME <target> DIRS <folders...> LINK <libraries...>)
# One shared library made of every source under the given folders (platform stand-ins included
# by naming their folder). Libraries keep default visibility: their classes are exported whole.
function(dw_add_library)
  cmake_parse_arguments(A "" "NAME" "DIRS;LINK" ${ARGN})
  dw_collect_sources(srcs ${A_DIRS})
  add_library(${A_NAME} SHARED ${srcs})
  set_target_properties(${A_NAME} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_link_libraries(${A_NAME} PUBLIC ${A_LINK})
endfunction()

# dw_add_tests(DIR <folder> LINK <libraries...> [GUI])
# One test program per <folder>/*.cpp file, named <folder>_<file>, discovered by CTest.
# Fixtures in <folder>/data are reachable through the DW_TEST_DATA definition.
# GUI tests run under the X server that `make test` starts and suppress leaks reported
# inside the toolkit's process-wide caches.
function(dw_add_tests)
  if(NOT DW_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "GUI" "DIR" "LINK" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_DIR}/*.cpp)
  string(REPLACE "/" "_" prefix ${A_DIR})
  foreach(t ${tests})
    get_filename_component(stem ${t} NAME_WE)
    set(target ${prefix}_${stem})
    add_executable(${target} ${t})
    target_link_libraries(${target} PRIVATE ${A_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE
      DW_TEST_DATA="${CMAKE_SOURCE_DIR}/${A_DIR}/data"
      DW_TEST_OUT="${CMAKE_CURRENT_BINARY_DIR}/${target}.out")
    set(env "DW_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${target}.home")
    if(A_GUI)
      list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan-gui.supp:print_suppressions=0")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${env}")
  endforeach()
endfunction()
