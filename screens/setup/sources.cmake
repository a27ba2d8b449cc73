# Sources of screens/setup
