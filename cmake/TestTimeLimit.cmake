# Every test runs under a time limit, so that one that hangs fails with its name and the run goes
# on, instead of waiting for ever. One limit serves all: the slowest test, the sweep under the
# thread sanitizer, takes 80 to 100 s on 15 shared cores (under Wine none takes 10 s), and the
# limit leaves room for nine times that on a smaller, busier machine while staying far below an
# hour.
set(VY_TEST_TIMEOUT 900 CACHE STRING "Seconds a test may run before it fails as timed out")
# No limit, the common one or a test's own, may let a hang hold a run for more than an hour.
set(vy_longest_test_timeout 3600)
if(NOT VY_TEST_TIMEOUT MATCHES "^[0-9]+$" OR VY_TEST_TIMEOUT EQUAL 0
   OR VY_TEST_TIMEOUT GREATER vy_longest_test_timeout)
  message(FATAL_ERROR "VY_TEST_TIMEOUT must be a whole number of seconds from 1 to "
                      "${vy_longest_test_timeout}, not ${VY_TEST_TIMEOUT}.")
endif()

# Gives each test of the current folder that has no limit of its own the common one. A folder that
# adds tests calls it at its end, by `cmake_language(DEFER CALL vy_limit_tests)` at its top.
function(vy_limit_tests)
  get_directory_property(tests TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT limit)
    if(NOT limit)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${VY_TEST_TIMEOUT})
    elseif(limit GREATER vy_longest_test_timeout)
      message(FATAL_ERROR "The test ${test} may run for ${limit} s, more than the "
                          "${vy_longest_test_timeout} s that any test may.")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY vy_limited_tests ${tests})
endfunction()

# Stops the configuration at a test in a folder that does not call vy_limit_tests.
function(vy_check_test_limits folder)
  get_directory_property(tests DIRECTORY ${folder} TESTS)
  get_property(limited GLOBAL PROPERTY vy_limited_tests)
  foreach(test IN LISTS tests)
    if(NOT test IN_LIST limited)
      message(FATAL_ERROR "The test ${test} in ${folder} has no time limit: call "
                          "`cmake_language(DEFER CALL vy_limit_tests)` in its CMakeLists.txt.")
    endif()
  endforeach()
  get_directory_property(folders DIRECTORY ${folder} SUBDIRECTORIES)
  foreach(inner IN LISTS folders)
    vy_check_test_limits(${inner})
  endforeach()
endfunction()

cmake_language(DEFER CALL vy_check_test_limits ${PROJECT_SOURCE_DIR})
