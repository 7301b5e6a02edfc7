# The two everyday commands. Both install what is missing first.
#   make run   release build, then start the program
#   make test  AddressSanitizer + UBSan build, then every test, headless
#   make measure  release build, then the start-up and memory figures

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/sanitize

# Where `make install` puts the program folder; the learner must own it.
PREFIX ?= $(HOME)/.local/share/element-zembrel-plus

.PHONY: run test build deps install clean measure

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	$(RELEASE_DIR)/bin/zembrel

test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DZEMBREL_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

measure: build
	scripts/measure-startup
	scripts/measure-memory

install: build
	cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)"

clean:
	rm -rf build
