BUILD ?= build
TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test package clean format fuzz fuzz-deps

deps:
	bash scripts/install-deps.sh

# clang: on these 2-core machines it builds the whole tree in less than half of gcc's time.
CXX_COMPILER ?= clang++

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DCMAKE_CXX_COMPILER=$(CXX_COMPILER)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the desktop application (needs a display; see README for xvfb-run).
run: build
	$(BUILD)/src/app/lumaro

# A Debian package of the application and lumaro-cli: $(BUILD)/lumaro_<version>_<arch>.deb.
package: configure
	cmake --build $(BUILD) --target lumaro lumaro-cli lumaro-cli-man -j $(JOBS)
	cd $(BUILD) && cpack

# Every test, inside a private network namespace so that nothing leaves the machine.
test: build
	bash scripts/run-tests.sh $(BUILD)

# Every fuzz target with libFuzzer, ASan and UBSan (clang), FUZZ_SECONDS seconds each; fails on
# any crash, leak or sanitizer report. `make test` replays the seed corpora without clang.
fuzz-deps:
	bash scripts/install-deps.sh fuzz

fuzz: fuzz-deps
	JOBS=$(JOBS) bash scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
