# Command line options and the script are checked before the store is opened: a run refused
# for them leaves no save file behind. -DFIGHTLAYER -DSCENES -DWORK
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a-folder)
set(save ${WORK}/save.db)
set(failed "")

# What a refused run must show: its status and message, and no save file.
macro(expect_refusal name want_status pattern)
  if(NOT "${status}" STREQUAL "${want_status}" OR NOT "${err}" MATCHES "${pattern}" OR EXISTS ${save})
    string(APPEND failed "\n${name} (a save must not be made): status ${status} (wanted ${want_status})\n${out}${err}")
  endif()
  file(REMOVE ${save})
endmacro()

# A script that is missing and one that is a folder: one status, one wording.
foreach(script missing.s a-folder)
  execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --save ${save} --script ${WORK}/${script}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  expect_refusal(${script} 3 "fightlayer: script \"[^\"]*${script}\" cannot be read: ")
endforeach()

file(WRITE ${WORK}/quit.s "quit\n")
execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --save "" --script ${WORK}/quit.s
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
expect_refusal("--save \"\"" 2 "--save: an empty file name")
execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --save ${save} --script ""
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
expect_refusal("--script \"\"" 2 "--script: an empty file name")

# A scenes folder that is not there, or whose build order lists nothing, is no game to start.
file(MAKE_DIRECTORY ${WORK}/no-scenes)
file(WRITE ${WORK}/no-scenes/build-order.json "{\"scenes\": []}")
foreach(folder missing-folder no-scenes)
  execute_process(COMMAND ${FIGHTLAYER} --scenes ${WORK}/${folder} --save ${save} --script ${WORK}/quit.s
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  expect_refusal("--scenes ${folder}" 3 "fightlayer: [^\n]*${folder}")
endforeach()

# The probe asks plain http:// addresses only.
foreach(url "https://127.0.0.1/" "ftp://127.0.0.1/" "http://" "127.0.0.1")
  execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --save ${save} --probe-url ${url} --script ${WORK}/quit.s
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  expect_refusal("--probe-url ${url}" 3 "fightlayer: --probe-url \"${url}\": the probe asks plain http:// addresses only")
endforeach()
execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --save ${save} --probe-url "" --script ${WORK}/quit.s
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
expect_refusal("--probe-url \"\"" 3 "fightlayer: --probe-url \"\": the probe asks plain http:// addresses only")

# A pipe with no writer waits before the store is opened, so the save is not held meanwhile.
execute_process(COMMAND mkfifo ${WORK}/pipe.s RESULT_VARIABLE made)
if(made EQUAL 0)
  execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --save ${save} --script ${WORK}/pipe.s
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 2)
  if(EXISTS ${save})
    string(APPEND failed "\nscript on a pipe without a writer: the store was opened (status ${status})\n${out}${err}")
  endif()
endif()

# --help shows each option's values once, and every exit status.
execute_process(COMMAND ${FIGHTLAYER} --scenes ${SCENES} --help
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT out MATCHES "--clock sim\\|real  " OR out MATCHES "\\{sim,real\\}"
   OR NOT out MATCHES "3 the game could not start. 4 the run ended")
  string(APPEND failed "\n--help: status ${status}\n${out}${err}")
endif()

if(failed)
  message(FATAL_ERROR "${failed}")
endif()
