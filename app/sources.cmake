# Sources of app
