# Builds and runs the consumer project (this folder) against HugeInt in the ways a user may:
# 1. the build under test, installed into a fresh prefix, found with find_package; and its
#    Development component alone, which brings no program;
# 2. the same installation through pkg-config, with a plain compiler line;
# 3. with clang and libc++, a standard library other than the one the tests are built with (the
#    fmt consumer with fmt as headers only);
# 4. the source tree added with add_subdirectory.
# Needs: BUILD_DIR, PROJECT_DIR (HugeInt's source), SOURCE_DIR (this folder), WORK_DIR, CXX,
# CXX_FLAGS, BUILD_TYPE, and WITH_PROGRAM: whether the build under test has the program.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}")
  endif()
endfunction()

function(expect_file path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "missing: ${path}")
  endif()
endfunction()

# Runs the README's 80! example and checks what it prints.
function(expect_example program)
  execute_process(COMMAND "${program}" OUTPUT_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^80! = 71569457046263802294811533723186532165584657342365752577109445058227039255480148842668944867280814080000000000000000000\ndigit sum 450\n$")
    message(FATAL_ERROR "the example printed (${status}): ${out}")
  endif()
endfunction()

# Configures, builds and runs the consumer (C++17 and C++20) and the example with the given
# compiler settings and options.
function(consume name compiler)
  set(dir "${WORK_DIR}/${name}")
  run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${dir}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
      ${compiler} ${ARGN})
  run(${CMAKE_COMMAND} --build "${dir}" -j 4)
  run("${dir}/consumer")
  run("${dir}/consumer_cxx20")
  expect_example("${dir}/example")
  if(EXISTS "${dir}/formatted")
    run("${dir}/formatted")
  endif()
endfunction()

set(compiler "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# 1. The installation, whole and as the Development component.
set(prefix "${WORK_DIR}/installed")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
set(installed include/hugeint/hugeint.h include/hugeint.h share/pkgconfig/hugeint.pc
              share/doc/HugeInt/LICENSE)
if(WITH_PROGRAM)
  list(APPEND installed bin/tallomer)
elseif(EXISTS "${prefix}/bin/tallomer")
  message(FATAL_ERROR "a build without the program installed it")
endif()
foreach(file ${installed})
  expect_file("${prefix}/${file}")
endforeach()
file(GLOB libraries "${prefix}/lib*/*hugeint*")
if(libraries)
  message(FATAL_ERROR "a library was installed beside the headers: ${libraries}")
endif()
consume(installed-consumer "${compiler}" "-DCMAKE_PREFIX_PATH=${prefix}")

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/development"
    --component HugeInt_Development)
expect_file("${WORK_DIR}/development/include/hugeint/hugeint.h")
expect_file("${WORK_DIR}/development/share/doc/HugeInt/LICENSE")
if(EXISTS "${WORK_DIR}/development/bin/tallomer")
  message(FATAL_ERROR "the Development component installed the program")
endif()
consume(development-consumer "${compiler}" "-DCMAKE_PREFIX_PATH=${WORK_DIR}/development")

# 2. pkg-config and a compiler line, as a Makefile would have it.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} "${prefix}/share/pkgconfig")
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs hugeint OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT flags MATCHES "^-I[^ ]*/include$")
  message(FATAL_ERROR "pkg-config --cflags --libs hugeint gave (${status}): ${flags}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
foreach(standard 17 20)
  set(program "${WORK_DIR}/pkg-config-consumer-cxx${standard}")
  run(${CXX} -std=c++${standard} ${flags} "${SOURCE_DIR}/consumer.cpp" -o "${program}")
  run("${program}")
endforeach()

# 3. clang with libc++: the headers hold all the code, so any standard library links. Where clang
#    or libc++ is missing (Debian: clang libc++-dev libc++abi-dev), said and left out.
find_program(CLANG clang++)
set(libcxx_works FALSE)
if(CLANG)
  file(WRITE "${WORK_DIR}/libcxx.cpp" "#include <string>\nint main() { return std::string().size(); }\n")
  execute_process(COMMAND ${CLANG} -stdlib=libc++ "${WORK_DIR}/libcxx.cpp" -o "${WORK_DIR}/libcxx"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(libcxx_works TRUE)
  endif()
endif()
if(libcxx_works)
  consume(libcxx-consumer "-DCMAKE_CXX_COMPILER=${CLANG};-DCMAKE_CXX_FLAGS=-stdlib=libc++"
          "-DCMAKE_PREFIX_PATH=${prefix}")
  # The fmt consumer too, with fmt as headers only (FMT_HEADER_ONLY), which HugeInt::fmt chooses
  # for libc++: Debian's libfmt is built for libstdc++, and fmt::format (fmt::vformat) does not
  # link from a libc++ program.
  if(EXISTS "${WORK_DIR}/installed-consumer/formatted")
    expect_file("${WORK_DIR}/libcxx-consumer/formatted")
  endif()
else()
  message(WARNING "no clang++ with libc++ here: the libc++ consumer was not built")
endif()

# 4. add_subdirectory, where GoogleTest, GMP and Google Benchmark must not be needed.
consume(subdirectory-consumer "${compiler}" "-DHUGEINT_SOURCE_DIR=${PROJECT_DIR}"
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
