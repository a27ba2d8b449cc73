target_sources(vaylo_core PRIVATE
  analysis/ActivityLevel.h analysis/ActivityLevel.cpp
  analysis/Baseline.h analysis/Baseline.cpp
  analysis/BaselineExplained.h analysis/BaselineExplained.cpp
  analysis/AwakeAverage.h analysis/AwakeAverage.cpp
  analysis/ExhaustionAfterActivity.h analysis/ExhaustionAfterActivity.cpp
  analysis/LargestRemainder.h analysis/LargestRemainder.cpp
)
