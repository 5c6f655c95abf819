if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} silently miscompiles coroutines (owning temporaries or ?: "
                        "inside co_await, co_await in a condition). Use clang++-19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
# In turn: designated initialisers leave members out on purpose; copying a glm vector is cheap; libstdc++ 12's own
# stable_sort calls a function that it deprecates.
add_compile_options(-Wno-missing-field-initializers -Wno-range-loop-construct -Wno-deprecated-declarations)
add_compile_definitions(FMT_SHARED GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold)

# The fuzzers of tools/fuzz: every library is instrumented for them, and only they link libFuzzer itself.
if(FORMICARY_FUZZ)
    set(FORMICARY_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link -g1)
endif()

if(FORMICARY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
# CMake would also name the header by its full path, which keeps checkouts from sharing a compiler cache.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

# A precompiled header names its own folder, so ccache is given a constant in place of its checksum. It still sees
# every file that went into it.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
foreach(name precompiled precompiled_tests)
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
    target_include_directories(${name} PRIVATE cmake src)
    target_precompile_headers(${name} PRIVATE <${name}.h>)
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${name}")
endforeach()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
