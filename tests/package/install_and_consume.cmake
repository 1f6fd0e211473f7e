# Builds and runs the consumer project (this folder) against HugeInt in three ways:
# 1. the static build under test, installed into a fresh prefix; and its Development component
#    alone, which brings no program;
# 2. a shared build (BUILD_SHARED_LIBS=ON) of the same source, installed, whose program and
#    consumer must find the library at run time;
# 3. the source tree added with add_subdirectory.
# Needs: BUILD_DIR, PROJECT_DIR (HugeInt's source), SOURCE_DIR (this folder), WORK_DIR, CXX,
# CXX_FLAGS, BUILD_TYPE.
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

set(compiler "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
             "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}")

# Configures, builds and runs the consumer (C++17 and C++20) with the given options.
function(consume name)
  set(dir "${WORK_DIR}/${name}")
  run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${dir}" ${compiler} ${ARGN})
  run(${CMAKE_COMMAND} --build "${dir}" -j 4)
  run("${dir}/consumer")
  run("${dir}/consumer_cxx20")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/quit.txt" "4\n")

# 1. The static library.
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/static")
expect_file("${WORK_DIR}/static/include/hugeint.h")
expect_file("${WORK_DIR}/static/bin/tallomer")
consume(static-consumer "-DCMAKE_PREFIX_PATH=${WORK_DIR}/static")

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/development"
    --component HugeInt_Development)
expect_file("${WORK_DIR}/development/include/hugeint.h")
if(EXISTS "${WORK_DIR}/development/bin/tallomer")
  message(FATAL_ERROR "the Development component installed the program")
endif()
consume(development-consumer "-DCMAKE_PREFIX_PATH=${WORK_DIR}/development")

# 2. A shared library, with its SONAME, found at run time by the installed program and by the
#    consumer.
run(${CMAKE_COMMAND} -S "${PROJECT_DIR}" -B "${WORK_DIR}/shared-build" ${compiler}
    -DBUILD_SHARED_LIBS=ON -DHUGEINT_BUILD_TESTS=OFF)
run(${CMAKE_COMMAND} --build "${WORK_DIR}/shared-build" -j 4)
run(${CMAKE_COMMAND} --install "${WORK_DIR}/shared-build" --prefix "${WORK_DIR}/shared")
file(GLOB sonames "${WORK_DIR}/shared/lib*/libhugeint.so.1")
if(NOT sonames)
  message(FATAL_ERROR "no libhugeint.so.1 was installed")
endif()
execute_process(COMMAND "${WORK_DIR}/shared/bin/tallomer" INPUT_FILE "${WORK_DIR}/quit.txt"
                OUTPUT_VARIABLE menu RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT menu MATCHES "4\\. Quit")
  message(FATAL_ERROR "the installed program did not run (${status}): ${menu}")
endif()
consume(shared-consumer "-DCMAKE_PREFIX_PATH=${WORK_DIR}/shared")
execute_process(COMMAND readelf -d "${WORK_DIR}/shared-consumer/consumer" OUTPUT_VARIABLE dynamic)
if(NOT dynamic MATCHES "libhugeint\\.so\\.1")
  message(FATAL_ERROR "the consumer does not use the shared library")
endif()

# 3. add_subdirectory, where GoogleTest, GMP and Google Benchmark must not be needed.
consume(subdirectory-consumer "-DHUGEINT_SOURCE_DIR=${PROJECT_DIR}"
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
