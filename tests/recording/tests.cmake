# Tests of recording
