# Tests of platform
vaylo_add_test(platform_tests
  platform/rounded_box_test.cpp
  platform/qt_private_test.cpp
  platform/drawn_image_test.cpp
)
