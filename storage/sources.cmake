target_sources(vaylo_core PRIVATE
  storage/Encodings.h storage/Encodings.cpp
)
