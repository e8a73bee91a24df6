# The seeded play of the game, pinned: the log of a short seeded run of each player count must keep its
# digest, and the direct way through the rules must write the very log the handlers write. A change to
# a deal or to a choice fails here, so that it is made on purpose (and the digests updated with it).
# Expects SIM and WORK.
file(MAKE_DIRECTORY ${WORK})

function(log_of out)
  execute_process(COMMAND ${SIM} ${ARGN} --log - RESULT_VARIABLE status OUTPUT_FILE ${out})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ventora-sim ${ARGN} ended with status ${status}")
  endif()
endfunction()

set(pinned_2 2a7126397848468cdb90c973bf6156c360099388dab680224c0e7ba6ad82728c)
set(pinned_4 9c3d087a9783a046b9d5719e80f1c9cce852d44f248d8f3da626533bb3a9b24f)
foreach(players 2 4)
  log_of(${WORK}/pinned${players}.log play --players ${players} --seed 1 --matches 10)
  file(SHA256 ${WORK}/pinned${players}.log digest)
  if(NOT digest STREQUAL pinned_${players})
    message(FATAL_ERROR "the log of --players ${players} --seed 1 --matches 10 changed: ${digest}")
  endif()
endforeach()

foreach(players 2 4)
  foreach(human ai first random)
    set(run play --players ${players} --human ${human} --seed 7 --matches 100)
    log_of(${WORK}/handlers.log ${run})
    log_of(${WORK}/direct.log ${run} --direct)
    file(SHA256 ${WORK}/handlers.log a)
    file(SHA256 ${WORK}/direct.log b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "--direct wrote another log than the handlers for ${run}")
    endif()
  endforeach()
endforeach()
