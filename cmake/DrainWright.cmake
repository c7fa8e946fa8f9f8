# Build helpers shared by every library and program of the suite.

# All includes are written from the project root: "base/numeric/compare.h".
include_directories(${CMAKE_SOURCE_DIR})

add_compile_options(-Wall -Wextra)
# Clang's -Wall also warns where a class hides a base's overload of a virtual function; GCC's does
# not. Our window classes hide the toolkit's overloads on purpose (a progress bar's SetRange that
# maps the caller's range onto the bar's), so the two compilers keep one set of warnings.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-Wno-overloaded-virtual)
endif()
# 64-bit file offsets everywhere, as the toolkit's own flags ask: one set of system-header macros
# for every file, so that the tests' precompiled GoogleTest fits the windowed tests too.
add_compile_definitions(
  _FILE_OFFSET_BITS=64
  DW_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  DW_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  DW_VERSION_PATCH=${PROJECT_VERSION_PATCH}
  DW_VERSION_TEXT="${PROJECT_VERSION}")

# GNU ld spends seconds on each sanitizer-built test program and shared library, mostly writing
# it out; lld links the same objects in a third of the CPU time and of the wall time
# (docs/performance.md, "Build and test times"). Without lld the toolchain's own linker is used. (Both compilers.)
find_program(DW_LLD NAMES ld.lld)
if(DW_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options(-fuse-ld=lld)
endif()

if(DW_SANITIZE AND DW_TSAN)
  message(FATAL_ERROR "DW_SANITIZE and DW_TSAN exclude each other: the thread sanitizer needs a build of its own")
endif()
if(DW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(DW_BUILD_FUZZ)
  # Coverage for libFuzzer in every library; each fuzz target links libFuzzer's driver itself.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(DW_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# The programs and benchmarks of a build without sanitizers allocate through jemalloc. On glibc's
# allocator the design scan of a web spent a quarter of its time in malloc and free once a larger
# web had been scanned in the same process, walking free blocks spread over the heap the larger
# web had left (docs/performance.md, "The allocator"). The sanitizers bring allocators of their
# own, so their builds keep those. jemalloc is named before everything else and kept although no
# symbol of the program refers to it, so that it is the first library the process looks malloc up
# in: the toolkit's and the C library's own allocations go through it too, and every block is
# freed by the allocator that made it.
if(NOT DW_SANITIZE AND NOT DW_TSAN AND NOT DW_BUILD_FUZZ)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(DW_JEMALLOC jemalloc)
  if(NOT DW_JEMALLOC_FOUND)
    message(FATAL_ERROR "jemalloc was not found: tools/install-deps.sh installs it (libjemalloc-dev)")
  endif()
  list(JOIN DW_JEMALLOC_LDFLAGS " " DW_JEMALLOC_LINK)
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -Wl,--push-state,--no-as-needed ${DW_JEMALLOC_LINK} -Wl,--pop-state")
endif()

# The test programs' own code leaves out one check of the undefined-behaviour sanitizer, the
# dynamic-type check (vptr): it instruments every member access of a polymorphic class and cost
# a third of a test unit's compile time (docs/performance.md, "Build and test times"). The product's code that the tests
# call keeps it, with every other check; the test code keeps all the others.
set(DW_TEST_CODE_OPTIONS)
if(DW_SANITIZE)
  set(DW_TEST_CODE_OPTIONS -fno-sanitize=vptr)
endif()

# Collects the C++ sources of the given folders, recursively, leaving out tests/ folders.
function(dw_collect_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(f ${found})
      # A "wx" sub-folder of a headless library is a window library of its own: it is collected
      # only when named itself.
      if(NOT f MATCHES "/tests/" AND (dir MATCHES "(^|/)wx$" OR NOT f MATCHES "/wx/"))
        list(APPEND result ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# dw_add_library(NAME <target> DIRS <folders...> LINK <libraries...> [PCH <headers...>])
# One shared library made of every source under the given folders (platform stand-ins included
# by naming their folder). Libraries keep default visibility: their classes are exported whole.
function(dw_add_library)
  cmake_parse_arguments(A "" "NAME" "DIRS;LINK;PCH" ${ARGN})
  dw_collect_sources(srcs ${A_DIRS})
  add_library(${A_NAME} SHARED ${srcs})
  dw_unity_build(${A_NAME} ${DW_LIBRARY_UNITY_BATCH})
  # Most of a source's compile time here is spent reading the same standard and store headers;
  # each library reads the ones most of its sources include once, precompiled. A library that
  # compiles in one or two unity batches reads them no more often than that: there, making the
  # precompiled copy costs more than it saves (docs/performance.md, "Build and test times"), so it has none.
  set(units 3)
  if(DW_UNITY)
    list(FILTER srcs INCLUDE REGEX "\\.cpp$")
    list(LENGTH srcs count)
    math(EXPR units "(${count} + ${DW_LIBRARY_UNITY_BATCH} - 1) / ${DW_LIBRARY_UNITY_BATCH}")
  endif()
  if(units GREATER_EQUAL 3)
    target_precompile_headers(${A_NAME} PRIVATE <string> <string_view> <vector> <cstdint> <memory>
                              <optional> ${A_PCH})
  endif()
  set_target_properties(${A_NAME} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_link_libraries(${A_NAME} PUBLIC ${A_LINK})
  dw_add_version_block(${A_NAME})
  # Installed in <prefix>/lib, where the libraries find each other and the programs find them.
  set_target_properties(${A_NAME} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${A_NAME} LIBRARY DESTINATION lib)
endfunction()

# dw_add_version_block(<target>)
# Builds the module's version block into it: the project's one version and the product's
# names, in the section ".dw_version" of the library or program file, where CVersionInfo and
# CHxInfo read them by the module's path. Every library and program of the suite calls it.
function(dw_add_version_block target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(DW_VB_FILE "${target}")
  else()
    set(DW_VB_FILE "${CMAKE_SHARED_LIBRARY_PREFIX}${target}${CMAKE_SHARED_LIBRARY_SUFFIX}")
  endif()
  set(DW_VB_NAME "${target}")
  set(DW_VB_PRIVATE "")
  if(CMAKE_BUILD_TYPE)
    foreach(lang 041104b0 040904b0)
      string(APPEND DW_VB_PRIVATE "\"STRING ${lang} PrivateBuild=${CMAKE_BUILD_TYPE}\\n\" ")
    endforeach()
  endif()
  set(out "${CMAKE_BINARY_DIR}/version_blocks/${target}_version_block.cpp")
  file(CONFIGURE OUTPUT "${out}" @ONLY CONTENT [=[
// Generated by dw_add_version_block: the version block of @DW_VB_NAME@.
#define DW_VB_TEXT2(x) #x
#define DW_VB_TEXT(x) DW_VB_TEXT2(x)
#define DW_VB_NUMBERS \
  DW_VB_TEXT(DW_VERSION_MAJOR) "." DW_VB_TEXT(DW_VERSION_MINOR) "." DW_VB_TEXT(DW_VERSION_PATCH) ".0"
#define DW_VB_STRINGS(lang)                                                     \
  "STRING " lang " Comments=Sewer network design and longitudinal sections\n"  \
  "STRING " lang " CompanyName=KELDMARROW\n"                                    \
  "STRING " lang " FileDescription=@DW_VB_NAME@\n"                              \
  "STRING " lang " FileVersion=" DW_VB_NUMBERS "\n"                             \
  "STRING " lang " InternalName=@DW_VB_NAME@\n"                                 \
  "STRING " lang " LegalCopyright=KELDMARROW\n"                                 \
  "STRING " lang " OriginalFilename=@DW_VB_FILE@\n"                             \
  "STRING " lang " ProductName=DRAIN WRIGHT\n"                                  \
  "STRING " lang " ProductVersion=" DW_VERSION_TEXT "\n"
namespace {
[[gnu::section(".dw_version"), gnu::used]] const char kVersionBlock[] =
    "DW-VERSION-BLOCK 1\n"
    "FILEVERSION " DW_VB_NUMBERS "\n"
    "PRODUCTVERSION " DW_VB_NUMBERS "\n"
    "TRANSLATION 0411 04b0\n"
    "TRANSLATION 0409 04b0\n"
    DW_VB_STRINGS("041104b0") DW_VB_STRINGS("040904b0") @DW_VB_PRIVATE@
    "END\n";
}  // namespace
]=])
  target_sources(${target} PRIVATE "${out}")
endfunction()

# dw_add_tests(DIR <folder> LINK <libraries...> [GUI] [OWN_PROGRAM <file.cpp>...])
# One test program for every *.cpp file directly in <folder>, named after the folder
# (keeper/tests -> keeper_tests, app/program/tests/gui -> app_program_tests_gui), linked with the
# shared test helpers (dw_test_support); a new file in the folder joins it at the next build.
# A file named under OWN_PROGRAM is built as a program of its own, named <folder>_<file>: for a
# file that changes its process for every test in it (its own application object, say); the
# call names the reason. CTest runs each program whole as one test named after it (label
# "whole", what `make test` runs) and knows each of its tests as a test of its own
# (gtest_discover_tests, label "single"); all carry the library's label and, for windowed tests,
# "windowed".
# Fixtures in <folder>/data are reachable through the DW_TEST_DATA definition; DW_TEST_OUT is
# <build folder of the CMakeLists>/<program>.out, the program's scratch folder.
# Windowed (GUI) tests suppress leaks reported inside the toolkit's process-wide caches, and each
# run of a program (whole or one test) has an X server of its own (tools/own-display.sh), so that
# programs running side by side never see each other's windows.
# Sets <folder program>_TARGETS (keeper_tests_TARGETS) in the caller's scope: the programs it
# made, the folder's own first.
function(dw_add_tests)
  if(NOT DW_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "GUI" "DIR" "LINK;OWN_PROGRAM;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_DIR}/*.cpp)
  string(REPLACE "/" "_" prefix ${A_DIR})
  set(shared ${sources})
  set(programs ${prefix})
  foreach(own ${A_OWN_PROGRAM})
    set(file ${CMAKE_SOURCE_DIR}/${A_DIR}/${own})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "dw_add_tests: ${A_DIR}/${own}, named under OWN_PROGRAM, does not exist")
    endif()
    list(REMOVE_ITEM shared ${file})
    get_filename_component(stem ${own} NAME_WE)
    # A journey's program is named without the "_journey_test" of its file: the run's folders,
    # sockets among them, live below the program's name, and a local socket's path is short.
    string(REGEX REPLACE "_journey_test$" "" stem ${stem})
    list(APPEND programs ${prefix}_${stem})
    set(files_of_${prefix}_${stem} ${file})
  endforeach()
  set(files_of_${prefix} ${shared})
  # The library a test belongs to: the first folder of its path (app/shell/tests -> app).
  string(REGEX MATCH "^[^/]+" library ${A_DIR})
  set(labels ${library} ${A_LABELS})
  if(A_GUI)
    list(APPEND labels windowed)
  endif()
  foreach(target ${programs})
    # The thread-sanitizer build compiles only the test files that the Makefile's TSAN_TESTS name
    # (DW_TSAN_SOURCES): it runs nothing else. (It builds only those programs, so the others are
    # left whole: the folders' CMake files may still add to them.)
    if(DW_TSAN AND DW_TSAN_SOURCES)
      set(kept)
      foreach(f ${files_of_${target}})
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
        if(rel IN_LIST DW_TSAN_SOURCES)
          list(APPEND kept ${f})
        endif()
      endforeach()
      if(kept)
        set(files_of_${target} ${kept})
      endif()
    endif()
    add_executable(${target} ${files_of_${target}})
    target_link_libraries(${target} PRIVATE ${A_LINK} dw_test_support GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_options(${target} PRIVATE ${DW_TEST_CODE_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM dw_test_pch)
    dw_unity_build(${target} ${DW_TEST_UNITY_BATCH})
    # Under the address sanitizer much of a short run's time goes to starting the process: a
    # position-dependent program has no relocations of its own to apply and fewer pages to copy. (The thread sanitizer wants position-independent
    # programs, so its build keeps them.)
    if(NOT DW_TSAN)
      target_link_options(${target} PRIVATE -no-pie)
    endif()
    target_compile_definitions(${target} PRIVATE
      DW_TEST_DATA="${CMAKE_SOURCE_DIR}/${A_DIR}/data"
      DW_TEST_OUT="${CMAKE_CURRENT_BINARY_DIR}/${target}.out"
      DW_TEST_LOCALE_DIR="${CMAKE_BINARY_DIR}/test-locale")
    set(home "${CMAKE_CURRENT_BINARY_DIR}/${target}.home")
    set(env "DW_CONFIG_HOME=${home}")
    if(A_GUI)
      list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan-gui.supp:print_suppressions=0")
      # The same suppressions, built in, so that they apply to a program started by hand too.
      target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/test_support/gui/lsan_gui_suppressions.cpp)
      target_compile_definitions(${target} PRIVATE
        DW_LSAN_GUI_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tools/lsan-gui.supp")
      # gtest_discover_tests runs every test through the target's emulator (CMake 3.25; later
      # versions name it TEST_LAUNCHER and use the emulator only when cross-compiling).
      set_target_properties(${target} PROPERTIES
        CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/own-display.sh
        TEST_LAUNCHER ${CMAKE_SOURCE_DIR}/tools/own-display.sh)
    endif()
    # The program's tests are listed once it is linked (POST_BUILD), where the build's other
    # steps run beside the listing: listed before the tests (PRE_TEST), every program was
    # started, one after the other, by CTest itself before any test ran (16-21 s of a clean
    # clone's two-core test run with one core idle). Listing a sanitizer-built program can take
    # long on a loaded machine: load may make the build slower, never fail it. The
    # thread-sanitizer build runs its programs by filter, not through CTest, and lists nothing.
    if(NOT DW_TSAN)
      gtest_discover_tests(${target} DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 120)
    endif()
    # The whole program in one process as well: what `make test` runs (`ctest -LE single`). A
    # sanitizer process costs about half a CPU second to start and to leak-check at exit, more
    # than most tests cost themselves, so one process per test would spend most of a run
    # starting processes. The single tests stay for finding and rerunning one test by name.
    # Each whole run starts with an empty settings folder (tools/fresh-home.sh); the single
    # tests, which CTest may run side by side, share the folder and leave it as it is.
    if(A_GUI)
      add_test(NAME ${target} COMMAND ${CMAKE_SOURCE_DIR}/tools/fresh-home.sh ${home}
               ${CMAKE_SOURCE_DIR}/tools/own-display.sh $<TARGET_FILE:${target}> --gtest_brief=1)
    else()
      add_test(NAME ${target} COMMAND ${CMAKE_SOURCE_DIR}/tools/fresh-home.sh ${home}
               $<TARGET_FILE:${target}> --gtest_brief=1)
    endif()
    # CTest starts the costliest first (until it has timings of its own): the measured seconds
    # of cmake/test-costs.txt, else an estimate from the number of files (the windowed
    # programs, whose tests start toolkits and programs, weigh most). On two cores a long
    # program started late is the run's tail.
    dw_measured_test_cost(cost ${target})
    if(cost STREQUAL "")
      list(LENGTH files_of_${target} cost)
      if(A_GUI)
        math(EXPR cost "${cost} * 2")
      endif()
    endif()
    # A whole run has twice the run's default timeout (`make test`: 600 s): room for the second
    # run tools/fresh-home.sh makes of a program that passed and then never ended.
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${env}" LABELS "${labels};whole" COST ${cost}
                         TIMEOUT 1200)
    # The discovered tests' environment and labels are lists, which gtest_discover_tests'
    # PROPERTIES would split into separate arguments: CTest sets them from a file of ours, read
    # after the discovered tests (whose names it holds in <program>_TESTS).
    set(props "${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake")
    file(GENERATE OUTPUT ${props} CONTENT
"if(DEFINED ${target}_TESTS)
  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==] LABELS [==[${labels};single]==])
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${props})
  endforeach()
  set(${prefix}_TARGETS ${programs} PARENT_SCOPE)
endfunction()

# dw_measured_test_cost(<out> <program>)
# The program's seconds from cmake/test-costs.txt ("<program> <seconds>" lines, # comments),
# empty when it is not named there. The file is read once per configure.
function(dw_measured_test_cost out program)
  get_property(read GLOBAL PROPERTY DW_TEST_COSTS_READ SET)
  if(NOT read)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${CMAKE_SOURCE_DIR}/cmake/test-costs.txt)
    file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/test-costs.txt lines REGEX "^[A-Za-z0-9_]+ +[0-9.]+ *$")
    foreach(line ${lines})
      string(REGEX MATCH "^([A-Za-z0-9_]+) +([0-9.]+)" _ "${line}")
      set_property(GLOBAL PROPERTY DW_TEST_COST_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endforeach()
    set_property(GLOBAL PROPERTY DW_TEST_COSTS_READ ON)
  endif()
  get_property(cost GLOBAL PROPERTY DW_TEST_COST_${program})
  set(${out} "${cost}" PARENT_SCOPE)
endfunction()

# dw_unity_build(<target> <batch size>)
# Compiles the target's sources in batches of the given size, each batch as one unit, when the
# build asks for it (DW_UNITY): most of a unit's time goes to the headers the sources share.
function(dw_unity_build target batch)
  if(DW_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch}
                                               UNITY_BUILD_MODE BATCH)
  endif()
endfunction()

# dw_reaches_toolkit(<out> <target>)
# Whether the toolkit's flags reach the target: its own definitions (a folder that includes the
# toolkit's use file) or those handed on by what it links, however deep, name the toolkit's port
# (__WXGTK__). Answers are kept per target for the walk of the next target.
function(dw_reaches_toolkit out target)
  get_property(known GLOBAL PROPERTY DW_REACHES_TOOLKIT_${target} SET)
  if(known)
    get_property(result GLOBAL PROPERTY DW_REACHES_TOOLKIT_${target})
    set(${out} ${result} PARENT_SCOPE)
    return()
  endif()
  set(result OFF)
  get_target_property(defs ${target} COMPILE_DEFINITIONS)
  get_target_property(idefs ${target} INTERFACE_COMPILE_DEFINITIONS)
  if("${defs};${idefs}" MATCHES "__WXGTK__")
    set(result ON)
  else()
    get_target_property(imported ${target} IMPORTED)
    set(libs)
    if(NOT imported)
      get_target_property(libs ${target} LINK_LIBRARIES)
    endif()
    get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib ${libs} ${ilibs})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(TARGET ${lib})
        get_target_property(aliased ${lib} ALIASED_TARGET)
        if(aliased)
          set(lib ${aliased})
        endif()
        dw_reaches_toolkit(linked ${lib})
        if(linked)
          set(result ON)
          break()
        endif()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY DW_REACHES_TOOLKIT_${target} ${result})
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# dw_precompile_toolkit_headers()
# The test build's windowed units read the toolkit's headers precompiled: about half of such a
# unit's parsing is the toolkit's headers, and with every library and test program a unit or two
# of its own, each unit read them anew (docs/performance.md, "Build and test times"). One copy serves the windowed
# libraries (position-independent, as libraries compile) and one the windowed test programs
# (GoogleTest's header with them, in place of the tests' shared copy); a target with
# precompiled headers of its own, the programs (a unit or two each) and dwwidgets, whose flags
# the copies are made with, keep what they have.
# Called once every folder is added, so that each target's links are known.
function(dw_precompile_toolkit_headers)
  if(NOT TARGET dwwidgets OR NOT TARGET dw_test_pch)
    return()
  endif()
  set(headers <wx/wx.h> <wx/docview.h> <wx/aui/auibook.h> <string> <string_view> <vector> <memory>)
  file(WRITE ${CMAKE_BINARY_DIR}/dw_wx_pch.cpp "// The windowed libraries' precompiled headers are made with this unit's flags.\n")
  add_library(dw_wx_pch OBJECT ${CMAKE_BINARY_DIR}/dw_wx_pch.cpp)
  target_link_libraries(dw_wx_pch PRIVATE dwwidgets)
  target_precompile_headers(dw_wx_pch PRIVATE ${headers})
  file(WRITE ${CMAKE_BINARY_DIR}/dw_test_wx_pch.cpp "int main() { return 0; }\n")
  add_executable(dw_test_wx_pch ${CMAKE_BINARY_DIR}/dw_test_wx_pch.cpp)
  target_link_libraries(dw_test_wx_pch PRIVATE GTest::gtest Threads::Threads dwwidgets)
  target_compile_options(dw_test_wx_pch PRIVATE -pthread ${DW_TEST_CODE_OPTIONS})
  target_precompile_headers(dw_test_wx_pch PRIVATE <gtest/gtest.h> ${headers})

  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(SHARED_LIBRARY|OBJECT_LIBRARY|STATIC_LIBRARY|EXECUTABLE)$"
         OR target MATCHES "^(dw_(test_)?wx_pch|dwwidgets)$")
        continue()
      endif()
      get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
      get_target_property(own ${target} PRECOMPILE_HEADERS)
      dw_reaches_toolkit(windowed ${target})
      if(NOT windowed)
        continue()
      endif()
      if(reuse STREQUAL "dw_test_pch")
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM dw_test_wx_pch)
      elseif(NOT reuse AND NOT own AND NOT type STREQUAL "EXECUTABLE")
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM dw_wx_pch)
      endif()
    endforeach()
  endwhile()
