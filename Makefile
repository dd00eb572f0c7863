# Every target first makes sure the Debian packages are there (tools/deps.sh).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
# Leaks inside system libraries are listed in tools/lsan.supp; every other report fails the run.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp

.PHONY: deps build play test test-normal test-asan bench clean

deps:
	@bash tools/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIMBLY_WERROR=OFF
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/bimbly $(ARGS)

test: deps test-normal test-asan

# The tests build with warnings as errors; a plain build only shows them.
test-normal: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIMBLY_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBIMBLY_SANITIZE=ON -DBIMBLY_BENCH=OFF -DBIMBLY_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)
	data=$$(mktemp -d) && $(SANITIZER_ENV) xvfb-run -a ./$(ASAN_BUILD)/bimbly --frames 200 --data-dir $$data; s=$$?; rm -rf $$data; exit $$s

bench: build
	./$(BUILD)/bimbly_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
