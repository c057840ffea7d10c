# Front door: `make` builds the program, `make run` starts Sonari, `make test`
# runs every test, `make bench` prints the benchmarks, `make package` builds
# the .deb into build-package/, `make test-asan` runs every test again built
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/,
# `make soak` runs the long fault and soak tests, `make fuzz` explores with
# the fuzz targets for a time, `make pot` extracts the texts
# into the translation template and `make update-po` merges it into every
# catalogue. `make windows` cross-builds sonari.exe into build-windows/,
# `make windows-package` makes the zip and the installer beside it and
# `make test-windows` runs the tests, the installer's included, under Wine,
# and `make bench-windows` prints the Windows build's figures under Wine.
BUILD_DIR ?= build
PACKAGE_DIR ?= build-package
ASAN_DIR ?= build-asan
WINDOWS_DIR ?= build-windows
JOBS ?= 2

# What each goal installs (groups of scripts/install-deps) and switches on in
# the build. Goals only switch parts on, so one build folder serves them all;
# a new folder starts with the program alone. The tests build the tools and
# benchmarks too, so that none of them rots.
DEPS = build
OPTIONS =
run: DEPS += session
test: DEPS += session test bench package
test: OPTIONS += -DSONARI_BUILD_TESTS=ON -DSONARI_BUILD_TOOLS=ON -DSONARI_BUILD_BENCHMARKS=ON
bench: DEPS += session bench
bench: OPTIONS += -DSONARI_BUILD_TOOLS=ON -DSONARI_BUILD_BENCHMARKS=ON
# ccache, where it is installed, keeps rebuilds of the other build folders short.
LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
FRESH = $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DSONARI_BUILD_TESTS=OFF)

package: DEPS += package
test-asan: DEPS += session test
soak: DEPS += session test
soak: OPTIONS += -DSONARI_BUILD_TESTS=ON
fuzz: DEPS += test
fuzz: OPTIONS += -DSONARI_BUILD_TESTS=ON

.PHONY: all deps configure build run test test-asan soak fuzz bench package pot update-po windows test-windows bench-windows windows-package clean

all: build

deps:
	@scripts/install-deps $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(FRESH) $(OPTIONS) $(LAUNCHER) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-sonari $(BUILD_DIR)/sonari

test: build
	@scripts/run-ctest $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Leaks and errors in our code fail a test; the toolkit's and libraries' own
# leaks are suppressed, each with its reason, in testing/sanitizers/lsan.supp.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/testing/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 SONARI_TEST_TIME_SCALE=5
test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DSONARI_SANITIZE=ON -DSONARI_BUILD_TESTS=ON \
		-DSONARI_BUILD_FUZZER=OFF -DCMAKE_BUILD_TYPE=Debug $(LAUNCHER) >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@$(SANITIZER_ENV) scripts/run-ctest $(ASAN_DIR) --output-on-failure -j $(JOBS)

# Long fault and soak runs against the test build, with figures; not part of `make test`.
soak: build
	@tests/soak/run-all $(BUILD_DIR)

# Random exploration by the fuzz targets, FUZZ_SECONDS (600) each, side by
# side; what fails is kept in $(BUILD_DIR)/fuzz-finds/. `make test` only
# replays their seeds and regressions.
FUZZ_SECONDS ?= 600
fuzz: build
	@SONARI_FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz explore $(BUILD_DIR)

bench: build
	@scripts/bench $(BUILD_DIR)

# A Release build of its own, without tests, installed under /usr and stripped.
package: deps
	@cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSONARI_BUILD_TESTS=OFF \
		-DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@cd $(PACKAGE_DIR) && cpack

pot: deps
	@scripts/update-catalogues pot

update-po: deps
	@scripts/update-catalogues update-po

# Windows x64 with MinGW-w64. The libraries it links are built once per
# machine (about 20 minutes) into a cache outside the tree; see
# scripts/windows/build-deps. As above, goals only switch parts on.
WINDOWS_OPTIONS = $(if $(wildcard $(WINDOWS_DIR)/CMakeCache.txt),,-DSONARI_BUILD_TESTS=OFF)
test-windows bench-windows: WINDOWS_OPTIONS = -DSONARI_BUILD_TESTS=ON -DSONARI_BUILD_BENCHMARKS=ON

windows:
	@scripts/install-deps build windows
	@deps=$$(scripts/windows/build-deps) && \
		cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
		-DSONARI_WINDOWS_DEPS=$$deps -DCMAKE_BUILD_TYPE=Release $(WINDOWS_OPTIONS) $(LAUNCHER) >/dev/null
	@cmake --build $(WINDOWS_DIR) -j $(JOBS)

test-windows: windows-package
	@scripts/install-deps session
	@scripts/windows/run-tests $(WINDOWS_DIR)

# Figures of the Windows build under Wine against a bare toolkit tray icon;
# nothing asserted (scripts/windows/bench).
bench-windows: windows
	@scripts/install-deps session
	@scripts/windows/bench $(WINDOWS_DIR)

windows-package: windows
	@scripts/windows/package $(WINDOWS_DIR)

clean:
	@rm -rf $(BUILD_DIR) $(PACKAGE_DIR) $(ASAN_DIR) $(WINDOWS_DIR)
