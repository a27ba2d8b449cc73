# Tests of setup
