BUILD ?= build
TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test clean format

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the desktop application (needs a display; see README for xvfb-run).
run: build
	$(BUILD)/src/app/lumaro

# Every test, inside a private network namespace so that nothing leaves the machine.
test: build
	bash scripts/run-tests.sh $(BUILD)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
