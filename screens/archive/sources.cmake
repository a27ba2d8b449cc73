# Sources of screens/archive
