set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor -fno-semantic-interposition)

# ./test and CI build with the compiler that the code is kept clean for, and fail on any warning. ./play only shows
# them, so that a newer compiler's new warnings do not keep anyone from playing. Both leave this OFF and share one
# build folder: cmake/compile, which runs every compile, fails a warning where ./test asks it to, at the time of the
# build. ON puts -Werror into the compile commands, for a build by hand.
option(AIORA_WERROR "Fail the build on any compiler warning" OFF)
if(AIORA_WERROR)
    add_compile_options(-Werror)
endif()

set(AIORA_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(AIORA_SANITIZERS)
    add_compile_options(-fsanitize=${AIORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${AIORA_SANITIZERS})
endif()

set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compile)
find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, all checkouts on a machine share their objects.
    list(APPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Makes `folders` of the source tree, and nothing else of it, reachable as <name>/... from the target and its users.
# That is what keeps includes pointing one way.
function(expose_folders target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${ARGN})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} INTERFACE ${root})
endfunction()
