# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`.
BUILD       ?= build
BUILD_TYPE  ?= RelWithDebInfo
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: run test bench fuzz deb deb-check build clean windows windows-test windows-check

build:
	scripts/setup-deps run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target trocalia

run: build
	$(BUILD)/app/trocalia

test:
	scripts/setup-deps test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTROCALIA_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	scripts/setup-deps bench
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DTROCALIA_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS) --target keystroke_bench trocalia mapwait minimal_qt minimal_qt_text minimal_xlib \
	  keypaint two_line_edits
	$(BUILD)-bench/bench/keystroke_bench
	bench/startup/run $(BUILD)-bench 21
	bench/batch/run $(BUILD)-bench 1600000
	bench/keypaint/run $(BUILD)-bench 15 90
	bench/one_amount/run $(BUILD)-bench 40
	bench/keypaint/instructions $(BUILD)-bench 40

deb:
	scripts/setup-deps deb
	scripts/build-deb $(BUILD)-deb

# What a distribution checks of the package: the same bytes from a second
# build elsewhere, the installed package's own tests, a clean install and purge.
deb-check: deb
	scripts/check-package $(BUILD)-deb

FUZZ_SECONDS ?= 30
fuzz:
	scripts/setup-deps fuzz
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTROCALIA_FUZZ=ON -DTROCALIA_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers
	scripts/run-fuzzers $(BUILD)-fuzz $(FUZZ_SECONDS)

# The Windows program and its installer, cross-built with MinGW-w64 against a
# static Qt built once from Debian's qt6-base source and cached outside the
# checkout; its tests and the program itself then run under Wine.
WINDOWS_BUILD ?= build-windows
windows:
	scripts/setup-deps windows
	scripts/build-windows $(WINDOWS_BUILD)

windows-test: windows
	scripts/test-windows $(WINDOWS_BUILD)

# The same program and installer, byte for byte, from a second build of the
# sources in another folder.
windows-check: windows
	scripts/check-windows-build $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-fuzz $(BUILD)-deb $(WINDOWS_BUILD)
