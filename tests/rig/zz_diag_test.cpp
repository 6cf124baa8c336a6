#include <gtest/gtest.h>
#include <cstdio>
namespace { struct Diag : ::testing::EmptyTestEventListener { void OnTestStart(const ::testing::TestInfo& t) override { std::fprintf(stderr, "DIAG start %s.%s\n", t.test_suite_name(), t.name()); } void OnTestEnd(const ::testing::TestInfo& t) override { std::fprintf(stderr, "DIAG end %s\n", t.name()); } void OnTestProgramEnd(const ::testing::UnitTest&) override { std::fprintf(stderr, "DIAG program end\n"); } };
const bool added = (::testing::UnitTest::GetInstance()->listeners().Append(new Diag), true); }
