# Every target first makes sure the Debian packages are there (tools/deps.sh).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
# Leaks inside system libraries are listed in tools/lsan.supp; every other report fails the run.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp
FUZZ_BUILD ?= build-fuzz

.PHONY: deps build play test test-normal test-asan asan-build fuzz-build test-fuzz fuzz bench soak clean

deps:
	@bash tools/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIMBLY_WERROR=OFF
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/bimbly $(ARGS)

test: deps test-normal test-asan test-fuzz

# The tests build with warnings as errors; a plain build only shows them.
test-normal: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIMBLY_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBIMBLY_SANITIZE=ON -DBIMBLY_BENCH=OFF -DBIMBLY_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: asan-build
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)
	data=$$(mktemp -d) && $(SANITIZER_ENV) xvfb-run -a ./$(ASAN_BUILD)/bimbly --frames 200 --data-dir $$data; s=$$?; rm -rf $$data; exit $$s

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
	$(SANITIZER_ENV) bash tools/soak.sh ./$(ASAN_BUILD)/bimbly $(SOAK_FRAMES) $(SOAK_SEEDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
