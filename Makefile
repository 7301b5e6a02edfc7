# The two everyday commands. Both install what is missing first.
#   make run   release build of the program and its data, then start it
#   make test  AddressSanitizer + UBSan build, then every test, headless
#   make measure  release build with the benchmarks, then the start-up and memory figures
#   make package  a Debian package for the whole computer, checked by lintian
# And for the readers of outside data:
#   make fuzz  clang + libFuzzer build, then each fuzz target for FUZZ_SECONDS
#              (make fuzz-wmf FUZZ_SECONDS=600 runs one target longer)

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
PACKAGE_DIR := build/package
TEST_DIR := build/sanitize
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := ini settings corrections results answers usergroup bmp ico gif jpeg wmf emf

# Where `make install` puts the program folder; the learner must own it.
PREFIX ?= $(HOME)/.local/share/element-zembrel-plus

.PHONY: run test build build-all deps install package clean measure fuzz fuzz-build $(addprefix fuzz-,$(FUZZ_TARGETS))

deps:
	@scripts/install-deps

# Only what the learner runs: the program and the data copied beside it.
build: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target zembrel

# The benchmarks, the drawing tools and the controls gallery as well.
build-all: build
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	$(RELEASE_DIR)/bin/zembrel

test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DZEMBREL_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

fuzz: $(addprefix fuzz-,$(FUZZ_TARGETS))

fuzz-build: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Debug -DZEMBREL_FUZZ=ON -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

# Each target works on a copy of its corpus, so what it adds stays out of the
# repository; a crash, hang or leak stops make and is kept in findings/.
$(addprefix fuzz-,$(FUZZ_TARGETS)): fuzz-%: fuzz-build
	@mkdir -p $(FUZZ_DIR)/corpus/$* $(FUZZ_DIR)/findings/$*
	@cp -n tests/fuzz/corpus/$*/* $(FUZZ_DIR)/corpus/$*/
	@echo "fuzz $*: $(FUZZ_SECONDS) s, log in $(FUZZ_DIR)/findings/$*/log.txt"
	@cd $(FUZZ_DIR) && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  bin/fuzz_$* -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=findings/$*/ corpus/$* >findings/$*/log.txt 2>&1 \
	  && sed -n 's/^Done/fuzz $*: done,/p' findings/$*/log.txt \
	  || { tail -n 40 findings/$*/log.txt; echo "fuzz $*: fault found, input kept in $(FUZZ_DIR)/findings/$*/"; exit 1; }

# A Debian package for the whole computer, built with Debian's hardening
# flags, then checked by lintian.
package: deps
	@cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DZEMBREL_SYSTEM_INSTALL=ON -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack
	lintian --fail-on error $(PACKAGE_DIR)/element-zembrel-plus_*.deb

measure: build-all
	scripts/measure-startup
	scripts/measure-memory

install: build
	cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)"

clean:
	rm -rf build
