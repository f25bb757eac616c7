# SPDX-License-Identifier: GPL-3.0-or-later
# The program's Windows build: the MinGW-w64 toolchain, with the static Qt
# that scripts/build-qt-windows made (TROCALIA_QT_PREFIX) among the places
# where packages for the target are found.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TROCALIA_QT_PREFIX)
if(TROCALIA_QT_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${TROCALIA_QT_PREFIX}")
endif()
