# SPDX-License-Identifier: GPL-3.0-or-later
# One-step set-up, build, run and test on Debian 12.
# Each build folder is configured from its preset in CMakePresets.json (linux, linux-sanitize, windows-cross);
# CMAKE_FLAGS adds to it, e.g. CMAKE_FLAGS=-DCMAKE_BUILD_TYPE=Debug.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: translations run test windows test-windows bench format format-check deps configure build install package clean test-sanitize fuzz fuzz-merge

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake --preset linux -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, so the window appears without waiting for the tests and benchmarks to build.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target runbolt
	$(BUILD)/src/runbolt

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Runbolt cross-built for Windows against a Qt built once from Debian's source (cached in ~/.cache/runbolt):
# the folder and zip a Windows user unzips, the installer, and ctest in $(BUILD)-windows, each test under Wine.
windows:
	JOBS=$(JOBS) bash scripts/windows.sh $(BUILD)-windows windows_package

test-windows:
	JOBS=$(JOBS) bash scripts/test-windows.sh $(BUILD)-windows

# The windows' texts read afresh from the sources into src/translations/*.ts with lupdate: new texts come in
# unfinished, for Qt Linguist, and texts no source has any more go.
translations: configure
	cmake --build $(BUILD) --target update_translations

bench: build
	bash scripts/run-benchmarks.sh $(BUILD)

format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the files, when make format would change any of them.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# shellcheck over every shell script, and the SPDX line at the top of every source file.
lint: deps
	bash scripts/lint.sh

install: build
	cmake --install $(BUILD)

# The Debian package and its debug symbols, made by CPack from the build, in $(BUILD)/packages; lintian reports on it.
package: build
	rm -f $(BUILD)/packages/*.deb $(BUILD)/packages/*.ddeb
	cd $(BUILD) && cpack
	lintian --fail-on error --display-info $(BUILD)/packages/*.deb $(BUILD)/packages/*.ddeb

clean:
	rm -rf $(BUILD) $(BUILD)-windows

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a build dir of its own.
SANITIZE_BUILD ?= build-sanitize
# No leak is suppressed: Qt offscreen, SQLite and ICU leave none that LeakSanitizer reports.
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-sanitize: deps
	cmake --preset linux-sanitize -B $(SANITIZE_BUILD) $(CMAKE_FLAGS)
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS over its corpus in fuzz/corpus/; fuzz-merge keeps what adds coverage.
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps.sh fuzz
	bash fuzz/run.sh $(FUZZ_SECONDS)

fuzz-merge:
	bash fuzz/run.sh merge
