# The two ways in: `make test` and `make run`. Each installs what is missing first.
# `make run ARGS='-classic net.hxx'` hands its arguments to the program; `make run PROGRAM=dwswitcher`
# starts another program of the suite (every program is built into <build>/bin).
PROGRAM ?= DrainWright
JOBS ?= $(shell nproc)
# CTest runs one test program more than there are cores: a program that waits on a child process
# or the display then leaves no core idle.
# On a small machine five at the least: the journey programs mostly wait for their programs.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) + 1 > 5 ? $(JOBS) + 1 : 5 )))
# Journey programs (each drives a started program on its own X server, mostly waiting for it,
# about a quarter of a core) run at most this many at once beside the other tests: half the
# cores, four at the least (on two cores four at once took the journeys 12 minutes where two took
# 23, docs/performance.md). More of them at once only crowd each other's programs off the cores
# (tools/journey-resources.sh).
JOURNEY_SLOTS ?= $(shell echo $$(( $(JOBS) / 2 > 4 ? $(JOBS) / 2 : 4 )))
TEST_BUILD := build/test
TSAN_BUILD := build/tsan
RELEASE_BUILD := build/release
FUZZ_BUILD := build/fuzz
# Inputs each fuzz target runs in `make fuzz-run`, and the seconds it may take at most.
FUZZ_RUNS ?= 1000000
FUZZ_SECONDS ?= 1800
# The tests of code that threads share, built once more under the thread sanitizer (which the
# address sanitizer of the test build excludes): <test program>:<its tests, as a --gtest_filter>.
# Only these programs are built there.
# A third field names the file that holds those tests: the thread-sanitizer build compiles only
# these files of each program.
TSAN_TESTS := records/records_tests:RecordThreads.*:records/tests/record_threads_test.cpp \
  platform/platform_tests:Codepage.*:platform/tests/codepage_test.cpp \
  keeper/keeper_tests:BackupThreads.*:keeper/tests/file_backup_threads_test.cpp \
  app/app_document_tests_autosave:AutoSaveRun.*:app/document/tests/autosave/auto_save_run_test.cpp \
  sectionview/sectionview_tests:FormatListThreads.*:sectionview/tests/format_list_threads_test.cpp
TSAN_PROGRAMS := $(foreach t,$(TSAN_TESTS),$(word 1,$(subst :, ,$(t))))
empty :=
space := $(empty) $(empty)
TSAN_SOURCES := $(foreach t,$(TSAN_TESTS),$(word 3,$(subst :, ,$(t))))
# The sanitizer builds keep line tables only (-g1): every report still names file and line, and
# the builds take markedly less time and disk than with full debug information.
SAN_DEBUG := -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
# The sanitizer builds compile with Clang: it generates the sanitizers' code for the same units in
# about half the CPU time GCC takes (docs/performance.md, "Build and test times"). The release build stays with GCC, so the
# code meets two compilers' warnings. `make test SAN_COMPILER=` builds the tests with the default.
SAN_COMPILER ?= -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
# The fuzz targets optimise at -O1 besides: the sanitizers' checks stay, and a target runs two to
# three times the inputs a second that it runs unoptimised.
FUZZ_DEBUG := -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DCMAKE_C_FLAGS_DEBUG="-g1 -O1"
# A prefix for every step, empty by default; tools/build-times.sh sets it to /usr/bin/time so that
# each step (configure, build, test) reports its own CPU time.
TIMER ?=

.PHONY: test run deps build-test build-tsan build-release bench fuzz fuzz-run clean profile-sample

deps:
	$(TIMER) ./tools/install-deps.sh

build-test: deps
	$(TIMER) cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(SAN_COMPILER) $(SAN_DEBUG) -DDW_SANITIZE=ON -DDW_BUILD_TESTS=ON
	$(TIMER) cmake --build $(TEST_BUILD) -j $(JOBS)

build-tsan: deps
	$(TIMER) cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(SAN_COMPILER) $(SAN_DEBUG) -DDW_TSAN=ON -DDW_BUILD_TESTS=ON \
	  -DDW_TSAN_SOURCES="$(subst $(space),;,$(strip $(TSAN_SOURCES)))"
	$(TIMER) cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(notdir $(TSAN_PROGRAMS))

