/* The image decoder compiled from the packaged header into the PNG target,
   so it is instrumented like the reader around it: Debian's prebuilt shared
   library is opaque to the fuzzer's coverage and to the sanitizers. The
   program's own definitions take the place of the library's. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
