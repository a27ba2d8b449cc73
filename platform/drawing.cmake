# Drawing surface sources
