# The diary's e-mail export
target_sources(vaylo_core PRIVATE
  screens/reports/Export.h screens/reports/Export.cpp
)
