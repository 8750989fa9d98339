# Orbalo: `make run` to play, `make test` to run every test; both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench fuzz soak install-check deb clean

deps:
	@scripts/install-deps

configure:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/prepare-run-dir assets $(BUILD)/run

run: deps build
	cd $(BUILD)/run && ../orbalo

# The sanitizer build and a bounded fuzz run first, so that ctest's summary closes the output.
test: deps build
	@scripts/test-sanitized
	@scripts/fuzz 60
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package orbalo_<version>_amd64.deb, in $(BUILD).
deb: deps build
	@cd $(BUILD) && cpack

bench: deps build
	@scripts/bench $(BUILD)

fuzz: deps
	@scripts/fuzz $${SECONDS_TO_FUZZ:-1800}

soak: deps
	@scripts/soak

clean:
	rm -rf $(BUILD) build-*
