# add_subdirectory() for every immediate sub-folder of DIR that holds a CMakeLists.txt,
# in name order, so that a new module needs no edit of its parent. Folders named in the cache list
# NIVORA_SKIP_MODULES are left out (handy while a module is half-written).
set(NIVORA_SKIP_MODULES "" CACHE STRING "Module folders to leave out of the build")
function(nivora_add_subdirectories dir)
  file(GLOB children RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt AND NOT child IN_LIST NIVORA_SKIP_MODULES)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# nivora_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable, registered with CTest.
function(nivora_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/headless_environment.cpp)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} nivora_test_support GTest::gtest_main GTest::gmock nivora_warnings)
  target_compile_definitions(${T_NAME} PRIVATE NIVORA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                               NIVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The test program itself sets the headless drivers (tests/support/headless_environment.cpp).
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
endfunction()
