# charts tests
