# Entry points: `make run`, `make test` and `make fuzz`. They install what is
# missing, configure and build; `run` starts the program in its data folder,
# `test` runs the whole suite through CTest, then again under the sanitizers
# from $(BUILD)-asan; `fuzz` runs every fuzz target for FUZZ_SECONDS each.
BUILD ?= build
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 600

.PHONY: run test fuzz build deps configure clean

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/data && ../velwyn

test: build
	JOBS=$(JOBS) bash scripts/run-tests $(BUILD) $(BUILD)-asan

fuzz: deps
	JOBS=$(JOBS) FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/run-fuzz $(BUILD)-asan

clean:
	rm -rf $(BUILD) $(BUILD)-asan
