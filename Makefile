# Front door: `make` builds the program, `make run` starts Sonari, `make test`
# runs every test, `make bench` prints the benchmarks.
BUILD_DIR ?= build
JOBS ?= 2

# What each goal installs (groups of scripts/install-deps) and switches on in
# the build. Goals only switch parts on, so one build folder serves them all;
# a new folder starts with the program alone. The tests build the tools and
# benchmarks too, so that none of them rots.
DEPS = build
OPTIONS =
run: DEPS += session
test: DEPS += session test bench
test: OPTIONS += -DSONARI_BUILD_TESTS=ON -DSONARI_BUILD_TOOLS=ON -DSONARI_BUILD_BENCHMARKS=ON
bench: DEPS += session bench
bench: OPTIONS += -DSONARI_BUILD_TOOLS=ON -DSONARI_BUILD_BENCHMARKS=ON
FRESH = $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DSONARI_BUILD_TESTS=OFF)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(FRESH) $(OPTIONS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-sonari $(BUILD_DIR)/sonari

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	@scripts/bench $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR)
