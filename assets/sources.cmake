# Sources of assets
