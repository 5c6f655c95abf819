# The precompiled header of the targets below; a folder may choose another.
set(FORMICARY_PCH precompiled)

# Adds every source file below `folder` to `target`. A main.cpp belongs to a program, never to a library.
function(formicary_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM ${FORMICARY_PCH})
endfunction()

# A library made of the folder `name` beside the calling file. The other arguments are what it links.
function(formicary_library name)
    add_library(${name} STATIC)
    formicary_sources(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A program made of one source file. The other arguments are what it links.
function(formicary_program name source)
    add_executable(${name} ${source})
    target_precompile_headers(${name} REUSE_FROM ${FORMICARY_PCH})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
