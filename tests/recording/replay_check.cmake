# Records SESSION (a script driven through the input layer) with --record,
# replays the recording on a fresh store, and fails unless the replay ends
# the same: the same stored settings and the same printed place, scene and
# coins. Arguments: -DGAME=fourheroes -DSESSION=script -DOUT=folder
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GAME} --headless --script ${SESSION} --record ${OUT}/recorded.script
                        --store ${OUT}/played.db
                OUTPUT_VARIABLE played RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the session failed (${rc}):\n${played}")
endif()
# The session's own prints, read back after the replay.
file(STRINGS ${SESSION} prints REGEX "^print ")
foreach(p ${prints})
  file(APPEND ${OUT}/recorded.script "${p}\n")
endforeach()
execute_process(COMMAND ${GAME} --headless --script ${OUT}/recorded.script --store ${OUT}/replayed.db
                OUTPUT_VARIABLE replayed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recording did not replay (${rc}):\n${replayed}")
endif()
foreach(run played replayed)
  string(REGEX MATCHALL "[^\n]* at [^\n]*|scene = [^\n]*|Coin = [^\n]*" ${run}_end "${${run}}")
  execute_process(COMMAND ${GAME} store dump --store ${OUT}/${run}.db OUTPUT_VARIABLE ${run}_store)
endforeach()
if(NOT played_end STREQUAL replayed_end)
  message(FATAL_ERROR "the replay ended elsewhere:\n  played   ${played_end}\n  replayed ${replayed_end}")
endif()
if(NOT played_store STREQUAL replayed_store OR played_store STREQUAL "")
  message(FATAL_ERROR "the replay stored something else:\n${played_store}\n---\n${replayed_store}")
endif()
list(LENGTH played_end n)
if(n LESS 3)
  message(FATAL_ERROR "the session printed too little to compare: ${played_end}")
endif()
# The last minute saved from the pause menu replays too.
file(GLOB saved ${OUT}/replays/replay-*.script)
list(LENGTH saved n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "the pause menu saved ${n} files of the last minute, not one")
endif()
execute_process(COMMAND ${GAME} --headless --script ${saved} --store ${OUT}/minute.db
                OUTPUT_VARIABLE minute RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the saved minute did not replay (${rc}):\n${minute}")
endif()
message(STATUS "replayed to the same end: ${played_end}")
