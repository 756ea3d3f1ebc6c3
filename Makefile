# `make play` sets up, builds and plays; `make test` sets up, builds and runs every test.
JOBS ?= $(shell nproc)

.PHONY: play test deps release debug bench fuzz clean

deps:
	@bash scripts/install-deps.sh

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

play: release
	@bash scripts/play.sh build/release/vexo

test: debug
	@ctest --preset debug -j $(JOBS)

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

clean:
	@rm -rf build
