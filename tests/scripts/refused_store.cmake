# A save file that is not a store of ours: fightlayer says so, exits with status 3 and leaves
# the file byte for byte as it was. -DFIGHTLAYER -DSCENES -DWORK
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(save ${WORK}/save.db)
file(WRITE ${save} "not a settings store, and it must stay so\n")
file(SHA256 ${save} before)
execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --save ${save} --script ${CMAKE_CURRENT_LIST_FILE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
file(SHA256 ${save} after)
file(GLOB left ${WORK}/*)
if(NOT status EQUAL 3 OR NOT err MATCHES "save\\.db" OR NOT before STREQUAL after OR NOT left STREQUAL save)
  message(FATAL_ERROR "status ${status} (wanted 3), file kept: ${before} ${after}, files: ${left}\n${out}${err}")
endif()
