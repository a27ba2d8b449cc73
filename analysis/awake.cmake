# The awake average and daily rating of the activity charts
include_guard(GLOBAL)
target_sources(vaylo_core PRIVATE
  analysis/AwakeAverage.h analysis/AwakeAverage.cpp
)
