# Orbalo: `make run` to play, `make test` to run every test; both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
# Every build that make test makes fails on a compiler warning; WERROR=OFF builds on regardless.
WERROR ?= ON
export JOBS WERROR

.PHONY: deps configure build run test bench fuzz soak install-check deb clean

deps:
	@scripts/install-deps

configure:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBALO_WERROR=$(WERROR) -DORBALO_FUZZ_SECONDS=60 >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/prepare-run-dir assets $(BUILD)/run

# Only the game and its working directory; the tests and the benchmarks wait for make build or make test.
run: deps configure
	@cmake --build $(BUILD) -j $(JOBS) --target orbalo
	@scripts/prepare-run-dir assets $(BUILD)/run
	cd $(BUILD)/run && ../orbalo

# The sanitizer build and its tests first, so that ctest's summary closes the output; a failure
# there does not stop ctest's run, and either fails the whole. The fuzzing is among ctest's tests
# (the first it starts: the fuzzers' build, then both fuzzers), run beside the others. No process
# may outlive the run.
test: deps build
	@scripts/leaves-no-process scripts/test $(BUILD)

# The Debian package orbalo_<version>_amd64.deb, in $(BUILD), built by dpkg-buildpackage from a copy of the sources.
deb: deps
	@scripts/build-deb $(BUILD)

bench: deps build
	@scripts/bench $(BUILD)

fuzz: deps
	@scripts/fuzz $${SECONDS_TO_FUZZ:-1800}

soak: deps
	@scripts/soak

clean:
	rm -rf $(BUILD) build-*
