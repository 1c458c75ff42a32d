# Two entry points: `make run` and `make test`. Both install what is missing,
# configure and build; `run` starts the program in its data folder, `test`
# runs the whole suite through CTest. `make package` builds the Debian package
# into the build folder.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test package build deps configure clean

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

clean:
	rm -rf $(BUILD)
