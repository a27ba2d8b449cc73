# Tests of archive
