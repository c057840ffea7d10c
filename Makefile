# Front door: `make` builds, `make run` starts Sonari, `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= 2

# What each goal switches on in the build, besides the program and its tests.
# The tests build the tools and benchmarks too, so that none of them rots.
OPTIONS =
test: OPTIONS += -DSONARI_BUILD_TOOLS=ON -DSONARI_BUILD_BENCHMARKS=ON
bench: OPTIONS += -DSONARI_BUILD_TOOLS=ON -DSONARI_BUILD_BENCHMARKS=ON

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(OPTIONS) >/dev/null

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
