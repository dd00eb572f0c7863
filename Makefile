# Every target first makes sure the Debian packages are there (tools/deps.sh).
JOBS ?= $(shell nproc)
# Some tests run the program on the wall clock (a window, a kill at a set moment) and mostly
# wait: two more tests at once than there are cores keep the cores busy meanwhile.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) + 2 )))
BUILD ?= build
ASAN_BUILD ?= build-asan
# Leaks inside system libraries are listed in tools/lsan.supp; every other report fails the run.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp
FUZZ_BUILD ?= build-fuzz
# Each step of make test says how long it took, and the run ends with the list.
PHASE_LOG ?= $(CURDIR)/$(BUILD)/phases.txt
PHASE = bash $(CURDIR)/tools/phase.sh $(PHASE_LOG)

.PHONY: deps build play test phases-start test-normal test-asan asan-build fuzz-build test-fuzz fuzz bench soak deb screenshots clean

deps:
	@$(PHASE) deps bash tools/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIMBLY_WERROR=OFF
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/bimbly $(ARGS)

test: phases-start deps test-normal test-asan test-fuzz
	@$(PHASE) --summary

phases-start:
	@mkdir -p $(dir $(PHASE_LOG)) && rm -f $(PHASE_LOG)

# The tests build with warnings as errors; a plain build only shows them.
test-normal: deps
	$(PHASE) "normal configure" cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIMBLY_WERROR=ON
	$(PHASE) "normal build" cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && $(PHASE) "normal tests" ctest --output-on-failure -j $(TEST_JOBS)

# Line tables are all a sanitizer's report needs, and a quarter of this build's time went on the rest.
asan-build: deps
	$(PHASE) "sanitizer configure" cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DBIMBLY_SANITIZE=ON -DBIMBLY_BENCH=OFF -DBIMBLY_WERROR=ON
	$(PHASE) "sanitizer build" cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: asan-build
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) $(PHASE) "sanitizer tests" ctest --output-on-failure -j $(TEST_JOBS)
	data=$$(mktemp -d) && $(SANITIZER_ENV) $(PHASE) "sanitizer window run" xvfb-run -a ./$(ASAN_BUILD)/bimbly --frames 200 --data-dir $$data; s=$$?; rm -rf $$data; exit $$s

# The fuzz targets, built with clang and libFuzzer in their own folder.
fuzz-build: deps
	$(PHASE) "fuzz configure" cmake -S . -B $(FUZZ_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIMBLY_FUZZ=ON -DBIMBLY_BENCH=OFF
	$(PHASE) "fuzz build" cmake --build $(FUZZ_BUILD) -j $(JOBS) --target bimbly_fuzz_targets

# A few seconds of each fuzz target (those with no open crash; see fuzz/CMakeLists.txt).
test-fuzz: fuzz-build
	cd $(FUZZ_BUILD) && $(PHASE) "fuzz runs" ctest --output-on-failure -j $(JOBS) -R '^Fuzz\.'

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

# The Debian package, then its checks (tools/check_package.sh). Install it with
# dpkg -i $(BUILD)/bimbly-boy_*.deb, then apt-get -f install for what it needs.
deb: build
	rm -f $(BUILD)/bimbly-boy_*.deb
	cd $(BUILD) && cpack -G DEB
	bash tools/check_package.sh $(BUILD)/bimbly-boy_*.deb

# The README's pictures, made by headless runs of the game.
screenshots: build
	bash tools/readme_screenshots.sh ./$(BUILD)/bimbly packaging/screenshots

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
