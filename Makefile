# Two entry points: `make run` and `make test`. Both install what is missing,
# configure and build; `run` starts the program in its data folder, `test`
# runs the whole suite through CTest. `make package` builds the Debian package
# into the build folder. `make bench` builds in Release in its own folder and
# prints the performance table (BENCH_SESSION=300 for a five-minute session).
BUILD ?= build
BENCH_BUILD ?= build-release
JOBS ?= $(shell nproc)

.PHONY: run test package build deps configure clean bench

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/data && ../velwyn

test: build
	bash scripts/run-tests $(BUILD)

package: build
	cmake --build $(BUILD) --target package

bench: deps
	bash bench/install-deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_tools
	bash bench/run.sh $(BENCH_BUILD)

clean:
	rm -rf $(BUILD)
