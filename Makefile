# The two ways in: `make test` and `make run`. Each installs what is missing first.
JOBS ?= $(shell nproc)
TEST_BUILD := build/test
RELEASE_BUILD := build/release

.PHONY: test run deps build-test build-release bench clean

deps:
	./tools/install-deps.sh

build-test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDW_SANITIZE=ON -DDW_BUILD_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)

# Every test, headless and windowed, runs under a private X server.
test: build-test
	cd $(TEST_BUILD) && xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

build-release: deps
	cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DDW_BUILD_TESTS=OFF -DDW_BUILD_BENCH=ON
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

run: build-release
	@if [ -x $(RELEASE_BUILD)/app/DrainWright ]; then \
	  exec $(RELEASE_BUILD)/app/DrainWright; \
	else \
	  echo "Everything is built in $(RELEASE_BUILD); the main program DrainWright does not exist yet."; \
	  echo "Meanwhile: 'make test' runs every test and leaves the dialogs' screenshots in"; \
	  echo "build/test/widgets/*.out/ (the about box, message boxes, property sheets...);"; \
	  echo "'make bench' runs the benchmarks. The README says what works today."; \
	fi

bench: build-release
	@for b in $(RELEASE_BUILD)/bench/dw_bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf build
