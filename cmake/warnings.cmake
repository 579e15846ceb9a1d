# Every target of ours calls fightlayer_target() so warnings and sanitizers are set in one place.
function(fightlayer_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wsign-conversion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
  # g++ 12 reports std::string concatenation at -O2 and above as overlapping memcpy: a known false positive.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(FIGHTLAYER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(FIGHTLAYER_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
