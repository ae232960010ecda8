# Run by ctest before the tests: lists the tests of the GoogleTest program EXE
# and writes OUT with one test per test suite, so that a suite's tests share one
# process. Tests named Picture... run apart with the label "picture". A test
# that hangs fails after TIMEOUT seconds instead of holding up the run.
# With SHARD_SIZE, a suite of more tests runs as that many CTest tests
# SUITE.1ofN ... SUITE.NofN (GoogleTest's own sharding), spread over the cores.
# Inputs: EXE, OUT, WORKING_DIR, TEST_ENV, TIMEOUT, SHARD_SIZE (0: no shards).
execute_process(COMMAND "${EXE}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed: ${result}\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*" "" line "${line}")
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(plain_${suite} 0)
    set(picture_${suite} FALSE)
  elseif(line MATCHES "^  Picture")
    set(picture_${suite} TRUE)
  elseif(line MATCHES "^  [^ ]")
    math(EXPR plain_${suite} "${plain_${suite}} + 1")
  endif()
endforeach()

# One CTest test NAME running the tests FILTER picks, with environment ENV and further properties EXTRA.
macro(add_suite_test NAME FILTER ENV EXTRA)
  string(APPEND script "add_test([=[${NAME}]=] [==[${EXE}]==] [=[--gtest_filter=${FILTER}]=])\n"
         "set_tests_properties([=[${NAME}]=] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
         " ENVIRONMENT [==[${ENV}]==] ${EXTRA} TIMEOUT ${TIMEOUT})\n")
endmacro()

set(script "")
foreach(suite IN LISTS suites)
  set(count ${plain_${suite}})
  set(filter "${suite}.*-${suite}.Picture*")
  if(SHARD_SIZE GREATER 0 AND count GREATER SHARD_SIZE)
    math(EXPR shards "(${count} + ${SHARD_SIZE} - 1) / ${SHARD_SIZE}")
    foreach(shard RANGE 1 ${shards})
      math(EXPR index "${shard} - 1")
      add_suite_test("${suite}.${shard}of${shards}" "${filter}"
                     "${TEST_ENV};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}" "")
    endforeach()
  elseif(count GREATER 0)
    add_suite_test("${suite}" "${filter}" "${TEST_ENV}" "")
  endif()
  if(picture_${suite})
    add_suite_test("${suite}.Picture" "${suite}.Picture*" "${TEST_ENV}" "LABELS picture")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
