# Sources of screens/recording
