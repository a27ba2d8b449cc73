# stress tests
