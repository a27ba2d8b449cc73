# Export sources