# Every test, headless and windowed, runs under a private X server; then the thread-sanitizer
# programs, where a reported race fails the run, and so does a filter that runs no test.
# The two builds run side by side: each configure is a stretch of one busy core, and the test
# build's last links leave cores idle, which the thread-sanitizer build fills.
test: deps
	$(MAKE) --no-print-directory -j 2 build-test build-tsan
	./tools/journey-resources.sh $(JOURNEY_SLOTS) > $(TEST_BUILD)/journey-resources.json
	cd $(TEST_BUILD) && $(TIMER) xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ctest --output-on-failure -j $(TEST_JOBS) --timeout 600 -LE single --resource-spec-file journey-resources.json
	@for t in $(TSAN_TESTS); do \
	  program=$${t%%:*}; filter=$${t#*:}; filter=$${filter%%:*}; \
	  echo "== $$program $$filter (thread sanitizer)"; \
	  TSAN_OPTIONS=halt_on_error=1 $(TIMER) $(TSAN_BUILD)/$$program --gtest_filter="$$filter" --gtest_brief=1 \
	    > $(TSAN_BUILD)/last-run.log 2>&1; status=$$?; cat $(TSAN_BUILD)/last-run.log; \
	  [ $$status -eq 0 ] || exit 1; \
	  grep -q '^\[  PASSED  \] [1-9]' $(TSAN_BUILD)/last-run.log || { echo "no test matched $$filter"; exit 1; }; \
	done

build-release: deps
	cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DDW_BUILD_TESTS=OFF -DDW_BUILD_BENCH=ON
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

run: build-release
	@if [ -x $(RELEASE_BUILD)/bin/$(PROGRAM) ]; then \
	  exec $(RELEASE_BUILD)/bin/$(PROGRAM) $(ARGS); \
	else \
	  echo "Everything is built in $(RELEASE_BUILD); the program $(PROGRAM) does not exist yet."; \
	  echo "Meanwhile: 'make test' runs every test and leaves the dialogs' screenshots in"; \
	  echo "build/test/widgets/*.out/ (the about box, message boxes, property sheets...);"; \
	  echo "'make bench' runs the benchmarks. The README says what works today."; \
	fi

bench: build-release
	@for b in $(RELEASE_BUILD)/bench/dw_bench_*; do [ -x "$$b" ] && "$$b"; done; true

# Page 1 of the profile fixture built and written as page1.pdf, page1.png and page1.dxf (and the
# entity list the end-to-end check reads) under build/profile-sample/.
profile-sample: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(SAN_COMPILER) $(SAN_DEBUG) -DDW_SANITIZE=ON -DDW_BUILD_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target profile_sample
	$(TEST_BUILD)/drawing/profile_sample drawing/tests/data/profile/profile.hxx support build/profile-sample

# The readers' fuzz targets (tools/fuzz), under the address and undefined-behaviour sanitizers
# with libFuzzer; not part of `make test` or CI. `make fuzz-run` runs each over a copy of its seed
# corpus (tools/fuzz/corpus/<name>) for FUZZ_RUNS inputs; findings land in $(FUZZ_BUILD)/findings.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(SAN_COMPILER) $(FUZZ_DEBUG) -DDW_SANITIZE=ON \
	  -DDW_BUILD_TESTS=OFF -DDW_UNITY=ON -DDW_BUILD_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target dw_fuzz

fuzz-run: fuzz
	@mkdir -p $(FUZZ_BUILD)/findings
	@for t in $(FUZZ_BUILD)/fuzz/dw_fuzz_*; do \
	  name=$${t##*/dw_fuzz_}; corpus=$(FUZZ_BUILD)/corpus/$$name; mkdir -p $$corpus; \
	  cp -n tools/fuzz/corpus/$$name/* $$corpus/ 2>/dev/null; \
	  echo "== $$name"; \
	  $$t -runs=$(FUZZ_RUNS) -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_BUILD)/findings/$$name- \
	    $$corpus || exit 1; \
	done

clean:
	rm -rf build
