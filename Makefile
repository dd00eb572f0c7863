# Every target first makes sure the Debian packages are there (tools/deps.sh).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz

.PHONY: deps build play test test-normal test-asan asan-build fuzz-build test-fuzz fuzz bench soak clean

deps:
	@bash tools/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/bimbly $(ARGS)

test: deps test-normal test-asan test-fuzz

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBIMBLY_SANITIZE=ON -DBIMBLY_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: asan-build
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The fuzz targets, built with clang and libFuzzer in their own folder.
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIMBLY_FUZZ=ON -DBIMBLY_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target bimbly_fuzz_targets

# A few seconds of each fuzz target (those with no open crash; see fuzz/CMakeLists.txt).
test-fuzz: fuzz-build
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS) -R '^Fuzz\.'

# Every fuzz target for FUZZ_SECONDS, FUZZ_PARALLEL at a time, with executions and coverage.
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 4
fuzz: fuzz-build
	bash tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

bench: build
	./$(BUILD)/bimbly_bench

# Long random play in the sanitizer build: SOAK_SEEDS seeds of SOAK_FRAMES frames side by side
# (about a million input events in all, some minutes).
SOAK_FRAMES ?= 600000
SOAK_SEEDS ?= 8
soak: asan-build
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 bash tools/soak.sh ./$(ASAN_BUILD)/bimbly $(SOAK_FRAMES) $(SOAK_SEEDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
