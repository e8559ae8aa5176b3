# The two commands of the README: `make run` (main job) and `make test` (all tests).
# Both install missing Debian packages first (scripts/setup.sh) and build with CMake.

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_TSAN ?= build-tsan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_GEN  := -G Ninja

.PHONY: all setup build run test test-asan test-tsan bench clean screenshots

all: build

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# With a display the walk-through is followed by Tamrel on the demo school (scripts/tamrel-demo.sh).
run: build
	@scripts/rundgang.sh $(BUILD)
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then scripts/tamrel-demo.sh $(BUILD); fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Pictures of every window on the demo data in $(BUILD)/bilder/ (offscreen, no display needed).
screenshots: build
	@scripts/bilder.sh $(BUILD)

# Tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: setup
	@cmake -S . -B $(BUILD_ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DBLOCKPLAN_SANITIZE=address,undefined > /dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	@cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# A short fuzzing run (about a minute) of the FoxPro table reader with clang and libFuzzer in
# its own build folder; fails when the fuzzer finds a crash.
.PHONY: fuzz-smoke
fuzz-smoke: setup
	@scripts/fuzz-smoke.sh

# The threaded tests under ThreadSanitizer.
test-tsan: setup
	@cmake -S . -B $(BUILD_TSAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DBLOCKPLAN_SANITIZE=thread > /dev/null
	@cmake --build $(BUILD_TSAN) -j $(JOBS) --target operationen_tests
	@cd $(BUILD_TSAN) && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -L threads

# Benchmarks: reference form and fast engine side by side, with a table of ratios at the end.
bench: setup
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKPLAN_BENCH=ON > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target planung_bench
	@$(BUILD)/bench/planung_bench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_TSAN)
