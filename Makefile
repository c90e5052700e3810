# The two commands of the README: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-dev test-asan artwork bench format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

run: build
	@bash scripts/run.sh build/dev/obturance

test: deps test-dev test-asan

test-dev:
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)
	@ctest --preset dev -j $(JOBS)

test-asan:
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

artwork: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target obturance_artwork
	@build/dev/tools/artwork/obturance_artwork assets

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target obturance_bench
	@bash bench/run.sh build/release

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
