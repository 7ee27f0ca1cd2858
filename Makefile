# The two set-up commands: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

FUZZ_DIR ?= build-fuzz
BENCH_DIR ?= build-bench
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test test-sanitize bench fuzz import-report clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/quaverly

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, with
# assertions on. -O1 with line tables only: full debug information and -O2
# made this build three times slower to compile, and line tables are all a
# sanitizer's report needs.
SANITIZE_FLAGS ?= -O1 -g1
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(SANITIZE_FLAGS)" -DQUAVERLY_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Release-build benchmarks, printed as one table.
bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUAVERLY_BUILD_BENCH=ON -DQUAVERLY_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen bash scripts/bench-table.sh $(BENCH_DIR)

# The score parser under libFuzzer for FUZZ_SECONDS seconds.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
	  -DQUAVERLY_BUILD_UI=OFF -DQUAVERLY_BUILD_TESTS=OFF -DQUAVERLY_BUILD_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@bash scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# How many of the real Csound scores in Debian's manual and example packages
# the import reads with exactly the notes Csound plays (downloaded at report time).
REPORT_DIR ?= build-report
import-report: deps
	@cmake -S . -B $(REPORT_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAVERLY_BUILD_UI=OFF \
	  -DQUAVERLY_BUILD_TESTS=OFF -DQUAVERLY_BUILD_REPORT=ON >/dev/null
	@cmake --build $(REPORT_DIR) -j $(JOBS) --target import_report
	@bash scripts/import-report.sh $(REPORT_DIR) $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(REPORT_DIR)
