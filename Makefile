# Entry points: `make run` and `make test`, the two set-up commands; they
# install what is missing, configure and build. `run` starts the program in its
# data folder; `test` runs the whole suite through CTest, then again under the
# sanitizers from $(BUILD)-asan. `make fuzz` runs every fuzz target for
# FUZZ_SECONDS each; `make package` builds the Debian packages in a folder of
# their own, $(BUILD)-package, configured for them (scripts/build-package);
# `make bench` builds in Release in its own folder and prints the
# performance table (BENCH_SESSION=300 for a five-minute session).
BUILD ?= build
BENCH_BUILD ?= build-release
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 600

.PHONY: run test fuzz package build deps configure clean bench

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

package: deps
	JOBS=$(JOBS) bash scripts/build-package $(BUILD)-package

bench: deps
	bash bench/install-deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_tools
	# With a /dev/shm of its own, as the tests (tests/private-shm.sh says why).
	bash tests/private-shm.sh bash bench/run.sh $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-package