endfunction()

# dw_add_journey_tests(DIR <folder> [LINK <libraries>...] [OWN_PROGRAM <files>...])
# Journey tests: each starts one of the suite's programs, the build's own binary, on the test's
# own X server and drives it through the X test extension (test_support/journey.h). The folder
# holds journey tests only (their X headers must not meet other code in a unity batch). The
# programs are built before the tests; DW_BIN_DIR names their folder. A file named under
# OWN_PROGRAM becomes a test program of its own (<folder's prefix>_<file's stem>): a folder's
# journeys are split so that no program runs for more than a few minutes.
#
# The journey programs carry the label "journey" and take one slot of the "journey" resource
# each (RESOURCE_GROUPS): run with the resource spec file that `make test` writes
# (tools/journey-resources.sh), CTest runs no more journey programs at once than that file's
# slots, however many jobs it is given, so the journeys do not crowd each other off a busy
# machine's cores. Without the file CTest ignores the groups. A journey program may take longer
# than the other tests' 600 s: its waits stretch on a loaded machine (test_support/journey.h),
# and a slow run is to end by the journey's own limit, with its message, not by CTest's kill.
set(DW_JOURNEY_PROGRAMS DrainWright Ravid dwlayouter dwconduit dwshaft dwswitcher dwplotdesk)
set(DW_JOURNEY_TIMEOUT 1500)
function(dw_add_journey_tests)
  if(NOT DW_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "DIR" "LINK;OWN_PROGRAM" ${ARGN})
  find_package(X11 REQUIRED)
  dw_add_tests(DIR ${A_DIR} LINK ${A_LINK} dwwidgets X11::X11 GUI OWN_PROGRAM ${A_OWN_PROGRAM} LABELS journey)
  string(REPLACE "/" "_" prefix ${A_DIR})
  foreach(target ${${prefix}_TARGETS})
    # The programs a journey starts are added after app/ (the folders follow the layers), so the
    # dependencies are set once every folder is in: dw_add_journey_program_dependencies.
    set_property(GLOBAL APPEND PROPERTY DW_JOURNEY_TARGETS ${target})
    target_compile_definitions(${target} PRIVATE DW_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                               DW_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               DW_CONTROLS_PROBE="$<TARGET_FILE:dw_controls_probe>")
    add_dependencies(${target} dw_controls_probe)
    target_link_libraries(${target} PRIVATE Xtst)
    if(NOT DW_TSAN)
      set_tests_properties(${target} PROPERTIES RESOURCE_GROUPS "journey:1" TIMEOUT ${DW_JOURNEY_TIMEOUT})
    endif()
  endforeach()
  set(${prefix}_TARGETS ${${prefix}_TARGETS} PARENT_SCOPE)
endfunction()

# Every journey program depends on every program of the suite that is built here: building one
# journey target alone builds the programs it starts. Called once, after the last folder.
function(dw_add_journey_program_dependencies)
  get_property(targets GLOBAL PROPERTY DW_JOURNEY_TARGETS)
  foreach(target ${targets})
    foreach(program ${DW_JOURNEY_PROGRAMS})
      if(TARGET ${program})
        add_dependencies(${target} ${program})
      endif()
    endforeach()
  endforeach()
endfunction()
