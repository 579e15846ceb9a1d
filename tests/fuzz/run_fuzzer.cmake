# Fuzzes for SECONDS from the seeds, writing new inputs and any crash under WORK, not the source tree.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=4096
          -dict=${DICT} -artifact_prefix=${WORK}/ -print_final_stats=1 ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scene loader's fuzz target found a fault (status ${status}): the input is in ${WORK}")
endif()
