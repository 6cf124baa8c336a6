#include "tests/blits/blit_test_support.h"
