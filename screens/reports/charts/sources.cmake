# Chart sources
