# Tests of platform
