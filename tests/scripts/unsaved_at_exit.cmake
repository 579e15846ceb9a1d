# Settings the disk does not take are still unsaved when the run ends: fightlayer says how many
# and exits with status 4, not 0. The disk is made to refuse writes with a file size limit, which
# SQLite meets when its journal grows. -DFIGHTLAYER -DSCENES -DWORK
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(save ${WORK}/save.db)
file(WRITE ${WORK}/first.script "set level 1\n")
set(many "")
foreach(i RANGE 1 20)
  string(APPEND many "set key${i} ${i}\n")
endforeach()
file(WRITE ${WORK}/many.script "${many}")

execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --save ${save} --script ${WORK}/first.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "first run: status ${status}\n${out}${err}")
endif()
# 64 blocks hold the store and its 32 KB index, and the journal's first few writes.
execute_process(COMMAND sh -c "trap '' XFSZ; ulimit -f 64; exec \"$0\" \"$@\""
                        ${FIGHTLAYER} --scenes ${SCENES} --save ${save} --script ${WORK}/many.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 4 OR NOT err MATCHES "fightlayer: [0-9]+ settings could not be saved in \"[^\"]*save\\.db\"")
  message(FATAL_ERROR "status ${status} (wanted 4)\n${out}${err}")
endif()
